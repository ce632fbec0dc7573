# The Optional Features, DTMF and roger-beep windows and the sound output.
target_sources(trk5120gui PRIVATE
  editors/features/AudioTonePlayer.cpp
  editors/features/AudioTonePlayer.h
  editors/features/DtmfWindow.cpp
  editors/features/DtmfWindow.h
  editors/features/FeatureForm.cpp
  editors/features/FeatureForm.h
  editors/features/OptionFeaturesWindow.cpp
  editors/features/OptionFeaturesWindow.h
  editors/features/RogerBeepWindow.cpp
  editors/features/RogerBeepWindow.h
)

# Roger-beep playback: the sequence as tones in time and the samples that sound it; the sound
# output itself belongs to the windows.
target_sources(trk5120core PRIVATE
  tone/RogerPlayback.cpp
  tone/RogerPlayback.h
  tone/TonePlayer.cpp
  tone/TonePlayer.h
  tone/ToneSynthesis.cpp
  tone/ToneSynthesis.h
)

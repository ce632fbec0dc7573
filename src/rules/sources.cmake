# The editing rules over the document and the one description of each field, shared by the
# windows, the files and the command-line tool.
target_sources(trk5120core PRIVATE
  rules/ChannelFields.h
  rules/ChannelRules.cpp
  rules/ChannelRules.h
  rules/DtmfRules.cpp
  rules/DtmfRules.h
  rules/FrequencyRules.cpp
  rules/FrequencyRules.h
  rules/GridRules.cpp
  rules/GridRules.h
  rules/ModulationRules.cpp
  rules/ModulationRules.h
  rules/OnAir.cpp
  rules/OnAir.h
  rules/OptionFeatureRules.cpp
  rules/OptionFeatureRules.h
  rules/RogerBeepRules.cpp
  rules/RogerBeepRules.h
  rules/SettingFields.cpp
  rules/SettingFields.h
)

target_sources(trk5120core PRIVATE
  document/DtmfDigits.cpp
  document/GroupNames.cpp
  document/ListPicks.cpp
  document/ModulationNames.cpp
  document/Numbers.cpp
  document/PlainText.cpp
  document/Frequency.cpp
  document/ChannelFrequency.cpp
  document/RadioDocumentOps.cpp
  document/ToneCodes.cpp
)

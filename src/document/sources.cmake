target_sources(trk5120core PRIVATE
  document/Conversions.cpp
  document/Frequency.cpp
  document/FrequencyField.cpp
  document/RadioDocumentOps.cpp
  document/ToneCodes.cpp
)

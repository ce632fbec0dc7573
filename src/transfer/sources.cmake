# Moving the document to and from radios: the operations, their safeguards (backups, the
# preview of a write, the read-back), and writing to several radios.
target_sources(trk5120core PRIVATE
  transfer/FleetRecord.cpp
  transfer/FleetRecord.h
  transfer/FleetTransfer.cpp
  transfer/FleetTransfer.h
  transfer/RadioContext.h
  transfer/RadioOperation.cpp
  transfer/RadioOperation.h
  transfer/RadioTransfer.cpp
  transfer/RadioTransfer.h
  transfer/TransferMessages.cpp
  transfer/TransferMessages.h
  transfer/TransferSafeguards.cpp
  transfer/TransferSafeguards.h
  transfer/WritePreview.cpp
  transfer/WritePreview.h
)

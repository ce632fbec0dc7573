# The radio's memory image and its codec.
target_sources(trk5120core PRIVATE
  image/MemoryImage.cpp
  image/MemoryImage.h
  image/WrittenRange.cpp
  image/WrittenRange.h
)

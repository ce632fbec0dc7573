# Two documents side by side: what differs between them, and the channels of one merged into
# the other.
target_sources(trk5120core PRIVATE
  compare/ChannelMerge.cpp
  compare/ChannelMerge.h
  compare/DocumentDiff.cpp
  compare/DocumentDiff.h
)

# The channel window and its panels.
target_sources(trk5120gui PRIVATE
  editors/channels/ChannelCellEditor.cpp
  editors/channels/ChannelCellEditor.h
  editors/channels/ChannelDetailPanel.cpp
  editors/channels/ChannelDetailPanel.h
  editors/channels/ChannelGridItems.cpp
  editors/channels/ChannelGridItems.h
  editors/channels/ChannelGridView.cpp
  editors/channels/ChannelGridView.h
  editors/channels/ChannelWindow.cpp
  editors/channels/ChannelWindow.h
  editors/channels/FrequencyEditor.cpp
  editors/channels/FrequencyEditor.h
  editors/channels/GroupPanel.cpp
  editors/channels/GroupPanel.h
)

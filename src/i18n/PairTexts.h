#pragma once

#include <QString>

// Texts about a data file pair on disk beyond the program's own messages: why a file did not
// open (the line under "file error." and its kin), a channel file that is a link, a save that
// waits for or is refused by another saver of the same pair, and an output that would replace
// one of a command's inputs.
enum class PairText {
    Line,                  // %1: the file, %2: the reason
    Missing,               // the file is not there
    Folder,                // a folder stands under the name
    NotAFile,              // a pipe or a device
    Unreadable,            // no permission, or the system refused
    NoVersionCode,         // the first four bytes are no version code
    NotAnImage,            // %1: the file's size in bytes
    WrongLength,           // %1: the file's size in bytes
    CountOutOfRange,       // a channel count outside 0..46
    ChannelFileMissing,    // %1: the channel file's name
    ChannelFileShort,      // %1: the channel file's name, %2: records in it, %3: records counted
    ChannelFileUnreadable, // %1: the channel file's name
    BadChannelNumbers,     // %1: the channel file's name
    ChannelFileLinked,     // %1: the channel file, %2: the file it also is
    ChannelFileHardLinked, // %1: the channel file (another name of it lies in another folder)
    SaveLocked,            // %1: the holder's program, %2: its process id
    SaveWaiting,           // %1: the data file, %2: the holder's program, %3: its process id
    OutputIsInput,         // %1: the output file
    OutputIsPairFile,      // %1: the output file
    ReplaceInputQuestion,  // %1: the output file
    Count
};

QString PairTextOf(PairText key, int language);

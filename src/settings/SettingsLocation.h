#pragma once

#include <QString>

// Which mysetup.ini the program and the command-line tool use. A tree the user owns (built
// or installed by the user) keeps its settings in DIR/language/mysetup.ini. A tree the user
// cannot write, and the Debian package under /usr/lib/trk5120 for every user including root,
// gives each user a copy in the own configuration folder, taken from the installed file the
// first time the program runs there.

// True when the settings file and its folder may be written by this process: the file is
// replaced through a temporary file beside it, so the folder must be writable too.
bool IsWritableSettingsFile(const QString& installedFile);

// The per-user copy: <configuration folder>/TRK5120/mysetup.ini (~/.config/TRK5120/mysetup.ini);
// empty when the system names no configuration folder.
QString UserSettingsFile();

// The file to use. When the installed file is not writable the user's copy is used, seeded
// from the installed file when it does not exist yet; if that copy cannot be made the
// installed file is still read (changes are then not kept). An empty userFile means the
// installed file.
QString ChooseSettingsFile(const QString& installedFile, bool installedWritable, const QString& userFile);

// True for an installation below /usr (not /usr/local): that tree belongs to the package
// manager, which replaces it on every upgrade, so no program writes there, not even as root.
bool IsPackagedInstallation(const QString& installedFile);

// The file a packaged installation uses: always the user's copy (an empty userFile means the
// home folder's .config), seeded from the installed file when it does not exist yet. If the
// copy cannot be made the program runs on its defaults and keeps no change.
QString ChoosePackagedSettingsFile(const QString& installedFile, const QString& userFile);

// For a packaged installation ChoosePackagedSettingsFile, else ChooseSettingsFile with the
// writability tested; both with the user's configuration folder.
QString LocateSettingsFile(const QString& installedFile);

#pragma once

#include <QString>

#include <optional>

class QWidget;

// The open and save dialogs of the main window; tests script the chosen names.
// An empty result means the user cancelled the dialog.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual std::optional<QString> chooseOpen(QWidget* parent, const QString& filter) = 0;
    virtual std::optional<QString> chooseSave(QWidget* parent, const QString& filter, const QString& suggested) = 0;
};

// The name a save dialog gives back, with the extension its filter names ("Data File (*.dat)",
// "Channel List (*.csv)") added when none was typed: a channel list typed as "list" must not
// become "list.dat", and a data file needs one for its channel file's name.
QString SaveNameWithFilterExtension(const QString& name, const QString& filter);

// The desktop's dialogs. Each opens in the folder the last one was left in (kept per user, so
// also from one run to the next) unless it is given a file with a folder of its own.
class DialogFileChooser final : public FileChooser {
public:
    std::optional<QString> chooseOpen(QWidget* parent, const QString& filter) override;
    std::optional<QString> chooseSave(QWidget* parent, const QString& filter, const QString& suggested) override;
};

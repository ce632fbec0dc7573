#pragma once

#include "files/ChirpExport.h"

#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
struct RadioDocument;

// File > Export Channels...: this program's list of every group, or CHIRP's list of one work
// mode's group or of all its groups numbered on, with the report of what CHIRP cannot hold
// shown before the file is chosen.
class ChannelExportWindow final : public QDialog {
    Q_OBJECT
public:
    ChannelExportWindow(const RadioDocument& doc, int language, QWidget* parent = nullptr);

    bool chirp() const;
    ChirpExportRequest request() const;

    QComboBox* formatList() const { return format_; }
    QComboBox* workModeList() const { return mode_; }
    QComboBox* groupList() const { return group_; }
    QPlainTextEdit* report() const { return report_; }
    QPushButton* okButton() const { return ok_; }

private:
    void fillGroups();
    void updateReport();

    const RadioDocument& doc_;
    int language_;
    QComboBox* format_ = nullptr;
    QComboBox* mode_ = nullptr;
    QComboBox* group_ = nullptr;
    QPlainTextEdit* report_ = nullptr;
    QPushButton* ok_ = nullptr;
};

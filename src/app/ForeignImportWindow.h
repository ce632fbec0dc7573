#pragma once

#include "files/ForeignCsv.h"
#include "files/ForeignImport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
struct RadioDocument;

// Another program's channel list before it changes anything: the work mode and group it goes
// into and the report, row by row, of what the radio makes of it. OK leaves the import to the
// caller, which puts it into the document through the session as one step.
class ForeignImportWindow final : public QDialog {
    Q_OBJECT
public:
    ForeignImportWindow(const QList<ForeignChannel>& channels, ChannelListFormat format, const RadioDocument& doc,
                        int language, QWidget* parent = nullptr);

    const ForeignImport& result() const { return import_; }
    ForeignImportRequest request() const;

    QComboBox* workModeList() const { return mode_; }
    QComboBox* groupList() const { return group_; }
    QPlainTextEdit* report() const { return report_; }
    QPushButton* okButton() const { return ok_; }
    // Shown when the list's shift is not the radio's Tx Offset: set it with the import. Checked
    // at first only when the new offset moves no other channel.
    QCheckBox* txOffsetBox() const { return txOffset_; }

private:
    void fillGroups();
    void updateReport();

    const QList<ForeignChannel>& channels_;
    ChannelListFormat format_;
    const RadioDocument& doc_;
    int language_;
    ForeignImport import_;
    QComboBox* mode_ = nullptr;
    QComboBox* group_ = nullptr;
    QPlainTextEdit* report_ = nullptr;
    QCheckBox* txOffset_ = nullptr;
    bool txOffsetPicked_ = false; // the user ticked or cleared the box
    QPushButton* ok_ = nullptr;
};

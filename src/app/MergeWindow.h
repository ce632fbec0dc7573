#pragma once

#include "compare/ChannelMerge.h"
#include "files/MergeSource.h"

#include <QDialog>

class FileChooser;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
struct RadioDocument;
struct VersionTable;

// The window of Edit > Merge Channels From...: the source (a backup of a read from the list, or
// a data file or image chosen with File...), its work mode and group, the group of the document
// that takes the channels and what happens where a number is taken. The preview is the report
// OK would give. OK leaves the merge to the caller, which makes it one step of the document.
class MergeWindow final : public QDialog {
    Q_OBJECT
public:
    // `doc` is the open document, which takes the channels; `versions` tells which data files
    // this program reads.
    MergeWindow(const RadioDocument& doc, const VersionTable& versions, int language, FileChooser& files,
                const QString& backupFolder, QWidget* parent = nullptr);

    // The source picked, read; isRead() is false when none is picked or it cannot be read.
    const MergeSource& source() const { return source_; }
    MergeRequest request() const;

    QComboBox* sourceList() const { return sources_; }
    QPushButton* fileButton() const { return file_; }
    QComboBox* fromModeList() const { return fromMode_; }
    QComboBox* fromGroupList() const { return fromGroup_; }
    QComboBox* groupList() const { return toGroup_; }
    QRadioButton* takenButton(TakenNumber taken) const;
    QPlainTextEdit* preview() const { return preview_; }
    QPushButton* okButton() const { return ok_; }

private:
    void chooseFile();
    void readSource();
    void fillGroups();
    void updatePreview();

    const RadioDocument& doc_;
    const VersionTable& versions_;
    FileChooser& files_;
    int language_;
    MergeSource source_;
    QComboBox* sources_ = nullptr;
    QPushButton* file_ = nullptr;
    QComboBox* fromMode_ = nullptr;
    QComboBox* fromGroup_ = nullptr;
    QComboBox* toGroup_ = nullptr;
    QRadioButton* skip_ = nullptr;
    QRadioButton* replace_ = nullptr;
    QRadioButton* next_ = nullptr;
    QPlainTextEdit* preview_ = nullptr;
    QPushButton* ok_ = nullptr;
};

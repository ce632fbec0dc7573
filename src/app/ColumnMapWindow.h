#pragma once

#include "files/ForeignCsv.h"

#include <QDialog>

#include <array>

class QComboBox;
class QPushButton;

// The mapping step of a spreadsheet this program does not know: for each field a list of the
// file's columns, first guessed from their captions. OK needs a frequency column.
class ColumnMapWindow final : public QDialog {
    Q_OBJECT
public:
    ColumnMapWindow(const QStringList& headers, const ColumnMap& guess, const QString& fileName, int language,
                    QWidget* parent = nullptr);

    ColumnMap map() const;
    QComboBox* fieldList(ForeignField field) const { return lists_[std::size_t(field)]; }
    QPushButton* okButton() const { return ok_; }

private:
    std::array<QComboBox*, kForeignFieldCount> lists_{};
    QPushButton* ok_ = nullptr;
};

/*
 * Builds the dialog that maps a file's columns to the program's fields. Each field gets a
 * drop-down whose entry 0 is "not used", followed by the file's headers in order. So a list index
 * is the column number plus one: the constructor adds one to the guessed column, and map()
 * subtracts one when it reads the lists back. OK is enabled only while the frequency list names a
 * column.
 */
#include "app/ColumnMapWindow.h"

#include "app/DialogParts.h"

#include "document/PlainText.h"
#include "i18n/ForeignTexts.h"
#include "i18n/Texts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The caption of each field in the window, in the enum's order.
constexpr ForeignText kFieldCaptions[kForeignFieldCount] = {
    ForeignText::FieldLocation,    ForeignText::FieldFrequency, ForeignText::FieldDuplex, ForeignText::FieldOffset,
    ForeignText::FieldTxFrequency, ForeignText::FieldMode,      ForeignText::FieldTone,   ForeignText::FieldDcs,
    ForeignText::FieldSkip,        ForeignText::FieldName,      ForeignText::FieldPower};

} // namespace

ColumnMapWindow::ColumnMapWindow(const QStringList& headers, const ColumnMap& guess, const QString& fileName,
                                 int language, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmColumnMap"));
    setWindowTitle(Text(ForeignText::MapTitle, language));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(Text(ForeignText::MapIntro, language).arg(EscapeControlCharacters(fileName)), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    for (int f = 0; f < kForeignFieldCount; ++f) {
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("map") + ForeignFieldKey(ForeignField(f)));
        list->addItem(Text(ForeignText::MapNotUsed, language));
        for (const QString& header : headers)
            list->addItem(EscapeControlCharacters(header));
        // A guessed column of -1 selects entry 0, "not used"; a guessed column 2 selects entry 3,
        // the third header.
        list->setCurrentIndex(guess.column[std::size_t(f)] + 1);
        auto* label = new QLabel(Text(kFieldCaptions[f], language), this);
        label->setBuddy(list);
        form->addRow(label, list);
        lists_[std::size_t(f)] = list;
    }
    const OkCancelButtons okCancel = MakeOkCancel(*this, language);
    ok_ = okCancel.ok;
    layout->addLayout(OkCancelRow(okCancel));
    QComboBox* frequency = fieldList(ForeignField::Frequency);
    // Entry 0 is "not used", so OK needs any later entry.
    const auto needFrequency = [this, frequency] { ok_->setEnabled(frequency->currentIndex() > 0); };
    connect(frequency, &QComboBox::currentIndexChanged, this, needFrequency);
    // This runs once by hand after connecting, so OK already starts disabled when the guess found
    // no frequency column.
    needFrequency();
    frequency->setFocus();
}

ColumnMap ColumnMapWindow::map() const
{
    ColumnMap map;
    for (int f = 0; f < kForeignFieldCount; ++f)
        map.column[std::size_t(f)] = lists_[std::size_t(f)]->currentIndex() - 1;
    return map;
}

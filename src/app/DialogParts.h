#pragma once

#include <QSize>
#include <QString>

class QComboBox;
class QDialog;
class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// Controls the load, import, export and merge dialogs share, named as the tests and the screen
// checks find them.

// "workModeList": CB and HF.
QComboBox* MakeWorkModeList(QWidget* parent);
// "groupList", filled by the dialog for the mode chosen.
QComboBox* MakeGroupList(QWidget* parent);
// Fills a group list with the groups of a work mode, without the memory view, after `first`
// when one is given; the entry chosen before stays chosen where the list still has it.
void FillGroupList(QComboBox& list, int mode, const QString& first = {});
// A read-only text that wraps, for a preview or a report: it asks for `preferred`, and where
// the screen has less room it takes less and wraps its lines.
QPlainTextEdit* MakeReportView(const QString& name, const QSize& preferred, QWidget* parent);

// "okButton" (the default) accepts the dialog, "cancelButton" rejects it.
struct OkCancelButtons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};
OkCancelButtons MakeOkCancel(QDialog& dialog, int language);
// The two at the right of a row of their own.
QHBoxLayout* OkCancelRow(const OkCancelButtons& buttons);

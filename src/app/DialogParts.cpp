/*
 * Builds the controls the program's dialogs share: the work-mode and group lists, a read-only
 * report view, and an OK/Cancel pair with its row. Each control gets a fixed object name. The
 * buttons are wired to accept and reject on the dialog they are made for.
 */
#include "app/DialogParts.h"

#include "document/GroupNames.h"
#include "i18n/Texts.h"
#include "rules/ChannelRules.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

QComboBox* MakeWorkModeList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("workModeList"));
    list->addItems({WorkModeName(kModeCB), WorkModeName(kModeHF)});
    return list;
}

QComboBox* MakeGroupList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("groupList"));
    return list;
}

void FillGroupList(QComboBox& list, int mode, const QString& first)
{
    // Signals are blocked while the list is cleared and refilled, so listeners see no passing
    // index changes.
    const QSignalBlocker block(&list);
    const int kept = list.currentIndex();
    QStringList entries = GroupEntries(mode);
    entries.removeLast(); // the memory view
    if (!first.isEmpty())
        entries.prepend(first);
    list.clear();
    list.addItems(entries);
    // The old index is kept, clamped to the new list: index 5 in a list that now holds 3 entries
    // becomes 2.
    list.setCurrentIndex(std::clamp(kept, 0, int(entries.size()) - 1));
}

namespace {

// A report asks for room for its lines; on a small screen it takes less and wraps them.
class ReportView final : public QPlainTextEdit {
public:
    ReportView(const QSize& preferred, QWidget* parent) : QPlainTextEdit(parent), preferred_(preferred) {}
    QSize sizeHint() const override { return preferred_; }
    // The least size is the request capped at 240 by 120: a view asking for 600 by 400 may shrink
    // to 240 by 120, and one asking for 200 by 300 to 200 by 120.
    QSize minimumSizeHint() const override { return preferred_.boundedTo(kLeast); }

private:
    static constexpr QSize kLeast{240, 120};
    QSize preferred_;
};

} // namespace

QPlainTextEdit* MakeReportView(const QString& name, const QSize& preferred, QWidget* parent)
{
    auto* view = new ReportView(preferred, parent);
    view->setObjectName(name);
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return view;
}

OkCancelButtons MakeOkCancel(QDialog& dialog, int language)
{
    OkCancelButtons buttons;
    buttons.ok = new QPushButton(Text(Cap::Ok, language), &dialog);
    buttons.ok->setObjectName(QStringLiteral("okButton"));
    // As the default button, OK takes Enter pressed anywhere in the dialog.
    buttons.ok->setDefault(true);
    buttons.cancel = new QPushButton(Text(Cap::Cancel, language), &dialog);
    buttons.cancel->setObjectName(QStringLiteral("cancelButton"));
    QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return buttons;
}

QHBoxLayout* OkCancelRow(const OkCancelButtons& buttons)
{
    auto* row = new QHBoxLayout;
    // The stretch takes the free width, pushing both buttons to the right.
    row->addStretch();
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    return row;
}

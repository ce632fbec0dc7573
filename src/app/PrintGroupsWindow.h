#pragma once

#include "files/ChannelListReport.h"

#include <QDialog>

class QRadioButton;

// What the print and PDF dialog offers: the document, the new-document template the changed
// groups are measured against, and the group the channel window shows (none when it shows
// the memory view or is closed).
struct PrintOffer {
    const RadioDocument& doc;
    const RadioDocument* reference = nullptr;
    std::optional<GroupChoice> current;
};

// The question before a channel list is printed or exported: which groups it holds. Each
// choice says how many groups it gives, so a list of nineteen near-empty pages is no surprise.
// The changed groups are chosen first: a new document's groups are all alike and would fill
// pages with its template.
class PrintGroupsWindow final : public QDialog {
    Q_OBJECT
public:
    PrintGroupsWindow(const QString& title, const PrintOffer& offer, int language, QWidget* parent = nullptr);
    GroupChoice choice() const;

private:
    GroupChoice changed_;
    GroupChoice all_;
    std::optional<GroupChoice> current_;
    QRadioButton* changedButton_ = nullptr;
    QRadioButton* currentButton_ = nullptr;
    QRadioButton* allButton_ = nullptr;
};

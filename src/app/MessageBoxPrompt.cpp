#include "app/MessageBoxPrompt.h"

#include "i18n/BackupTexts.h"
#include "i18n/Texts.h"
#include "settings/Settings.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QMessageBox>

#include <memory>

namespace {

constexpr int kDetailsWidth = 560;

QMessageBox::StandardButtons ButtonsOf(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok:
        return QMessageBox::Ok;
    case PromptButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::None:
        return QMessageBox::NoIcon;
    case PromptIcon::Critical:
        return QMessageBox::Critical;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::Exclamation:
        return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

// Closing the box with Escape or the title bar's close button counts as the
// most cautious answer the box offers.
PromptAnswer EscapeAnswerOf(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok:
        return PromptAnswer::Ok;
    case PromptButtons::YesNo:
        return PromptAnswer::No;
    default:
        return PromptAnswer::Cancel;
    }
}

// The box's own button that unfolds the details has Qt's caption, which Qt sets again on every
// click: ours follows, queued, once Qt's own handling of the click is over.
void captionDetailsButton(QMessageBox& box, int language)
{
    for (QAbstractButton* button : box.buttons()) {
        if (box.buttonRole(button) != QMessageBox::ActionRole)
            continue;
        button->setText(Text(BackupText::ShowDetails, language));
        auto shown = std::make_shared<bool>(false);
        QObject::connect(
            button, &QAbstractButton::clicked, button,
            [button, shown, language] {
                *shown = !*shown;
                button->setText(Text(*shown ? BackupText::HideDetails : BackupText::ShowDetails, language));
            },
            Qt::QueuedConnection);
    }
}

} // namespace

PromptAnswer MessageBoxPrompt::ask(PromptId id, const QString& text, PromptButtons buttons, PromptIcon icon)
{
    return askWithDetails(id, text, QString(), buttons, icon);
}

PromptAnswer MessageBoxPrompt::askWithDetails(PromptId, const QString& text, const QString& details,
                                              PromptButtons buttons, PromptIcon icon)
{
    const int language = settings_.LanguageIndex;
    QMessageBox box(IconOf(icon), Text(WindowText::ProgramTitle, language), text, ButtonsOf(buttons), parent_);
    box.setObjectName(QStringLiteral("promptBox"));
    if (!details.isEmpty()) {
        box.setDetailedText(details);
        captionDetailsButton(box, language);
        // Wide enough for a line of the details to read as one, which the box would not be
        // for its short question alone.
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
            grid->addItem(new QSpacerItem(kDetailsWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                          0, 1, grid->columnCount());
    }
    const std::pair<QMessageBox::StandardButton, Cap> buttonCaptions[] = {
        {QMessageBox::Ok, Cap::Ok}, {QMessageBox::Cancel, Cap::Cancel}, {QMessageBox::Yes, Cap::Yes},
        {QMessageBox::No, Cap::No}, {QMessageBox::Retry, Cap::Retry},
    };
    for (const auto& [button, caption] : buttonCaptions) {
        if (QAbstractButton* shown = box.button(button))
            shown->setText(Text(caption, language));
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return PromptAnswer::Ok;
    case QMessageBox::Cancel:
        return PromptAnswer::Cancel;
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    case QMessageBox::Retry:
        return PromptAnswer::Retry;
    default:
        return EscapeAnswerOf(buttons);
    }
}

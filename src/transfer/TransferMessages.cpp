/*
 * Turns a finished SessionResult into the messages shown to the user, the same for the window and
 * the tool.
 */
#include "transfer/TransferMessages.h"

#include "i18n/SafeguardTexts.h"
#include "transfer/TransferSafeguards.h"

#include <QDir>

std::optional<QString> BackupKeptText(const SessionResult& result, int language)
{
    // No text when there is no backup, or when it was not written.
    if (!result.backup || !result.backup->written)
        return std::nullopt;
    return SafeguardText(SafeguardMsg::BackupKept, language).arg(QDir::toNativeSeparators(result.backup->path));
}

QList<SessionMessage> FinishedTransferMessages(const SessionResult& result, int language)
{
    if (result.verified) {
        // After a read-back, one message replaces the list: the first message's text, then the
        // verify report. value(0) gives an empty message when the list is empty.
        const QString text =
            result.messages.value(0).text + QStringLiteral("\r\n") + VerifyReport(*result.verified, language);
        if (result.verified->verified())
            return {{PromptId::Completed, text}};
        // Anything other than a verified read-back is shown as a warning under the VerifyFailed
        // id.
        return {{PromptId::VerifyFailed, text, PromptIcon::Exclamation}};
    }
    QList<SessionMessage> messages = result.messages;
    // Otherwise only Completed messages get the backup's location appended; others pass unchanged.
    if (const std::optional<QString> kept = BackupKeptText(result, language)) {
        for (SessionMessage& message : messages) {
            if (message.id == PromptId::Completed)
                message.text += QStringLiteral("\r\n") + *kept;
        }
    }
    return messages;
}

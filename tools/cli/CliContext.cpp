/*
 * Answers the application's prompts for an unattended command-line run and wraps the document
 * session's open and save calls. ask prints each question, sending the completion message to
 * stdout and all others to stderr, then answers first by prompt id and otherwise by the buttons
 * offered. Connection checks use up retriesLeft through takeRetry. Present relays a session
 * result's messages and note and returns whether the operation went through.
 */
#include "CliContext.h"

#include <QTextStream>

PromptAnswer CliPrompt::ask(PromptId id, const QString& text, PromptButtons buttons, PromptIcon)
{
    QString shown = text;
    // CRLF line ends become LF, so text written for a window prints without stray carriage
    // returns.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QTextStream(id == PromptId::Completed ? stdout : stderr) << shown << '\n';
    switch (id) {
    case PromptId::StartOtherVersion:
        return PromptAnswer::No;
    case PromptId::ChannelFileShared:
        // Another pair's channels are never replaced behind the user's back.
        QTextStream(stderr) << "trk5120-cli: not saved, choose another name" << '\n';
        return PromptAnswer::No;
    case PromptId::CheckConnection:
        // A connection check is retried while retriesLeft lasts. The answer is Retry when those
        // buttons are offered and Ok otherwise, and Cancel once no retries remain. With
        // retriesLeft at 2, the third check cancels.
        if (!takeRetry())
            return PromptAnswer::Cancel;
        return buttons == PromptButtons::RetryCancel ? PromptAnswer::Retry : PromptAnswer::Ok;
    default:
        break;
    }
    // Any other question gets Yes when a yes/no choice is offered and Ok otherwise, so the tool
    // never cancels on its own.
    switch (buttons) {
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCancel:
        return PromptAnswer::Yes;
    default:
        return PromptAnswer::Ok;
    }
}

void CliPrompt::note(PromptId, const QString& text)
{
    QTextStream(stderr) << "trk5120-cli: " << text << '\n';
}

bool CliPrompt::takeRetry()
{
    if (retriesLeft <= 0) {
        QTextStream(stderr) << "trk5120-cli: no retries left, cancelled" << '\n';
        return false;
    }
    --retriesLeft;
    QTextStream(stderr) << "trk5120-cli: retrying" << '\n';
    return true;
}

int Fail(const QString& message)
{
    QTextStream(stderr) << message << '\n';
    return kExitFailed;
}

bool Present(CliContext& ctx, const SessionResult& result)
{
    // The messages go to the prompt's tell in order, before the note. The return value depends
    // only on result.done, whatever messages were shown.
    for (const SessionMessage& message : result.messages)
        ctx.prompt.tell(message.id, message.text, message.icon);
    if (!result.note.isEmpty())
        QTextStream(stderr) << "trk5120-cli: note: " << result.note << '\n';
    return result.done;
}

bool OpenForReading(CliContext& ctx, const QString& path)
{
    return Present(ctx, ctx.session.open(path, ctx.prompt, ctx.launcher));
}

bool SavePair(CliContext& ctx, const QString& path, AtomicFileSet& alongside)
{
    return Present(ctx, ctx.session.saveAs(path, ctx.prompt, alongside));
}

bool SavePair(CliContext& ctx, const QString& path)
{
    return Present(ctx, ctx.session.saveAs(path, ctx.prompt));
}

#include "CliContext.h"
#include "Commands.h"

#include "files/BackupCatalog.h"
#include "files/FileAccess.h"
#include "i18n/BackupTexts.h"
#include "i18n/SafeguardTexts.h"
#include "i18n/Texts.h"
#include "link/LinkProgress.h"
#include "link/QtSerialLink.h"
#include "settings/PortDirectory.h"
#include "transfer/RadioOperation.h"
#include "transfer/RadioTransfer.h"
#include "transfer/TransferMessages.h"
#include "transfer/TransferSafeguards.h"
#include "transfer/WritePreview.h"

#include <QFileInfo>

#include <QEventLoop>
#include <QTextStream>

#include <unistd.h>

namespace {

// The percentage on stderr, only where someone can see it change.
class TerminalProgress final : public LinkProgress {
public:
    void showProgress(int) override
    {
        visible_ = true;
        setProgressValue(0);
    }
    void hideProgress() override
    {
        if (visible_ && terminal_)
            QTextStream(stderr) << '\n';
        visible_ = false;
    }
    bool isProgressVisible() const override { return visible_; }
    void setProgressValue(int percent) override
    {
        if (visible_ && terminal_)
            QTextStream(stderr) << '\r' << percent << '%';
    }

private:
    bool visible_ = false;
    bool terminal_ = ::isatty(STDERR_FILENO) != 0;
};

struct LinkArguments {
    QString port;
    QString file;
    QString image;
    int retries = 2;
    bool verify = false;
};

// Runs the transfer until it reports its end.
SessionResult WaitForEnd(RadioTransfer& transfer)
{
    SessionResult result;
    QEventLoop loop;
    QObject::connect(&transfer, &RadioTransfer::finished, &loop, [&](const SessionResult& ended) {
        result = ended;
        loop.quit();
    });
    loop.exec();
    return result;
}

// Runs one read or write to its end on the event loop; true when it completed. After a read
// the image has become the document and a backup of it is kept; after a write with --verify,
// verified receives what reading it back found.
bool RunLink(CliContext& ctx, const LinkArguments& parsed, LinkOperationKind operation,
             VerifyOutcome* verified = nullptr)
{
    ctx.prompt.retriesLeft = parsed.retries;
    TerminalProgress progress;
    QtSerialLink link;
    QtLinkTimer waitTimer;
    RadioTransfer transfer(ctx.session, link, waitTimer, progress, ctx.prompt, ctx.launcher);
    // A fresh allowance of retries for the read-back.
    QObject::connect(&transfer, &RadioTransfer::readBackStarting, [&] { ctx.prompt.retriesLeft = parsed.retries; });
    PortDirectory directory(ctx.app.Paths.settingsFile());
    const QString device = ResolvePortArgument(parsed.port, directory);

    // finished() cannot come before the loop runs: the engine answers only from the event loop.
    if (!transfer.start(operation, device, verified != nullptr, ctx.clock))
        return false;
    const SessionResult result = WaitForEnd(transfer);
    if (!result.done)
        return false;
    if (const std::optional<QString> kept = BackupKeptText(result, ctx.app.Settings.LanguageIndex))
        QTextStream(stderr) << *kept << '\n';
    Present(ctx, result);
    if (verified && result.verified)
        *verified = *result.verified;
    return true;
}

// What the write of the open document would change on the radio, against the image given or
// the newest backup of a read through the port named (by default the one chosen in the
// settings, as the program's write takes); writes nothing and opens no port.
int PrintWritePreview(CliContext& ctx, const QString& against, const QString& port)
{
    const int language = ctx.app.Settings.LanguageIndex;
    WritePreview preview;
    if (against.isEmpty()) {
        PortDirectory directory(ctx.app.Paths.settingsFile());
        const QString device =
            port.isEmpty() ? RadioPortDevice(RadioContextOf(ctx.app)) : ResolvePortArgument(port, directory);
        preview = PreviewWriteToPort(ctx.app.Doc, ctx.app.DocState, ctx.app.Settings.LanguageIndex, RadioPortOf(device),
                                     RadioPortLabel(RadioContextOf(ctx.app), device));
    } else {
        preview = PreviewWrite(ctx.app.Doc, BackupEntryOf(against), language);
        if (!preview.readable)
            return Fail(NotAnImageText(against, language));
    }
    // A newest backup that cannot be read leaves the question unanswered: that is a failure,
    // not an empty list of changes.
    if (!preview.readable)
        return Fail(WritePreviewText(preview, language));
    QTextStream(stdout) << WritePreviewText(preview, language) << '\n';
    return kExitOk;
}

LinkArguments linkArguments(const CliArguments& arguments)
{
    return {arguments.port, arguments.files[0], arguments.image, arguments.retries, arguments.verify};
}

} // namespace

int CommandRead(CliContext& ctx, const CliArguments& arguments)
{
    if (arguments.isFleet())
        return CommandFleet(ctx, arguments, kLinkRead);
    const LinkArguments parsed = linkArguments(arguments);
    NewDefaultDocument(ctx.app, ctx.clock);
    if (!RunLink(ctx, parsed, kLinkRead))
        return Fail(QStringLiteral("trk5120-cli: the read did not complete; nothing was written"));
    // The image and the pair are put in place together or not at all: a failure at any
    // step leaves every file as it was, a pair and an image from an earlier run included.
    AtomicFileSet image;
    if (!parsed.image.isEmpty())
        image.add(parsed.image, QByteArray(reinterpret_cast<const char*>(ctx.app.Image.data()), kImageSize));
    return SavePair(ctx, parsed.file, image) ? kExitOk : kExitFailed;
}

int CommandWrite(CliContext& ctx, const CliArguments& arguments)
{
    // A dry run never writes, whatever else the command line asks for.
    if (arguments.isFleet() && !arguments.dryRun)
        return CommandFleet(ctx, arguments, kLinkWrite);
    const LinkArguments parsed = linkArguments(arguments);
    if (!OpenForReading(ctx, parsed.file))
        return kExitFailed;
    if (arguments.dryRun)
        return PrintWritePreview(ctx, arguments.against, arguments.port);
    VerifyOutcome verified;
    if (!RunLink(ctx, parsed, kLinkWrite, parsed.verify ? &verified : nullptr))
        return Fail(QStringLiteral("trk5120-cli: the write did not complete"));
    if (!parsed.verify)
        return kExitOk;
    const QString report = VerifyReport(verified, ctx.app.Settings.LanguageIndex);
    if (!verified.verified())
        return Fail(report);
    QTextStream(stdout) << report << '\n';
    return kExitOk;
}

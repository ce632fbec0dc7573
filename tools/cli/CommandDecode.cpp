#include "CliContext.h"
#include "Commands.h"

#include "i18n/Texts.h"

int CommandDecode(CliContext& ctx, const CliArguments& arguments)
{
    // The same decode as opening an image in the window: over the start-up document, so the
    // result depends on the image alone.
    NewDefaultDocument(ctx.app, ctx.clock);
    const SessionResult opened = ctx.session.openImage(arguments.files[0]);
    // The tool's answer to any input it cannot use stays the one line scripts test for.
    if (!opened.done)
        return Fail(Text(Msg::FileError, kEnglish));
    return SavePair(ctx, arguments.files[1]) ? kExitOk : kExitFailed;
}

#include "CliContext.h"
#include "Commands.h"

#include <limits>

int CommandImport(CliContext& ctx, const CliArguments& arguments)
{
    if (!OpenForReading(ctx, arguments.files[1]))
        return kExitFailed;
    // Every problem the import lists, not only the first dozen a message box shows.
    if (!Present(ctx, ctx.session.importChannels(arguments.files[0], std::numeric_limits<int>::max())))
        return kExitFailed;
    return SavePair(ctx, arguments.files[2]) ? kExitOk : kExitFailed;
}

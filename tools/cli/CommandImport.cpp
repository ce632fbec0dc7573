#include "CliContext.h"
#include "Commands.h"

#include "files/ChannelCsv.h"
#include "i18n/Texts.h"

int CommandImport(CliContext& ctx, const CliArguments& arguments)
{
    QByteArray csv;
    switch (ReadChannelListFile(arguments.files[0], csv)) {
    case ChannelListFile::Unreadable:
        return Fail(Text(Msg::FileError, kEnglish));
    case ChannelListFile::TooLarge:
        return Fail(ChannelListTooLargeText(kEnglish));
    case ChannelListFile::Read:
        break;
    }
    if (!OpenForReading(ctx, arguments.files[1]))
        return kExitFailed;
    const ChannelCsvImport result = ImportChannelsFromCsv(csv, ctx.app.Doc, kEnglish);
    if (!result.imported)
        return Fail(ImportRefusedText(result, kEnglish, int(result.problems.size())));
    return SavePair(ctx, arguments.files[2]) ? kExitOk : kExitFailed;
}

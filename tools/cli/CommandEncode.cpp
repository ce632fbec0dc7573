/*
 * Reads the data file named first, encodes its document into the app's memory image, and writes
 * the first kImageSize bytes of that image atomically to the second file.
 */
#include "CliContext.h"
#include "Commands.h"

#include "files/FileAccess.h"
#include "files/WriteFailureText.h"
#include "i18n/Texts.h"
#include "image/MemoryImage.h"

int CommandEncode(CliContext& ctx, const CliArguments& arguments)
{
    if (!OpenForReading(ctx, arguments.files[0]))
        return kExitFailed;
    InitImage(ctx.app.Image);
    EncodeDocument(ctx.app.Doc, ctx.app.Image);
    const QByteArray bytes(reinterpret_cast<const char*>(ctx.app.Image.data()), kImageSize);
    if (const WriteResult written = WriteFileAtomically(arguments.files[1], bytes); !written)
        return Fail(FileWriteFailedText(written.failure, kEnglish));
    return kExitOk;
}

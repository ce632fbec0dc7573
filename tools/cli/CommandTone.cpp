#include "CliContext.h"
#include "Commands.h"

#include "document/DataRecord.h"
#include "files/FileAccess.h"
#include "files/WriteFailureText.h"
#include "i18n/Texts.h"
#include "tone/ToneSynthesis.h"

// tone IN.dat N OUT.wav: the preview of roger-beep sequence N as a WAV file, sample for
// sample what the roger-beep window plays, so a sequence can be heard on any machine.
int CommandTone(CliContext& ctx, const CliArguments& arguments)
{
    if (!OpenForReading(ctx, arguments.files[0]))
        return kExitFailed;
    const RogerSeqEntry& seq = ctx.app.Doc.Data.RogerSeq[arguments.sequence];
    if (const WriteResult written =
            WriteFileAtomically(arguments.files[2], [&seq](QIODevice& out) { return WriteSequenceWav(out, seq); });
        !written)
        return Fail(FileWriteFailedText(written.failure, kEnglish));
    return kExitOk;
}

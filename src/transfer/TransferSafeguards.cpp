/*
 * Checks a write by reading the radio back. begin() keeps a copy of the sent image and starts a
 * read into the same image. finish() compares the two and puts the sent image back, and
 * VerifyReport words the outcome.
 */
#include "transfer/TransferSafeguards.h"

#include "document/Clock.h"
#include "files/WriteFailureText.h"
#include "i18n/SafeguardTexts.h"

#include <QDir>

QString VerifyReport(const VerifyOutcome& outcome, int language)
{
    if (!outcome.readBack)
        return SafeguardText(SafeguardMsg::VerifyNotRead, language);
    if (outcome.differingBytes == 0)
        return SafeguardText(SafeguardMsg::Verified, language);
    QStringList addresses;
    // Each listed address becomes at least four uppercase hex digits: 26 gives "0x001A".
    for (const int address : outcome.firstDifferences)
        addresses.append(QStringLiteral("0x") +
                         QString::number(address, 16).toUpper().rightJustified(4, QLatin1Char('0')));
    // When more bytes differ than are listed, "..." follows the addresses.
    if (outcome.differingBytes > outcome.firstDifferences.size())
        addresses.append(QStringLiteral("..."));
    return SafeguardText(SafeguardMsg::VerifyDifferent, language)
        .arg(outcome.differingBytes)
        .arg(addresses.join(QStringLiteral(", ")));
}

bool WriteVerification::begin(MemoryImage& image, CloneEngine& engine, const QString& device)
{
    if (engine.isBusy())
        return false;
    // The copy is taken before the port opens and dropped again if it does not, so finish() then
    // sees no read-back.
    sent_ = image;
    if (!engine.open(kLinkRead, device).opened()) {
        sent_.reset();
        return false;
    }
    // The read-back starts from the InitImage pattern, like any read.
    InitImage(image);
    engine.startLink();
    return true;
}

VerifyOutcome WriteVerification::finish(MemoryImage& image, bool success)
{
    VerifyOutcome outcome;
    // With no copy held, finish() returns a default outcome and leaves the image alone.
    if (!sent_)
        return outcome;
    // A read that failed is not compared, so the outcome keeps its default.
    if (success)
        outcome = CompareWrittenRange(*sent_, image);
    // In either case the image is restored to what was sent, so the caller keeps the written data,
    // not the read-back.
    image = *sent_;
    sent_.reset();
    return outcome;
}

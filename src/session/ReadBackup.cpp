#include "session/ReadBackup.h"

#include "document/Clock.h"
#include "files/WriteFailureText.h"
#include "i18n/SafeguardTexts.h"

#include <QDir>

BackupResult KeepReadBackup(const MemoryImage& image, const RadioIdentity& radio, const Clock& clock,
                            const ReadPort& port)
{
    return WriteImageBackup(BackupFolder(), image, radio.model, radio.firmware, clock.now(), port);
}

QString BackupFailedText(const BackupResult& result, int language)
{
    return SafeguardText(SafeguardMsg::BackupFailed, language).arg(QDir::toNativeSeparators(result.path)) +
           QLatin1Char('\n') + WriteFailureLine({result.path, result.error}, language);
}

#include "CliContext.h"
#include "Commands.h"

#include "document/PlainText.h"
#include "files/BackupCatalog.h"
#include "files/ImageBackup.h"
#include "files/Paths.h"
#include "i18n/BackupTexts.h"

#include <QDir>
#include <QTextStream>

int CommandBackups(CliContext& ctx, const CliArguments&)
{
    const int language = ctx.app.Settings.LanguageIndex;
    const QString folder = BackupFolder();
    const QList<BackupEntry> backups = ListBackups(folder);
    // The folder on stderr, so stdout stays one backup a line for scripts.
    QTextStream(stderr) << Text(BackupText::Folder, language).arg(PrintablePath(folder)) << '\n';
    if (backups.isEmpty()) {
        QTextStream(stderr) << Text(BackupText::NoBackups, language) << '\n';
        return kExitOk;
    }
    QTextStream out(stdout);
    // Model, firmware and path come from the file names in the folder: escaped, each backup
    // stays one line and no name reaches the terminal as a control sequence.
    for (const BackupEntry& entry : backups)
        out << entry.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) << "  "
            << EscapeControlCharacters(entry.model) << "  " << EscapeControlCharacters(entry.firmware) << "  "
            << entry.size << "  " << PrintablePath(entry.path) << '\n';
    return kExitOk;
}

// The File menu's side of other programs' channel lists: choosing the columns of a
// spreadsheet, the report before anything changes, and CHIRP's list written out.

#include "app/ColumnMapWindow.h"
#include "app/FileChooser.h"
#include "app/FileCommands.h"
#include "app/ForeignImportWindow.h"
#include "app/MainWindow.h"

#include "files/ChannelCsv.h"
#include "files/ForeignCsv.h"
#include "files/Paths.h"
#include "i18n/ForeignTexts.h"
#include "i18n/Texts.h"
#include "session/AppState.h"
#include "session/DocumentFiles.h"
#include "session/UserPrompt.h"

bool FileCommands::importOtherProgramsList(const QString& path)
{
    const int lang = language();
    QByteArray bytes;
    // A file that cannot be read is this program's own import's to report.
    if (ReadChannelListFile(path, bytes) != ChannelListFile::Read)
        return false;
    const ForeignTable table = ReadForeignTable(bytes, lang);
    if (table.format == ChannelListFormat::Own)
        return false;
    if (!table.problem.isEmpty()) {
        services_.prompt.tell(PromptId::ImportRefused, table.problem, PromptIcon::Exclamation);
        return true;
    }
    ColumnMap map = GuessColumnMap(table.headers);
    if (table.format == ChannelListFormat::Spreadsheet) {
        ColumnMapWindow mapping(table.headers, map, FileNameOf(path), lang, window_);
        if (mapping.exec() != QDialog::Accepted)
            return true;
        map = mapping.map();
    }
    const QList<ForeignChannel> channels = ForeignChannels(table, map);
    ForeignImportWindow window(channels, table.format, session_.app().Doc, lang, window_);
    if (window.exec() != QDialog::Accepted)
        return true;
    present_(session_.applyForeignImport(window.result(), path));
    return true;
}

void FileCommands::exportChirp(const ChirpExportRequest& request)
{
    const int lang = language();
    const std::optional<QString> chosen =
        services_.files.chooseSave(window_, Text(ForeignText::ChirpFilter, lang) + QStringLiteral(" (*.csv)"),
                                   session_.suggestedChannelListName(QStringLiteral("-chirp.csv")));
    if (!chosen || chosen->isEmpty() ||
        !MayWriteOutput(*chosen, DocumentPairFiles(session_.app().DocState), language(), services_.prompt))
        return;
    present_(session_.exportChirp(*chosen, request));
}

#include "app/ChannelListPrinting.h"

#include "app/FileChooser.h"
#include "files/ChannelListPdf.h"
#include "files/WriteFailureText.h"
#include "i18n/GridTexts.h"
#include "i18n/Texts.h"
#include "session/UserPrompt.h"

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {
PaperSize SystemPaper()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? PaperSize::Letter : PaperSize::A4;
}
} // namespace

std::optional<GroupChoice> AskPrintedGroups(QWidget* parent, const QString& title, const PrintOffer& offer,
                                            int language)
{
    PrintGroupsWindow window(title, offer, language, parent);
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    return window.choice();
}

void PrintChannelListWithPreview(QWidget* parent, const RadioDocument& doc, int language, const GroupChoice& choice)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(SystemPaper() == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("ChannelListPreview"));
    const QString title = WithoutAccessKey(Text(GridText::MenuPrint, language)).remove(QStringLiteral("..."));
    preview.setWindowTitle(title);
    preview.setAccessibleName(title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&doc, language, &choice](QPrinter* target) { PrintChannelList(doc, language, *target, choice); });
    preview.exec();
}

std::optional<QString> ExportChannelListPdf(QWidget* parent, FileChooser& files, UserPrompt& prompt,
                                            const RadioDocument& doc, int language, const QString& docPath,
                                            const GroupChoice& choice)
{
    QString suggested = docPath;
    if (suggested.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive))
        suggested.chop(4);
    suggested += QStringLiteral(".pdf");
    const std::optional<QString> chosen = files.chooseSave(parent, Text(GridText::PdfFilter, language), suggested);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    if (const WriteResult written = WriteChannelListPdf(doc, language, *chosen, SystemPaper(), choice); !written) {
        prompt.tell(PromptId::FileError,
                    Text(GridText::PdfFailed, language).arg(*chosen) + QLatin1Char('\n') +
                        WriteFailureLine(written.failure, language),
                    PromptIcon::Critical);
        return std::nullopt;
    }
    return *chosen;
}

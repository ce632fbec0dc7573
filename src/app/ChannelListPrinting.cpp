/*
 * Runs the dialogs for printing the channel list: asking which groups to include, previewing and
 * printing them, or writing them as a PDF. The group dialog's choice is passed to both the printed
 * pages and the PDF. SystemPaper chooses Letter or A4 from the system locale for both outputs.
 */
#include "app/ChannelListPrinting.h"

#include "app/FileChooser.h"
#include "files/ChannelListPdf.h"
#include "files/OutputGuard.h"
#include "files/WriteFailureText.h"
#include "i18n/GridTexts.h"
#include "i18n/Texts.h"
#include "rules/ChannelRules.h"
#include "session/AppState.h"
#include "session/DocumentFiles.h"
#include "session/UserPrompt.h"

#include <QDir>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {
PaperSize SystemPaper()
{
    // Only the US imperial system gives Letter; metric and UK imperial both give A4.
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? PaperSize::Letter : PaperSize::A4;
}
} // namespace

std::optional<GroupChoice> AskPrintedGroups(QWidget* parent, const QString& title, const PrintOffer& offer,
                                            int language)
{
    PrintGroupsWindow window(title, offer, language, parent);
    // Any result other than Accepted, including closing the window, counts as a cancel.
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    return window.choice();
}

std::optional<GroupChoice> AskPrintedGroupsOf(QWidget* parent, const QString& title, const RadioDocument& doc,
                                              const RadioDocument* reference, int language,
                                              std::optional<int> shownGroup)
{
    std::optional<GroupChoice> current;
    // The shown group is offered as the current choice only when it lies within
    // 1..GroupsOfMode(mode); with no group or group 0 there is no current option.
    const int mode = ActiveMode(doc.Data);
    // The memory view holds no group of its own to print.
    if (shownGroup && *shownGroup >= 1 && *shownGroup <= GroupsOfMode(mode))
        current = GroupChoice{PrintedGroups::Current, mode, *shownGroup};
    return AskPrintedGroups(parent, title, PrintOffer{doc, reference, current}, language);
}

std::optional<QString> PrintChannelListWithPreview(QWidget* parent, const RadioDocument& doc, int language,
                                                   const GroupChoice& choice, const QString& jobTitle)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobTitle);
    // High resolution, the system paper size and a 15 mm margin on every side.
    printer.setPageSize(QPageSize(SystemPaper() == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("ChannelListPreview"));
    // The menu text with its access key and "..." removed serves as both the window title and its
    // accessible name.
    const QString title = WithoutAccessKey(Text(GridText::MenuPrint, language)).remove(QStringLiteral("..."));
    preview.setWindowTitle(title);
    preview.setAccessibleName(title);
    // paintRequested fires for the preview and again when printing; doc and choice are captured by
    // reference, which holds because exec runs inside this function.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&doc, language, &choice](QPrinter* target) { PrintChannelList(doc, language, *target, choice); });
    // The preview is accepted once its print dialog has sent the pages.
    if (preview.exec() != QDialog::Accepted)
        return std::nullopt;
    // A non-empty output file name means the print dialog printed to a file, so the message names
    // that file instead of a printer.
    if (!printer.outputFileName().isEmpty())
        return Text(GridText::PrintSentToFile, language)
            .arg(jobTitle, QDir::toNativeSeparators(printer.outputFileName()));
    return Text(GridText::PrintSent, language).arg(jobTitle, printer.printerName());
}

std::optional<QString> ExportChannelListPdf(QWidget* parent, FileChooser& files, UserPrompt& prompt,
                                            const RadioDocument& doc, int language, const QString& docPath,
                                            const GroupChoice& choice)
{
    // "radio.dat" (in any letter case) suggests "radio.pdf"; a path without .dat gets ".pdf"
    // appended, so "radio" becomes "radio.pdf".
    QString suggested = docPath;
    if (suggested.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive))
        suggested.chop(4);
    suggested += QStringLiteral(".pdf");
    const std::optional<QString> chosen = files.chooseSave(parent, Text(GridText::PdfFilter, language), suggested);
    // A cancelled, empty or refused target returns nothing, and nothing is written.
    if (!chosen || chosen->isEmpty() || !MayWriteOutput(*chosen, PairFiles(docPath), language, prompt))
        return std::nullopt;
    // A write failure gives a critical message with the file and the reason, then returns nothing,
    // so the caller doesn't report success.
    if (const WriteResult written = WriteChannelListPdf(doc, language, *chosen, SystemPaper(), choice); !written) {
        prompt.tell(PromptId::FileError,
                    Text(GridText::PdfFailed, language).arg(*chosen) + QLatin1Char('\n') +
                        WriteFailureLine(written.failure, language),
                    PromptIcon::Critical);
        return std::nullopt;
    }
    return *chosen;
}

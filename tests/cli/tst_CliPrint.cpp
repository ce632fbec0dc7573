// `print IN.dat OUT.pdf` and the printed channel list: one section per valid group of both
// work modes, each starting a page, on A4 and on Letter, in English and in Chinese.
#include "CliRunner.h"
#include "DocumentFixtures.h"
#include "StartupDocument.h"

#include "document/RadioDocumentOps.h"
#include "files/ChannelListPdf.h"
#include "files/ChannelListReport.h"
#include "files/DataFile.h"
#include "i18n/Language.h"
#include "rules/FrequencyRules.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The text of each page of a PDF, or nothing when pdftotext is not installed.
std::optional<QStringList> pagesOf(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return QStringList();
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// A document with some groups not valid and one full group: forty channels and six memories.
std::unique_ptr<RadioDocument> printedDocument()
{
    auto doc = startupDocument();
    for (int mode = kModeCB; mode <= kModeHF; ++mode)
        for (int group = 1; group <= kGroupCount; ++group)
            doc->Data.Opt.GroupValid[mode][group] = int16_t(group % 3 != 0);
    for (int id = 1; id <= kNumberedChannels; ++id)
        if (!FindChannelSlot(*doc, kModeHF, 2, id))
            AddChannel(*doc, id, kModeHF, 2, Frequency::fromHz(28'000'000 + id * 10'000));
    return doc;
}

} // namespace

class CliPrintTest : public QObject {
    Q_OBJECT
private slots:
    void sectionsAreTheValidGroups();
    void everySectionStartsAPage_data();
    void everySectionStartsAPage();
    void cliWritesTheSamePages();
};

void CliPrintTest::sectionsAreTheValidGroups()
{
    const auto doc = printedDocument();
    int valid = 0;
    for (int mode = kModeCB; mode <= kModeHF; ++mode)
        for (int group = 1; group <= (mode == kModeCB ? 10 : 9); ++group)
            valid += doc->Data.Opt.GroupValid[mode][group] == 1;
    const auto sections = ChannelListSections(*doc, kEnglish);
    QCOMPARE(int(sections.size()), valid);
    QCOMPARE(sections.front().title, QStringLiteral("CB -- Group A"));
    QCOMPARE(sections.front().header, QStringList({"CH No.", "Frequency", "Tx", "Mode", "TSQ", "Scan", "Roger"}));
    const auto full = std::find_if(sections.begin(), sections.end(), [](const ChannelListSection& s) {
        return s.title == QStringLiteral("HF -- Group B");
    });
    QVERIFY(full != sections.end());
    QVERIFY(full->rows.size() >= kNumberedChannels);
    QCOMPARE(full->rows.first().first(), QStringLiteral("1"));
    QCOMPARE(full->rows.at(1).at(1), QStringLiteral("28.0200"));
    QVERIFY(full->references.startsWith(QStringLiteral("EMG CHX1: ")));
    // Tx: blank where the channel transmits on its printed frequency; REP "-" with the Tx
    // Offset and +10KHz (the whole channel 10 kHz up) say where it transmits.
    QCOMPARE(full->rows.at(1).at(2), QString());
    auto shifted = std::make_unique<RadioDocument>(*doc);
    shifted->Data.TxOffset = 1000;
    ChannelRecord& second = shifted->Channels[kModeHF][FindChannelSlot(*shifted, kModeHF, 2, 2)][2];
    second.RptShift = 2;
    second.Add10k = 1;
    const auto again = ChannelListSections(*shifted, kEnglish);
    const auto b = std::find_if(again.begin(), again.end(),
                                [](const ChannelListSection& s) { return s.title == QStringLiteral("HF -- Group B"); });
    QCOMPARE(b->rows.at(1).mid(1, 2), QStringList({"28.0200", "27.9300"}));
    const auto chinese = ChannelListSections(*doc, kChinese);
    QCOMPARE(chinese.front().title, QString::fromUtf8("CB -- A 组"));
    QCOMPARE(chinese.front().header.first(), QString::fromUtf8("信道"));
}

void CliPrintTest::everySectionStartsAPage_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("language");
    QTest::newRow("A4, English") << int(PaperSize::A4) << int(kEnglish);
    QTest::newRow("Letter, Chinese") << int(PaperSize::Letter) << int(kChinese);
}

void CliPrintTest::everySectionStartsAPage()
{
    QFETCH(int, paper);
    QFETCH(int, language);
    const auto doc = printedDocument();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    QVERIFY(WriteChannelListPdf(*doc, language, pdf, PaperSize(paper)));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    const auto pages = pagesOf(pdf);
    if (!pages)
        QSKIP("pdftotext (poppler-utils) is not installed");
    // Every section on a page of its own: each page's first line is one section's title,
    // in order, and the longest group still fits on its page.
    const auto sections = ChannelListSections(*doc, language);
    QCOMPARE(pages->size(), qsizetype(sections.size()));
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const QString first = pages->at(qsizetype(i)).trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
        QCOMPARE(first, sections[i].title);
        for (const QStringList& row : sections[i].rows)
            QVERIFY2(pages->at(qsizetype(i)).contains(row.at(1)), qPrintable(sections[i].title + row.join(' ')));
    }
}

void CliPrintTest::cliWritesTheSamePages()
{
    const auto doc = printedDocument();
    QTemporaryDir dir;
    const QString dat = dir.filePath(QStringLiteral("radio.dat"));
    const QString pdf = dir.filePath(QStringLiteral("radio.pdf"));
    QVERIFY(savePair(dat, *doc));
    const CliRun run = runCli({QStringLiteral("print"), dat, pdf});
    QCOMPARE(run.code, 0);
    QVERIFY2(!run.err.contains(QStringLiteral("could not be written")), qPrintable(run.err));
    const auto pages = pagesOf(pdf);
    if (!pages)
        QSKIP("pdftotext (poppler-utils) is not installed");
    QCOMPARE(pages->size(), qsizetype(ChannelListSections(*doc, kEnglish).size()));

    const CliRun missing = runCli({QStringLiteral("print"), dir.filePath(QStringLiteral("none.dat")), pdf});
    QCOMPARE(missing.code, 1);
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    CliPrintTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_CliPrint.moc"

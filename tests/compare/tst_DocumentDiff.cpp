// The list of differences in the language the windows speak, and its footing on documents
// whose counts nobody checked.

#include "StartupDocument.h"
#include "compare/DocumentDiff.h"
#include "document/DocumentState.h"
#include "document/RadioDocumentOps.h"
#include "files/ChannelCsv.h"
#include "files/ChannelListReport.h"
#include "files/DocumentJson.h"
#include "i18n/Texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

class TestDocumentDiff : public QObject {
    Q_OBJECT

private slots:
    void speaksTheRequestedLanguage()
    {
        const auto before = startupDocument();
        auto after = std::make_unique<RadioDocument>(*before);
        after->Data.Opt.TotTime = 9;
        after->Channels[0][7][1].HiCut = 1;
        after->Data.Opt.AutodialCode[2].set("12");
        const QStringList expected{QString::fromUtf8("CB A 1: HI-CUT 关 -> 开"), QString::fromUtf8("TOT: 关 -> 90s"),
                                   QString::fromUtf8("DTMF 2: (空) -> 12")};
        QCOMPARE(DocumentDifferences(*before, *after, DiffScope::RadioContent, kChinese), expected);
        QCOMPARE(DocumentDifferences(*after, *after, DiffScope::WholeDocument, kChinese), QStringList());
    }

    // Frequencies are compared as values: a radio's eight digits and the six the channel window
    // writes are one frequency; a damaged field shows as everywhere, with its stored text.
    void frequenciesCompareAsValues()
    {
        const auto before = startupDocument();
        auto after = std::make_unique<RadioDocument>(*before);
        ChannelRecord& ch = after->Channels[0][7][1];
        ch.RxFreq = ChannelFrequency::fromStoredText(QStringLiteral("28015000"));
        before->Channels[0][7][1].RxFreq = ChannelFrequency::fromStoredText(QStringLiteral("280150"));
        QCOMPARE(DocumentDifferences(*before, *after, DiffScope::WholeDocument, kEnglish), QStringList());
        ch.RxFreq = ChannelFrequency::fromStoredText(QStringLiteral("28015040"));
        QCOMPARE(DocumentDifferences(*before, *after, DiffScope::WholeDocument, kEnglish),
                 QStringList{QStringLiteral("CB A 1: frequency 28.0150 [280150] -> 28.0150 [28015040]")});
        QCOMPARE(DocumentDifferences(*before, *after, DiffScope::RadioContent, kEnglish), QStringList());
        ch.RxFreq = ChannelFrequency::fromStoredText(QStringLiteral("28x"));
        QCOMPARE(DocumentDifferences(*before, *after, DiffScope::WholeDocument, kEnglish),
                 QStringList{QStringLiteral("CB A 1: frequency 28.0150 -> 25.615 [28x]")});
    }

    // A field that holds no number reads the same in every list: the lower band limit the
    // channel window shows, and the stored text beside it where the list has room.
    void damagedFrequencyShowsOneWay()
    {
        const auto before = startupDocument();
        auto doc = std::make_unique<RadioDocument>(*before);
        doc->Channels[0][7][1].RxFreq = ChannelFrequency::fromStoredText(QStringLiteral("28x"));
        const QString shown = QStringLiteral("25.615 [28x]");

        QVERIFY(DocumentDifferences(*before, *doc, DiffScope::WholeDocument, kEnglish)
                    .contains(QStringLiteral("CB A 1: frequency 28.0150 -> ") + shown));
        QVERIFY(QString::fromUtf8(ChannelsToCsv(*doc)).contains(QStringLiteral("CB,A,1,") + shown + QLatin1Char(',')));
        const std::vector<ChannelListSection> sections = ChannelListSections(*doc, kEnglish);
        QCOMPARE(sections.front().rows.front().at(1), shown);
        const QJsonObject channel = QJsonDocument::fromJson(DocumentToJson(*doc))
                                        .object()[QStringLiteral("groups")]
                                        .toArray()
                                        .at(0)
                                        .toObject()[QStringLiteral("channels")]
                                        .toArray()
                                        .at(0)
                                        .toObject();
        QCOMPARE(channel[QStringLiteral("frequency")].toString(), QStringLiteral("25.615"));
        QCOMPARE(channel[QStringLiteral("frequencyDamaged")].toBool(), true);
        QCOMPARE(channel[QStringLiteral("RxFreq")].toString(), QStringLiteral("28x"));
    }

    // Counts outside 0..46 must not reach past the channel table.
    void countsOutOfRangeAreLimited()
    {
        const auto before = startupDocument();
        auto after = std::make_unique<RadioDocument>(*before);
        after->Data.ChannelCount[0][1] = -3;
        after->Data.ChannelCount[1][2] = 300;
        const QStringList lines = DocumentDifferences(*before, *after, DiffScope::WholeDocument, kEnglish);
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines.first(), QStringLiteral("CB A 1: 28.0150 -> (none)"));
    }
};

QTEST_GUILESS_MAIN(TestDocumentDiff)
#include "tst_DocumentDiff.moc"

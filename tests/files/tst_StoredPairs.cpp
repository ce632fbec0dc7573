// The data file pairs of a new document, of frequencies typed into the channel grid and of
// loaded channel plans, byte for byte against pairs saved by an earlier build: every way a
// frequency reaches a channel record keeps the form it was always stored in (eight digits for
// the start-up channels, six for typed and plan-loaded ones), so files saved before and after
// a change to that path are the same.

#include "FileBytes.h"
#include "FixedClock.h"
#include "document/RadioDocumentOps.h"
#include "files/ChannelPlan.h"
#include "files/ChannelPlanLoad.h"
#include "files/DataFile.h"
#include "i18n/Language.h"
#include "session/AppState.h"
#include "session/ChannelGridController.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QString fixturePath(const QString& name)
{
    return qEnvironmentVariable("TRK_SOURCE") + QStringLiteral("/tests/files/pairs/") + name;
}

// Typed into the channel grid as a user types them, the refused ones included.
void typeChannels(AppState& app)
{
    struct Typed {
        int mode;
        int group; // 11: the memory view
        int row;
        const char* text;
    };
    const Typed typed[] = {
        {kModeCB, 1, 3, "27.1234"},                              // a new channel
        {kModeCB, 1, 1, "26.965"},                               // the start-up channel 1 replaced
        {kModeCB, 1, 40, "27.40505"},                            // below 100 Hz: the field keeps four decimals
        {kModeCB, 1, 7, " 25.615 "},                             // blanks around, the band's lower limit
        {kModeCB, 1, 8, "30.1050"},                              // the upper limit
        {kModeCB, 1, 9, "31"},                                   // refused: nothing stored
        {kModeCB, 1, 3, ""},                                     // emptied: the channel goes
        {kModeCB, 2, 12, "27"},                                  // whole MHz
        {kModeCB, 11, 2, "27.5"},                                // a memory channel replaced
        {kModeCB, 11, 6, "26.00001"},                            // below 10 Hz
        {kModeHF, 2, 5, "28.12345"},                             // rounded to the fourth decimal
        {kModeHF, 2, 1, "29.699"},    {kModeHF, 3, 20, "+28.5"}, // a sign
        {kModeHF, 3, 21, "x"},                                   // refused
    };
    for (const Typed& t : typed) {
        app.Doc.Data.WorkMode = static_cast<int16_t>(1 - t.mode);
        ChannelGridController grid(app.Doc, app.DocState, kEnglish);
        QVERIFY(grid.switchWorkMode(t.mode, true));
        QVERIFY(grid.showGroup(t.group, true));
        QVERIFY(grid.beginEdit(t.row, kGridFrequencyColumn));
        grid.commitTyped(QString::fromLatin1(t.text));
    }
}

// Three shipped plans: whole CEPT in CB A, one rounded to 100 Hz over three CB groups from C
// on, and 10 m FM's repeaters in HF B, which sets the Tx Offset.
void loadPlans(AppState& app)
{
    const PlanLibrary plans =
        ReadPlanLibrary(qEnvironmentVariable("TRK_STAGE") + QStringLiteral("/V200/Plans"), kEnglish);
    const struct {
        const char* id;
        PlanLoadRequest request;
    } loads[] = {
        {"cept-40", {WorkMode::CB, 1, 1, 0, true}},
        {"uk-27-81", {WorkMode::CB, 3, 1, 0, true}},
        {"10m-fm", {WorkMode::HF, 2, 1, 0, true}},
    };
    for (const auto& load : loads) {
        const ChannelPlan* plan = plans.find(QString::fromLatin1(load.id));
        QVERIFY2(plan, load.id);
        LoadChannelPlan(app.Doc, *plan, load.request);
    }
}

} // namespace

class TestStoredPairs : public QObject {
    Q_OBJECT
private slots:
    void sameBytesAsBefore_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("new") << "new";
        QTest::newRow("typed") << "typed";
        QTest::newRow("plans") << "plans";
    }
    void sameBytesAsBefore()
    {
        QFETCH(QString, name);
        auto app = std::make_unique<AppState>();
        NewDefaultDocument(*app, FixedClock());
        if (name == QLatin1String("typed"))
            typeChannels(*app);
        else if (name == QLatin1String("plans"))
            loadPlans(*app);
        if (QTest::currentTestFailed())
            return;
        DocumentToSaved(app->Doc, app->Saved, app->DocState);

        QTemporaryDir dir;
        const QString saved = dir.filePath(name + QStringLiteral(".dat"));
        QVERIFY(WriteDocumentPair(saved, app->Saved));
        for (const QString& extension : {QStringLiteral(".dat"), QStringLiteral(".fre")}) {
            const QByteArray expected = fileBytes(fixturePath(name + extension));
            QVERIFY2(expected != "<missing>", qPrintable(fixturePath(name + extension)));
            QCOMPARE(fileBytes(dir.filePath(name + extension)), expected);
        }
    }
};

QTEST_APPLESS_MAIN(TestStoredPairs)
#include "tst_StoredPairs.moc"

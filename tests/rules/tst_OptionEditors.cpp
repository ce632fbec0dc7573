// The optional-features window's editor ids against the fields they store into, now that the
// settings table answers for them: each id must reach the same field as the window always did,
// and an id without an editor none.

#include "document/DataRecord.h"
#include "rules/OptionFeatureRules.h"
#include "rules/SettingFields.h"

#include <QTest>

#include <iterator>
#include <memory>
#include <utility>

namespace {

// One row per editor id: the objectName the settings table must give it, and a function that
// returns the address of that id's field in a given record.
struct EditorCase {
    int id;
    const char* objectName;
    // The result points into the record passed in, so it equals OptFeatField's result only when
    // both name the same field of the same record.
    int16_t* (*field)(DataRecord&);
};

// clang-format off
const EditorCase kEditors[] = {
    {OptId::TxDisplay, "TxDisplay", [](DataRecord& d) { return &d.Opt.TxDisplay; }},
    {OptId::Mic, "MicLevel", [](DataRecord& d) { return &d.Opt.MicLevel; }},
    {OptId::Nog, "Nog", [](DataRecord& d) { return &d.Opt.Nog; }},
    {OptId::Tot, "TotTime", [](DataRecord& d) { return &d.Opt.TotTime; }},
    {OptId::ScanMode, "ScanMode", [](DataRecord& d) { return &d.Opt.ScanMode; }},
    {OptId::Fin, "Fin", [](DataRecord& d) { return &d.Opt.Fin; }},
    {OptId::Color, "BacklightColor", [](DataRecord& d) { return &d.Opt.BacklightColor; }},
    {OptId::PubMode, "PubMode", [](DataRecord& d) { return &d.Opt.PubMode; }},
    {OptId::FreqCh, "FreqChMode", [](DataRecord& d) { return &d.FreqChMode; }},
    {OptId::AsqLevel, "AsqLevel", [](DataRecord& d) { return &d.AsqLevel; }},
    {OptId::Beep, "Beep", [](DataRecord& d) { return &d.Opt.Beep; }},
    {OptId::SwrProtect, "SwrProtect", [](DataRecord& d) { return &d.Opt.SwrProtect; }},
    {OptId::VoltProtect, "VoltProtect", [](DataRecord& d) { return &d.Opt.VoltProtect; }},
    {OptId::PubHiCut, "PubHiCut", [](DataRecord& d) { return &d.Opt.PubHiCut; }},
    {OptId::PubNbAnl, "PubNbAnl", [](DataRecord& d) { return &d.Opt.PubNbAnl; }},
    {OptId::PubEcho, "PubEcho", [](DataRecord& d) { return &d.Opt.PubEcho; }},
    {OptId::PubAdd10k, "PubAdd10k", [](DataRecord& d) { return &d.Opt.PubAdd10k; }},
    {OptId::PubRoger, "PubRoger", [](DataRecord& d) { return &d.Opt.PubRoger; }},
    {OptId::PubBot, "PubBot", [](DataRecord& d) { return &d.Opt.PubBot; }},
    {OptId::PubEot, "PubEot", [](DataRecord& d) { return &d.Opt.PubEot; }},
    {OptId::PubCall, "PubCall", [](DataRecord& d) { return &d.Opt.PubCall; }},
};
// clang-format on

} // namespace

class TestOptionEditors : public QObject {
    Q_OBJECT

private slots:
    void eachEditorStoresIntoItsField_data()
    {
        QTest::addColumn<int>("index");
        // One data row per kEditors entry, named by its objectName, so a failure names the editor.
        for (int i = 0; i < static_cast<int>(std::size(kEditors)); ++i)
            QTest::newRow(kEditors[i].objectName) << i;
    }

    void eachEditorStoresIntoItsField()
    {
        QFETCH(int, index);
        const EditorCase& c = kEditors[index];
        auto data = std::make_unique<DataRecord>();
        // The same record goes to both sides, so equal pointers mean the id reaches exactly that
        // field.
        QCOMPARE(OptFeatField(*data, c.id), c.field(*data));
        // std::as_const picks the const overload, which must reach the same address.
        QCOMPARE(OptFeatField(std::as_const(*data), c.id), c.field(*data));
        // The settings table must hold a row for the id, and its name must match the editor's
        // objectName.
        const SettingField* row = SettingOfEditor(c.id);
        QVERIFY(row != nullptr);
        QCOMPARE(QLatin1String(row->name), QLatin1String(c.objectName));
    }

    void theModeBoxesStoreIntoTheirElements()
    {
        auto data = std::make_unique<DataRecord>();
        // The mode boxes use consecutive ids from OptId::FmEnable, mapping onto ModeEnable[0]
        // through ModeEnable[4].
        for (int m = 0; m <= 4; ++m)
            QCOMPARE(OptFeatField(*data, OptId::FmEnable + m), &data->Opt.ModeEnable[m]);
    }

    void idsWithoutAnEditorStoreNowhere()
    {
        auto data = std::make_unique<DataRecord>();
        // Every id here has no editor and must give nullptr; QVERIFY2 prints the failing id.
        for (int id : {OptId::None, 1, 4, 99, 100, 101, 110, 204, 209, 300, -1})
            QVERIFY2(OptFeatField(*data, id) == nullptr, qPrintable(QString::number(id)));
    }
};

QTEST_GUILESS_MAIN(TestOptionEditors)
#include "tst_OptionEditors.moc"

// What a screen reader is told about every window the program can open, walked in process
// through Qt's accessibility interfaces: each focusable control has a name. Windows added
// later are found through the window registry and the main window's dialog items, so they
// are checked without a change here.
#include "GuiTestSupport.h"

#include "app/WindowTour.h"
#include "document/ToneCodes.h"
#include "editors/channels/ChannelWindow.h"
#include "rules/ChannelRules.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace {

bool isNamedRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::List:
    case QAccessible::PageTab:
    case QAccessible::Graphic:
    case QAccessible::Chart:
        return true;
    default:
        return false;
    }
}

QString describe(QAccessibleInterface* node)
{
    QObject* object = node->object();
    return QStringLiteral("role %1, object %2 (%3)")
        .arg(int(node->role()))
        .arg(object && !object->objectName().isEmpty() ? object->objectName() : QStringLiteral("<unnamed>"),
             object ? QLatin1String(object->metaObject()->className()) : QLatin1String("-"));
}

// On Linux Qt reads a drop-down list's value as its name; what tells the user which list it
// is, is the caption labelling it (a buddy label), or a name and description of its own.
bool hasCaption(QAccessibleInterface* node)
{
    if (node->role() != QAccessible::ComboBox)
        return !node->text(QAccessible::Name).trimmed().isEmpty();
    if (!node->relations(QAccessible::Label).isEmpty())
        return true;
    auto* widget = qobject_cast<QWidget*>(node->object());
    return widget && !widget->accessibleName().trimmed().isEmpty() &&
           !node->text(QAccessible::Description).trimmed().isEmpty();
}

void collectUnnamed(QAccessibleInterface* node, QStringList& unnamed, int depth = 0)
{
    if (!node || depth > 40)
        return;
    const QAccessible::State state = node->state();
    if (isNamedRole(node->role()) && state.focusable && !state.invisible && !hasCaption(node))
        unnamed << describe(node);
    // Table cells and list items are read by their own text; the grid's rows are tested below.
    if (node->role() == QAccessible::Table || node->role() == QAccessible::List || node->role() == QAccessible::Tree)
        return;
    for (int i = 0; i < node->childCount(); ++i)
        collectUnnamed(node->child(i), unnamed, depth + 1);
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyFocusableControlHasAName_data();
    void everyFocusableControlHasAName();
    void gridRowReadsAsAChannel();
    void groupedAndSteppedControlsCarryTheirContext();
};

void AccessibleNamesTest::everyFocusableControlHasAName_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << QStringLiteral("en_US");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN");
}

void AccessibleNamesTest::everyFocusableControlHasAName()
{
    QFETCH(QString, locale);
    TestInstall install;
    TestProgram program(install, locale, TestEditors::Real);
    program.showAndActivate();
    QStringList visited;
    QStringList unnamed;
    const QStringList missed = VisitEveryWindow(*program.window, [&](QWidget& window, const QString& name) {
        visited << name;
        QStringList here;
        collectUnnamed(QAccessible::queryAccessibleInterface(&window), here);
        for (const QString& control : here)
            unnamed << name + QStringLiteral(": ") + control;
    });
    QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("windows that did not open: ") + missed.join(u", ")));
    // The main window, four editors and three dialogs at least.
    QVERIFY2(visited.size() >= 8, qPrintable(visited.join(u", ")));
    QVERIFY2(unnamed.isEmpty(),
             qPrintable(QStringLiteral("focusable controls a screen reader cannot name (give each an accessible "
                                       "name or a buddy label):\n  ") +
                        unnamed.join(QStringLiteral("\n  "))));
}

void AccessibleNamesTest::gridRowReadsAsAChannel()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    program.showAndActivate();
    auto* grid = program.window->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
    QVERIFY(grid);
    // The first channel of the group on show, made FM with QT tone 88.5 Hz: its cell says
    // channel, frequency, modulation and tone.
    RadioDocument& doc = program.app.Doc;
    auto* window = qobject_cast<ChannelWindow*>(program.window->childWindow(ChildKind::ChannelInfo));
    QVERIFY(window);
    int row = 1;
    while (row <= window->shownRows() && !RowChannel(doc, window->shownGroup(), row))
        ++row;
    ChannelRecord* ch = RowChannel(doc, window->shownGroup(), row);
    QVERIFY2(ch, "the template has a channel in the group on show");
    ch->Modulation = 0;
    ch->TsqCode = int16_t(ToneCodeList().indexOf(QStringLiteral("C_008(88.5Hz)")));
    QVERIFY(ch->TsqCode > 0);
    const QString frequency = grid->item(row - 1, 1)->text();
    QVERIFY(!frequency.isEmpty());
    const QString expected =
        QStringLiteral("Channel %1, ").arg(row) + frequency + QStringLiteral(" MHz, FM, tone 88.5 Hz");
    QCOMPARE(grid->item(row - 1, 1)->data(Qt::AccessibleTextRole).toString(), expected);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table && table->tableInterface());
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row - 1, 1);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), expected);
    // A free row says so.
    for (int free = 1; free <= window->shownRows(); ++free) {
        if (!grid->item(free - 1, 1)->text().isEmpty())
            continue;
        QCOMPARE(grid->item(free - 1, 1)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Channel %1, free").arg(free));
        break;
    }
}

void AccessibleNamesTest::groupedAndSteppedControlsCarryTheirContext()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    program.showAndActivate();
    program.window->ShowChildWindow(ChildKind::OptFeatures);
    QWidget* features = program.window->childWindow(ChildKind::OptFeatures);
    const auto nameOf = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    // On Linux a list's name is its value; its description names it.
    const auto descriptionOf = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    };
    QCOMPARE(nameOf(features->findChild<QLineEdit*>(QStringLiteral("RssiLevel0"))), QStringLiteral("FM/AM RSSI 1"));
    QCOMPARE(nameOf(features->findChild<QLineEdit*>(QStringLiteral("RssiLevel11"))),
             QStringLiteral("USB/LSB RSSI +30"));
    program.window->ShowChildWindow(ChildKind::ToneTips);
    QWidget* roger = program.window->childWindow(ChildKind::ToneTips);
    QCOMPARE(descriptionOf(roger->findChild<QComboBox*>(QStringLiteral("Length14"))),
             QStringLiteral("Fourteenth Tone Tone Long[ms]"));
    QCOMPARE(descriptionOf(roger->findChild<QComboBox*>(QStringLiteral("Freq1"))),
             QStringLiteral("First Tone Frequency[Hz]"));
    QWidget* chart = roger->findChild<QWidget*>(QStringLiteral("rogerChart"));
    QCOMPARE(nameOf(chart), QStringLiteral("Roger beep chart"));
    QVERIFY(QAccessible::queryAccessibleInterface(chart)
                ->text(QAccessible::Description)
                .startsWith(QStringLiteral("Step 1: 2100 Hz for 100 ms; Step 2: pause of 100 ms")));
}

TRK_GUI_TEST_MAIN(AccessibleNamesTest)
#include "tst_AccessibleNames.moc"

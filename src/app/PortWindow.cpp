#include "app/PortWindow.h"

#include "document/PlainText.h"
#include "i18n/PortTexts.h"
#include "i18n/Texts.h"
#include "settings/Settings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>

namespace {

constexpr int kRefreshMs = 1000;
constexpr int kEntryRole = Qt::UserRole; // "COM<n>", what the choice is read from

} // namespace

PortWindow::PortWindow(AppSettings& settings, QString settingsFile, PortLister listPorts, QWidget* parent)
    : QDialog(parent), settings_(settings), settingsFile_(std::move(settingsFile)), listPorts_(std::move(listPorts))
{
    const int lang = settings_.LanguageIndex;
    setObjectName(QStringLiteral("FrmComSet"));
    setWindowTitle(Text(Cap::CommPort, lang));
    auto* label = new QLabel(Text(Cap::Com, lang));
    label->setObjectName(QStringLiteral("portLabel"));
    portList_ = new QComboBox;
    portList_->setObjectName(QStringLiteral("portList"));
    portList_->setAccessibleName(label->text());
    portList_->setEditable(false);
    portList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    portList_->setMinimumContentsLength(40);
    label->setBuddy(portList_);

    auto* pathLabel = new QLabel(PortText(PortMsg::DevicePathLabel, lang));
    pathLabel->setObjectName(QStringLiteral("devicePathLabel"));
    devicePath_ = new QLineEdit;
    devicePath_->setObjectName(QStringLiteral("devicePath"));
    devicePath_->setAccessibleName(WithoutAccessKey(pathLabel->text()));
    devicePath_->setPlaceholderText(QStringLiteral("/dev/pts/3"));
    devicePath_->installEventFilter(this);
    pathLabel->setBuddy(devicePath_);
    auto* add = new QPushButton(PortText(PortMsg::AddDeviceButton, lang));
    add->setObjectName(QStringLiteral("addDeviceButton"));
    add->setAccessibleName(WithoutAccessKey(add->text()));
    add->setAutoDefault(false);
    addMessage_ = new QLabel;
    addMessage_->setObjectName(QStringLiteral("addDeviceMessage"));
    addMessage_->setWordWrap(true);

    auto* ok = new QPushButton(Text(Cap::Ok, lang));
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(Text(Cap::Cancel, lang));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(portList_, 0, 1, 1, 3);
    layout->addWidget(pathLabel, 1, 0);
    layout->addWidget(devicePath_, 1, 1, 1, 2);
    layout->addWidget(add, 1, 3);
    layout->addWidget(addMessage_, 2, 0, 1, 4);
    layout->addWidget(ok, 3, 2);
    layout->addWidget(cancel, 3, 3);
    layout->setColumnStretch(1, 1);

    fillList();
    selectPort(settings_.comPort);
    takePortFromSelection();
    connect(portList_, &QComboBox::activated, this, [this] { takePortFromSelection(); });
    connect(add, &QPushButton::clicked, this, &PortWindow::addTypedDevice);
    connect(ok, &QPushButton::clicked, this, [this] { acceptPort(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    ReShowComPortTimer_ = new QTimer(this);
    ReShowComPortTimer_->setObjectName(QStringLiteral("ReShowComPortTimer"));
    ReShowComPortTimer_->setInterval(kRefreshMs);
    connect(ReShowComPortTimer_, &QTimer::timeout, this, &PortWindow::refreshPorts);
    ReShowComPortTimer_->start();
}

bool PortWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the path field adds the device; it must not close the window through OK.
    if (watched == devicePath_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            addTypedDevice();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PortWindow::fillList()
{
    const QList<PortListing> listings = listPorts_ ? listPorts_() : QList<PortListing>();
    const int lang = settings_.LanguageIndex;
    QStringList texts;
    QList<bool> present;
    for (const PortListing& listing : listings) {
        texts.append(PortEntryText(listing.port.number, listing.port.device, listing.present, listing.details, lang));
        present.append(listing.present);
    }
    // Rebuilding an unchanged list every second would close an open drop-down under the user.
    bool same = portList_->count() == texts.size();
    for (int i = 0; same && i < texts.size(); ++i)
        same = portList_->itemText(i) == texts[i];
    if (same)
        return;
    portList_->clear();
    auto* model = qobject_cast<QStandardItemModel*>(portList_->model());
    for (int i = 0; i < listings.size(); ++i) {
        portList_->addItem(texts[i], listings[i].port.name());
        if (!present[i] && model) {
            // An absent device can be seen but not chosen.
            if (QStandardItem* item = model->item(i))
                item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        }
    }
}

void PortWindow::selectPort(int port)
{
    int first = -1;
    int found = -1;
    auto* model = qobject_cast<QStandardItemModel*>(portList_->model());
    for (int i = 0; i < portList_->count(); ++i) {
        const QStandardItem* item = model ? model->item(i) : nullptr;
        if (item && !(item->flags() & Qt::ItemIsEnabled))
            continue;
        if (first < 0)
            first = i;
        if (PortNumberOf(portList_->itemData(i, kEntryRole).toString()) == port) {
            found = i;
            break;
        }
    }
    portList_->setCurrentIndex(found >= 0 ? found : first);
}

QString PortWindow::chosenEntry() const
{
    return portList_->currentIndex() < 0 ? QString() : portList_->currentData(kEntryRole).toString();
}

QString PortWindow::addMessage() const
{
    return addMessage_->text();
}

void PortWindow::takePortFromSelection()
{
    windowPort_ = portList_->currentIndex() < 0 ? 0 : PortNumberOf(chosenEntry());
}

void PortWindow::refreshPorts()
{
    const int wanted = windowPort_;
    fillList();
    selectPort(wanted);
    takePortFromSelection();
}

void PortWindow::addTypedDevice()
{
    const int lang = settings_.LanguageIndex;
    PortDirectory directory(settingsFile_);
    const AddedDevice added = directory.addDevice(devicePath_->text());
    const QString name = QStringLiteral("COM") + QString::number(added.number);
    QString message;
    switch (added.outcome) {
    case AddDeviceOutcome::Added:
        message = PortText(PortMsg::DeviceAdded, lang).arg(added.device, name);
        break;
    case AddDeviceOutcome::AlreadyNumbered:
        message = PortText(PortMsg::DeviceAlreadyThere, lang).arg(added.device, name);
        break;
    case AddDeviceOutcome::Empty:
        message = PortText(PortMsg::AddNothingTyped, lang);
        break;
    case AddDeviceOutcome::NotFound:
        message = PortText(PortMsg::AddNotFound, lang).arg(added.device);
        break;
    case AddDeviceOutcome::NotCharacterDevice:
        message = PortText(PortMsg::AddNotDevice, lang).arg(added.device);
        break;
    case AddDeviceOutcome::InvalidPath:
        message = PortText(PortMsg::AddInvalidPath, lang).arg(EscapeControlCharacters(added.device));
        break;
    case AddDeviceOutcome::NoFreeNumber:
        message = PortText(PortMsg::AddNoFreeNumber, lang);
        break;
    case AddDeviceOutcome::NotSaved:
        message = PortText(PortMsg::AddNotSaved, lang).arg(added.device);
        break;
    }
    addMessage_->setText(message);
    addMessage_->setAccessibleName(message);
    if (!added.ok()) {
        devicePath_->setFocus();
        devicePath_->selectAll();
        return;
    }
    devicePath_->clear();
    fillList();
    selectPort(added.number);
    takePortFromSelection();
    portList_->setFocus();
}

void PortWindow::acceptPort()
{
    ReShowComPortTimer_->stop();
    if (portList_->currentIndex() < 0) {
        settings_.comPort = 0;
        accept();
        return;
    }
    if (const int port = PortNumberOf(chosenEntry()); port > 0) {
        settings_.comPort = static_cast<int16_t>(port);
        WriteSetting(settingsFile_, QStringLiteral("comPort"), QString::number(settings_.comPort));
    }
    accept();
}

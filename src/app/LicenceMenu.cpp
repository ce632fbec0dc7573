#include "app/LicenceMenu.h"

#include "i18n/PlanTexts.h"
#include "settings/Settings.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace {

QSettings userStore()
{
    return QSettings(QStringLiteral("TRK5120"), QStringLiteral("TRK5120"));
}

const QString kLicenceKey = QStringLiteral("Settings/LicencePlan");

} // namespace

QString StoredLicencePlan()
{
    return userStore().value(kLicenceKey).toString();
}

void StoreLicencePlan(const QString& planId)
{
    QSettings store = userStore();
    store.setValue(kLicenceKey, planId);
}

LicenceMenu::LicenceMenu(QMenu& setup, AppSettings& settings, const PlanLibrary& library, QObject* parent)
    : QObject(parent)
{
    menu_ = setup.addMenu(QString());
    menu_->setObjectName(QStringLiteral("mnuLicencePlan"));
    auto* group = new QActionGroup(menu_);
    // A stored plan that is no longer installed counts as none.
    const QString stored = StoredLicencePlan();
    const ChannelPlan* current = library.find(stored);
    settings.LicencePlan = current && current->mode == WorkMode::CB ? stored : QString();
    const auto add = [&](const QString& id, const QString& caption) {
        QAction* action = menu_->addAction(caption);
        action->setObjectName(QStringLiteral("mnuLicence_") + (id.isEmpty() ? QStringLiteral("none") : id));
        action->setCheckable(true);
        action->setChecked(id == settings.LicencePlan);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, &settings, id] {
            settings.LicencePlan = id;
            StoreLicencePlan(id);
            emit licenceChanged();
        });
        return action;
    };
    none_ = add(QString(), QString());
    // A name from a file is shown as written (its "&" marks no access key); the plans are
    // reached by the keys 1..9, then A..Z, as the list of recent files is.
    static const QString keys = QStringLiteral("123456789ABCDEFGHIJKLMOPQRSTUVWXYZ");
    int n = 0;
    for (const ChannelPlan& plan : library.plans) {
        if (plan.mode != WorkMode::CB)
            continue;
        const QString name = QString(plan.name + QStringLiteral(" (") + plan.country + QLatin1Char(')'))
                                 .replace(QLatin1Char('&'), QStringLiteral("&&"));
        add(plan.id, n < keys.size() ? QStringLiteral("&%1 %2").arg(keys[n], name) : name);
        ++n;
    }
}

void LicenceMenu::setCaptions(int language)
{
    menu_->setTitle(Text(PlanText::LicenceMenu, language));
    none_->setText(Text(PlanText::LicenceNone, language));
}

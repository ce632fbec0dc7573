#pragma once

#include "files/ChannelPlan.h"

#include <QObject>
#include <QString>

class QAction;
class QMenu;
struct AppSettings;

// The licence plan in the per-user settings store (section "Settings", key "LicencePlan"):
// the CB plan a user's licence allows, "" for none.
QString StoredLicencePlan();
void StoreLicencePlan(const QString& planId);

// Setup > Licence Plan: "None" and every installed CB plan as check marks. The choice goes
// into the settings in force and the per-user store; the write confirmation then lists the
// channels outside it (and outside the 10 m plan in the HF work mode).
class LicenceMenu final : public QObject {
    Q_OBJECT
public:
    LicenceMenu(QMenu& setup, AppSettings& settings, const PlanLibrary& library, QObject* parent);
    void setCaptions(int language);
    QMenu* menu() const { return menu_; }

signals:
    void licenceChanged();

private:
    QMenu* menu_;
    QAction* none_;
};

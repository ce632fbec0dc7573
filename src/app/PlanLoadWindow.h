#pragma once

#include "files/ChannelPlan.h"
#include "files/ChannelPlanLoad.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;
struct RadioDocument;

// The load window of Edit > Load Channel Plan: a country narrows the list of plans, a plan
// brings its channels, its work mode and the group on show (or A); the preview says, in the words of the write
// preview, what OK would change in the document. OK leaves the choice to the caller, which
// loads it through the document session as one step.
class PlanLoadWindow final : public QDialog {
    Q_OBJECT
public:
    PlanLoadWindow(const PlanLibrary& library, const RadioDocument& doc, int language, QWidget* parent = nullptr);

    // The plan picked, null when there is none to pick.
    const ChannelPlan* chosenPlan() const;
    PlanLoadRequest request() const;

    QComboBox* countryList() const { return countries_; }
    QListWidget* planList() const { return plans_; }
    QSpinBox* firstChannel() const { return from_; }
    QSpinBox* lastChannel() const { return to_; }
    QComboBox* workModeList() const { return mode_; }
    QComboBox* groupList() const { return group_; }
    QPlainTextEdit* preview() const { return preview_; }
    // Shown when the plan's repeater outputs need a Tx Offset other than the radio's: set it
    // with the load. Checked at first only when the new offset moves no other channel.
    QCheckBox* txOffsetBox() const { return txOffset_; }

private:
    void filterPlans();
    void pickPlan();
    void fillGroups();
    void updatePreview();

    const PlanLibrary& library_;
    const RadioDocument& doc_;
    int language_;
    QComboBox* countries_ = nullptr;
    QListWidget* plans_ = nullptr;
    QLabel* details_ = nullptr;
    QSpinBox* from_ = nullptr;
    QSpinBox* to_ = nullptr;
    QComboBox* mode_ = nullptr;
    QComboBox* group_ = nullptr;
    QPlainTextEdit* preview_ = nullptr;
    QCheckBox* txOffset_ = nullptr;
    bool txOffsetPicked_ = false; // the user ticked or cleared the box for this choice of plan
    QPushButton* ok_ = nullptr;
};

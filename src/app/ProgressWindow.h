#pragma once

#include "link/LinkProgress.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

// The modal progress window of a radio read (1) or write (2). A read can be cancelled (its
// Cancel button or Escape); a write cannot, and the window says so.
class ProgressWindow final : public QDialog {
    Q_OBJECT
public:
    ProgressWindow(int linkOperation, int language, QWidget* parent = nullptr);
    void SetProgressValue(int percent);
    // The bar and the "NN%" label together, as the transfer reports its progress.
    void ShowPercent(int percent);
    int percent() const;
    QString percentText() const;
    bool offersCancel() const { return cancelButton_ != nullptr; }

signals:
    // The user asked to end the read; the transfer closes the window when it has ended.
    void cancelRequested();

protected:
    void reject() override;

private:
    QProgressBar* bar_ = nullptr;
    QLabel* percentLabel_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

struct AppSettings;

// Opens ProgressWindow for each operation of the clone engine, modal over the main window.
class ProgressWindowHost final : public LinkProgress {
public:
    ProgressWindowHost(const AppSettings& settings, QWidget* owner) : settings_(settings), owner_(owner) {}
    ~ProgressWindowHost() override;
    void showProgress(int linkOperation) override;
    void hideProgress() override;
    bool isProgressVisible() const override;
    void setProgressValue(int percent) override;
    ProgressWindow* window() const { return window_; }
    // What the window's Cancel does; without one a read cannot be cancelled either.
    void setCancelHandler(std::function<void()> handler) { cancelHandler_ = std::move(handler); }

private:
    const AppSettings& settings_;
    QWidget* owner_;
    QPointer<ProgressWindow> window_;
    std::function<void()> cancelHandler_;
};

// The window's texts in both languages.
QString ProgressCaption(int linkOperation, int language);
QString ProgressLabelText(int language);

#pragma once

#include <QDialog>

// The About window: the Chinese one for Chinese, the English one (objectName frmAbout) for
// every other language, its texts in the language.
class AboutWindow final : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(int language, QWidget* parent = nullptr);
};

// The program version as major.minor.revision.
QString ProgramVersionText();

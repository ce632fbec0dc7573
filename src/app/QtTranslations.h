#pragma once

#include <QObject>

class QTranslator;

// Qt's own texts (the standard buttons of message boxes, the file and print dialogs) in the
// program's language, from the translations Qt installs beside itself. English needs none.
class QtTranslations final : public QObject {
    Q_OBJECT
public:
    explicit QtTranslations(QObject* parent = nullptr);
    ~QtTranslations() override;
    // Installs the translation of the language (2 Chinese) on the application, or removes it
    // for English; false when Chinese was asked for and Qt's file for it is missing.
    bool apply(int language);

private:
    QTranslator* translator_;
    bool installed_ = false;
};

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
    // Installs Qt's translation of the language on the application, or removes it for English;
    // false when Qt's file for the language is missing.
    bool apply(int language);

private:
    QTranslator* translator_;
    bool installed_ = false;
};

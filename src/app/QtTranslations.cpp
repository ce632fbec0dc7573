#include "app/QtTranslations.h"

#include "i18n/Language.h"
#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QtTranslations::QtTranslations(QObject* parent) : QObject(parent), translator_(new QTranslator(this)) {}

QtTranslations::~QtTranslations()
{
    if (installed_)
        QCoreApplication::removeTranslator(translator_);
}

bool QtTranslations::apply(int language)
{
    if (installed_) {
        QCoreApplication::removeTranslator(translator_);
        installed_ = false;
    }
    if (language == kEnglish || !InterfaceLanguages().contains(language))
        return true;
    // qtbase holds the dialogs and buttons; Debian's qt6-translations-l10n puts it here, named
    // by the same locale as the program's own translation.
    if (!translator_->load(QLocale(LanguageLocaleName(language)), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    installed_ = QCoreApplication::installTranslator(translator_);
    return installed_;
}

#include "app/QtTranslations.h"

#include "i18n/Language.h"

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
    if (language != kChinese)
        return true;
    // qtbase holds the dialogs and buttons; Debian's qt6-translations-l10n puts it here.
    if (!translator_->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    installed_ = QCoreApplication::installTranslator(translator_);
    return installed_;
}

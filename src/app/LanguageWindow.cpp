#include "app/LanguageWindow.h"

#include "i18n/Texts.h"
#include "i18n/Translations.h"
#include "settings/Settings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

LanguageWindow::LanguageWindow(AppSettings& settings, QString settingsFile, QWidget* parent)
    : QDialog(parent), settings_(settings), settingsFile_(std::move(settingsFile))
{
    const int lang = settings_.LanguageIndex;
    setObjectName(QStringLiteral("FrmSetLanguage"));
    setWindowTitle(Text(Cap::LanguageSetup, lang));

    auto* label = new QLabel(Text(Cap::LanguageMode, lang));
    label->setObjectName(QStringLiteral("languageModeLabel"));
    languageList_ = new QComboBox;
    languageList_->setObjectName(QStringLiteral("languageList"));
    languageList_->setEditable(false);
    label->setBuddy(languageList_);
    languageList_->installEventFilter(this);
    // English always, every other language where the system speaks it, and the language in
    // force; each under the name it has in the current language (its own, for the languages
    // beyond English and Chinese), the current one shown as chosen.
    for (const int language : OfferedLanguages(settings_.SystemLanguage, lang)) {
        languageList_->addItem(LanguageName(language, lang), language);
        if (language == lang)
            languageList_->setCurrentIndex(languageList_->count() - 1);
    }

    auto* ok = new QPushButton(Text(Cap::Ok, lang));
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(Text(Cap::Cancel, lang));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(ok, &QPushButton::clicked, this, [this] { acceptLanguage(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(languageList_, 0, 1, 1, 2);
    layout->addWidget(ok, 1, 1);
    layout->addWidget(cancel, 1, 2);
}

void LanguageWindow::acceptLanguage()
{
    const QVariant data = languageList_->currentData();
    const Language chosen = data.isValid() ? Language(data.toInt()) : settings_.LanguageIndex;
    if (chosen != settings_.LanguageIndex) {
        settings_.AppliedLanguage = settings_.LanguageIndex;
        settings_.LanguageIndex = chosen;
    }
    // A failed write leaves the language changed for this run only.
    WriteSetting(settingsFile_, QStringLiteral("CurrentLanguage"), QString::number(settings_.LanguageIndex));
    accept();
}

bool LanguageWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == languageList_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

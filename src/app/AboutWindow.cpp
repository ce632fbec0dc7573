/*
 * Builds the About dialog in the given language: the program icon, an enlarged bold title, a
 * version line, a description and a single OK button that accepts the dialog. The object name
 * tells the Chinese variant apart from the one used for every other language.
 */
#include "app/AboutWindow.h"

#include "app/Artwork.h"
#include "i18n/Texts.h"
#include "i18n/Translations.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString ProgramVersionText()
{
    // TRK_VERSION_TEXT must expand to a string literal, because QStringLiteral only takes
    // literals.
    return QStringLiteral(TRK_VERSION_TEXT);
}

AboutWindow::AboutWindow(int language, QWidget* parent) : QDialog(parent)
{
    // Only a PictureLanguage result of kChinese picks frmAboutChinese; every other result gets
    // frmAbout.
    const bool chinese = PictureLanguage(language) == kChinese;
    setObjectName(chinese ? QStringLiteral("frmAboutChinese") : QStringLiteral("frmAbout"));
    setWindowTitle(Text(WindowText::AboutCaption, language));

    auto* layout = new QVBoxLayout(this);
    auto* icon = new QLabel;
    icon->setPixmap(ProgramIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon);
    auto* title = new QLabel(Text(WindowText::ProgramTitle, language));
    title->setObjectName(QStringLiteral("titleLabel"));
    QFont big = title->font();
    // The title is six points larger than the label's default font, whatever that default is.
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto* version = new QLabel(Text(WindowText::AboutVersion, language) + ProgramVersionText());
    version->setObjectName(QStringLiteral("versionLabel"));
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);
    auto* description = new QLabel(Text(WindowText::AboutDescription, language));
    description->setObjectName(QStringLiteral("descriptionLabel"));
    description->setAlignment(Qt::AlignCenter);
    layout->addWidget(description);

    auto* buttons = new QDialogButtonBox;
    // The AcceptRole makes the box emit accepted, which is wired to accept below; setDefault lets
    // Enter press OK.
    QPushButton* ok = buttons->addButton(Text(Cap::Ok, language), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

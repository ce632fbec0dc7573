#include "i18n/Texts.h"

#include "i18n/TextTable.h"

#include <QRegularExpression>

namespace {

constexpr TextEntry<Msg> kMessages[] = {
    {Msg::AllDataCleared, QT_TRANSLATE_NOOP("Msg", "All data will be cleared.")},
    {Msg::FileError, QT_TRANSLATE_NOOP("Msg", "file error.")},
    {Msg::CannotOpenPort, QT_TRANSLATE_NOOP("Msg", "Cannot Open Communication Port.")},
    {Msg::ReadConfirm, QT_TRANSLATE_NOOP("Msg", "Read data from radio.\r\nDo you wish continue?")},
    {Msg::WriteConfirm, QT_TRANSLATE_NOOP("Msg", "Write data to radio.\r\nDo you wish continue?")},
    {Msg::FileModified, QT_TRANSLATE_NOOP("Msg", "File has been modify,save it now?")},
    {Msg::FileOverwrite, QT_TRANSLATE_NOOP("Msg", "file will be Overwrite,Continue?")},
    {Msg::CheckConnection, QT_TRANSLATE_NOOP("Msg", "Check Connection. Retry or Cancel?")},
    {Msg::ReadCompleted, QT_TRANSLATE_NOOP("Msg", "Read Data Completed.")},
    {Msg::WriteCompleted, QT_TRANSLATE_NOOP("Msg", "Write Data Completed.")},
    {Msg::ModelWrong, QT_TRANSLATE_NOOP("Msg", "Model type is wrong.")},
    {Msg::FreqOutOfRange, QT_TRANSLATE_NOOP("Msg", "Frequency is out of range.")},
    {Msg::FirmwareVersionIs, QT_TRANSLATE_NOOP("Msg", "Firmware version is")},
    {Msg::SoftwareIs, QT_TRANSLATE_NOOP("Msg", "programming software is")},
    {Msg::DataFileVersionIs, QT_TRANSLATE_NOOP("Msg", "DataFile version is")},
    {Msg::Incompatible,
     QT_TRANSLATE_NOOP(
         "Msg",
         "incompatible version. It may cause unknown error.To start the corresponding software version, or not?")},
    {Msg::FailToStart, QT_TRANSLATE_NOOP("Msg", "Fail to start the software. This version does not exist.")},
    {Msg::UnknownDataVersion, QT_TRANSLATE_NOOP("Msg", "Unknown version Of DataFile!")},
};
static_assert(IsCompleteTable(kMessages));

constexpr TextEntry<Cap> kCaptions[] = {
    {Cap::DataFile, QT_TRANSLATE_NOOP("Cap", "Data File")},
    {Cap::FileName, QT_TRANSLATE_NOOP("Cap", "File Name")},
    {Cap::Ok, QT_TRANSLATE_NOOP("Cap", "&OK")},
    {Cap::Cancel, QT_TRANSLATE_NOOP("Cap", "&Cancel")},
    {Cap::Close, QT_TRANSLATE_NOOP("Cap", "&Close")},
    {Cap::Help, QT_TRANSLATE_NOOP("Cap", "&Help")},
    {Cap::CommPort, QT_TRANSLATE_NOOP("Cap", "Communication Port")},
    {Cap::Com, QT_TRANSLATE_NOOP("Cap", "COM")},
    {Cap::LanguageSetup, QT_TRANSLATE_NOOP("Cap", "Language Setup")},
    {Cap::LanguageMode, QT_TRANSLATE_NOOP("Cap", "Language Mode")},
    {Cap::Yes, QT_TRANSLATE_NOOP("Cap", "&Yes")},
    {Cap::No, QT_TRANSLATE_NOOP("Cap", "&No")},
    {Cap::Retry, QT_TRANSLATE_NOOP("Cap", "&Retry")},
};
static_assert(IsCompleteTable(kCaptions));

constexpr TextEntry<Menu> kMenus[] = {
    {Menu::File, QT_TRANSLATE_NOOP("Menu", "&File")},
    {Menu::FileNew, QT_TRANSLATE_NOOP("Menu", "&New")},
    {Menu::FileOpen, QT_TRANSLATE_NOOP("Menu", "&Open")},
    {Menu::FileSave, QT_TRANSLATE_NOOP("Menu", "&Save")},
    {Menu::FileSaveAs, QT_TRANSLATE_NOOP("Menu", "Save &As")},
    {Menu::FileExit, QT_TRANSLATE_NOOP("Menu", "E&xit")},
    {Menu::Edit, QT_TRANSLATE_NOOP("Menu", "&Edit")},
    {Menu::ChannelInfo, QT_TRANSLATE_NOOP("Menu", "&Channel Information")},
    {Menu::OptFeature, QT_TRANSLATE_NOOP("Menu", "&Option Features")},
    {Menu::ToneTips, QT_TRANSLATE_NOOP("Menu", "&Roger Beep")},
    {Menu::DTMF, QT_TRANSLATE_NOOP("Menu", "&DTMF")},
    {Menu::Program, QT_TRANSLATE_NOOP("Menu", "&Program")},
    {Menu::ReadFromRadio, QT_TRANSLATE_NOOP("Menu", "&Read from Radio")},
    {Menu::WriteToRadio, QT_TRANSLATE_NOOP("Menu", "&Write to Radio")},
    {Menu::Set, QT_TRANSLATE_NOOP("Menu", "&Setup")},
    {Menu::Comm, QT_TRANSLATE_NOOP("Menu", "&Communication Port")},
    {Menu::Language, QT_TRANSLATE_NOOP("Menu", "&Language Setup")},
    {Menu::View, QT_TRANSLATE_NOOP("Menu", "&View")},
    {Menu::TreeView, QT_TRANSLATE_NOOP("Menu", "Tree &View")},
    {Menu::ViewToolbar, QT_TRANSLATE_NOOP("Menu", "&Toolbar")},
    {Menu::ViewStatusBar, QT_TRANSLATE_NOOP("Menu", "&Status Bar")},
    {Menu::Window, QT_TRANSLATE_NOOP("Menu", "&Window")},
    {Menu::WindowCascade, QT_TRANSLATE_NOOP("Menu", "&Cascade")},
    {Menu::CloseAll, QT_TRANSLATE_NOOP("Menu", "Close All &Windows")},
    {Menu::Help, QT_TRANSLATE_NOOP("Menu", "&Help")},
    {Menu::HelpAbout, QT_TRANSLATE_NOOP("Menu", "&About TRK5120")},
    {Menu::Initial, QT_TRANSLATE_NOOP("Menu", "&Initial Setting")},
};
static_assert(IsCompleteTable(kMenus));

constexpr TextEntry<WindowText> kWindowTexts[] = {
    {WindowText::ProgramTitle, QT_TRANSLATE_NOOP("WindowText", "TRK5120")},
    {WindowText::BackgroundModel, QT_TRANSLATE_NOOP("WindowText", "MH5120")},
    {WindowText::BackgroundSubtitle, QT_TRANSLATE_NOOP("WindowText", "CB/HF transceiver programming")},
    {WindowText::AboutCaption, QT_TRANSLATE_NOOP("WindowText", "About TRK5120")},
    {WindowText::AboutVersion, QT_TRANSLATE_NOOP("WindowText", "Version ")},
    {WindowText::AboutDescription, QT_TRANSLATE_NOOP("WindowText", "Programming software for the MH5120")},
    {WindowText::ReadProgressCaption, QT_TRANSLATE_NOOP("WindowText", "Read data from radio")},
    {WindowText::WriteProgressCaption, QT_TRANSLATE_NOOP("WindowText", "Write data to radio")},
    {WindowText::CompletionPercentage, QT_TRANSLATE_NOOP("WindowText", "Completion percentage:")},
};
static_assert(IsCompleteTable(kWindowTexts));

} // namespace

QString Text(Msg key, int language)
{
    return PickText("Msg", kMessages, key, language);
}
QString Text(Cap key, int language)
{
    return PickText("Cap", kCaptions, key, language);
}
QString Text(Menu key, int language)
{
    return PickText("Menu", kMenus, key, language);
}
QString Text(WindowText key, int language)
{
    return PickText("WindowText", kWindowTexts, key, language);
}

QString CompletedText(int linkOperation, int language)
{
    return Text(linkOperation == 2 ? Msg::WriteCompleted : Msg::ReadCompleted, language);
}

QString WithoutAccessKey(QString caption)
{
    // Chinese captions carry the key as a trailing "(&N)": it goes as a whole, since a
    // bare "(N)" would mean nothing once the key is gone.
    static const QRegularExpression kBracketedKey(QStringLiteral("\\(&[^)]\\)"));
    caption.remove(kBracketedKey);
    return caption.remove(QLatin1Char('&'));
}

#include "session/VersionLaunch.h"

#include "files/VersionTable.h"
#include "i18n/Texts.h"
#include "session/UserPrompt.h"

bool LaunchVersion(const VersionTable& table, const ProgramPaths& paths, const QString& other, UserPrompt& prompt,
                   int language, ProgramLauncher& launcher)
{
    switch (StartVersion(table, paths, other, launcher)) {
    case VersionStart::Started:
        return true;
    case VersionStart::NoVersion:
        prompt.tell(PromptId::StartFailed, Text(Msg::FailToStart, language));
        return true;
    case VersionStart::NotStarted:
        break;
    }
    return false;
}

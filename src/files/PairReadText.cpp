#include "files/PairReadText.h"

#include "document/PlainText.h"
#include "files/Paths.h"
#include "i18n/PairTexts.h"
#include "image/MemoryImage.h"

#include <QFileInfo>
#include <QLocale>

namespace {

// Byte counts read as the sizes in the texts do: "16,383".
QString bytesText(qint64 size)
{
    return QLocale(QLocale::English).toString(size);
}

// A file without a version code that is about an image's size, or named like one, was most
// likely meant as an image: its size says more than its first bytes.
bool looksLikeAnImage(const DataFileRead& read, const QString& path)
{
    return read.size >= kImageSize / 2 ||
           QFileInfo(path).suffix().compare(QStringLiteral("img"), Qt::CaseInsensitive) == 0;
}

QString reasonOf(const DataFileRead& read, const QString& path, int language)
{
    const QString channelFile = FileNameOf(ChannelFilePath(path));
    switch (read.problem) {
    case PairProblem::None:
        break;
    case PairProblem::Missing:
        return PairTextOf(PairText::Missing, language);
    case PairProblem::Folder:
        return PairTextOf(PairText::Folder, language);
    case PairProblem::NotAFile:
        return PairTextOf(PairText::NotAFile, language);
    case PairProblem::Unreadable:
        return PairTextOf(PairText::Unreadable, language);
    case PairProblem::NoVersionCode:
        return looksLikeAnImage(read, path) ? PairTextOf(PairText::NotAnImage, language).arg(bytesText(read.size))
                                            : PairTextOf(PairText::NoVersionCode, language);
    case PairProblem::WrongLength:
        return PairTextOf(PairText::WrongLength, language).arg(bytesText(read.size));
    case PairProblem::CountOutOfRange:
        return PairTextOf(PairText::CountOutOfRange, language);
    case PairProblem::ChannelFileMissing:
        return PairTextOf(PairText::ChannelFileMissing, language).arg(channelFile);
    case PairProblem::ChannelFileShort:
        return PairTextOf(PairText::ChannelFileShort, language)
            .arg(channelFile, QString::number(read.records), QString::number(read.counted));
    case PairProblem::ChannelFileUnreadable:
        return PairTextOf(PairText::ChannelFileUnreadable, language).arg(channelFile);
    case PairProblem::BadChannelNumbers:
        return PairTextOf(PairText::BadChannelNumbers, language).arg(channelFile);
    }
    return {};
}

} // namespace

QString PairReadReasonLine(const DataFileRead& read, const QString& path, int language)
{
    const QString reason = reasonOf(read, path, language);
    if (reason.isEmpty())
        return {};
    // The names come from the user or the disk: escaped, they can neither split the message
    // nor reach a terminal as control characters.
    return PairTextOf(PairText::Line, language).arg(PrintablePath(path), EscapeControlCharacters(reason));
}

QString PairReadFailedText(const QString& message, const DataFileRead& read, const QString& path, int language)
{
    const QString line = PairReadReasonLine(read, path, language);
    return line.isEmpty() ? message : message + QLatin1Char('\n') + line;
}

QString LinkedChannelFileNote(const DataFileRead& read, const QString& path, int language)
{
    if (!read.channelFileLinked)
        return {};
    const QString channelFile = PrintablePath(ChannelFilePath(path));
    if (read.sharedWith.isEmpty())
        return PairTextOf(PairText::ChannelFileHardLinked, language).arg(channelFile);
    return PairTextOf(PairText::ChannelFileLinked, language).arg(channelFile, PrintablePath(read.sharedWith));
}

#include "document/GroupNames.h"

#include "document/DataRecord.h"

QString WorkModeName(int mode)
{
    return mode == kModeCB ? QStringLiteral("CB") : QStringLiteral("HF");
}

QString GroupLetter(int16_t group)
{
    if (group >= 2 && group <= 10)
        return QString(QChar('A' + group - 1));
    if (group == 11)
        return QStringLiteral("MEM");
    return QStringLiteral("A");
}

int16_t GroupNumber(const QString& text)
{
    if (text == QLatin1String("MEM"))
        return 11;
    if (text.size() == 1 && text[0] >= QLatin1Char('A') && text[0] <= QLatin1Char('J'))
        return static_cast<int16_t>(text[0].unicode() - 'A' + 1);
    return 0;
}

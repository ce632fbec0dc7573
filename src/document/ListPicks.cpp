#include "document/ListPicks.h"

QString ComboPick(const QStringList& items, const QString& text)
{
    if (items.isEmpty())
        return QString();
    return items.contains(text) ? text : items.first();
}

QString ComboItemAt(const QStringList& items, int index)
{
    if (items.isEmpty())
        return QString();
    if (index >= 0 && index < items.size())
        return items.at(index);
    return items.first();
}

#pragma once

#include <QString>
#include <QStringList>

// Selection lists: the entry a selector shows for a text or an index, the first one when the
// list has no such entry.
QString ComboPick(const QStringList& items, const QString& text);
QString ComboItemAt(const QStringList& items, int index);

#pragma once

#include "app/ChildWindows.h"

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

// The panel left of the editor windows: the radio model at the root of a tree with a node for
// each editor window, and a small bar whose button hides the panel.
class TreePanel final : public QWidget {
    Q_OBJECT
public:
    explicit TreePanel(QWidget* parent = nullptr);
    // The nodes in the language, under the model's name.
    void rebuild(const QString& model, int language);

signals:
    void windowRequested(ChildKind kind);
    void hideRequested();

private:
    void onItemClicked(QTreeWidgetItem* item);

    QTreeWidget* tree_;
};

#include "app/TreePanel.h"

#include "i18n/FeatureTexts.h"
#include "i18n/Texts.h"

#include <QAction>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

namespace {

// The roger-beep window's own caption table names its tree node.
constexpr int kRogerBeepNodeCaption = 12014;
// The panel is never narrower than 300 twips (20 pixels at 96 dpi).
constexpr int kMinWidthPx = 20;
constexpr int kKindRole = Qt::UserRole + 1;

struct Node {
    const char* key; // as the nodes have always been keyed
    ChildKind kind;
};
constexpr std::array kNodes{
    Node{"N1", ChildKind::ChannelInfo},
    Node{"N2", ChildKind::OptFeatures},
    Node{"N12", ChildKind::ToneTips},
    Node{"N5", ChildKind::DTMF},
};

QString nodeText(ChildKind kind, int language)
{
    switch (kind) {
    case ChildKind::ChannelInfo:
        return Text(Menu::ChannelInfo, language);
    case ChildKind::OptFeatures:
        return Text(Menu::OptFeature, language);
    case ChildKind::ToneTips:
        return RogerBeepCaption(kRogerBeepNodeCaption, language);
    case ChildKind::DTMF:
        return Text(Menu::DTMF, language);
    }
    return {};
}

} // namespace

TreePanel::TreePanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("treePanel"));
    setMinimumWidth(kMinWidthPx);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar;
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setIconSize(QSize(12, 12));
    QAction* hide = bar->addAction(style()->standardIcon(QStyle::SP_TitleBarCloseButton), QString());
    hide->setObjectName(QStringLiteral("删除"));
    connect(hide, &QAction::triggered, this, &TreePanel::hideRequested);
    layout->addWidget(bar);
    tree_ = new QTreeWidget;
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setHeaderHidden(true);
    connect(tree_, &QTreeWidget::itemClicked, this, &TreePanel::onItemClicked);
    // Enter on an item opens its window as a click does; F6 brings the keyboard here.
    connect(tree_, &QTreeWidget::itemActivated, this, &TreePanel::onItemClicked);
    layout->addWidget(tree_);
    setFocusProxy(tree_);
}

void TreePanel::rebuild(const QString& model, int language)
{
    tree_->clear();
    // A screen reader names the tree by what it holds: the radio's windows.
    tree_->setAccessibleName(model);
    auto* root = new QTreeWidgetItem(tree_, {model});
    root->setData(0, Qt::UserRole, QStringLiteral("N0"));
    for (const Node& node : kNodes) {
        auto* item = new QTreeWidgetItem(root, {nodeText(node.kind, language)});
        item->setData(0, Qt::UserRole, QLatin1String(node.key));
        item->setData(0, kKindRole, int(node.kind));
    }
    root->setExpanded(true);
}

void TreePanel::onItemClicked(QTreeWidgetItem* item)
{
    const QVariant kind = item->data(0, kKindRole);
    if (kind.isValid())
        emit windowRequested(ChildKind(kind.toInt()));
}

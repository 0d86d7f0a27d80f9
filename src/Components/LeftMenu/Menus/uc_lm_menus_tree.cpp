// The snippet tree: loading a category's tree file into a new model, the help cell of a topic,
// and keeping one branch of the tree open.
#include "uc_lm_menus.h"

#include <QDialog>
#include <QItemSelectionModel>
#include <QTreeView>

#include <exception>

#include "failure.h"
#include "orderedjson.h"
#include "helptitles.h"
#include "webpages.h"

namespace {
const QString kSnippetTip = QStringLiteral("Bu kodu editöre sürükle-bırak şeklinde taşıyabilirsiniz");
} // namespace

// --- snippet tree -----------------------------------------------------------------------------

bool UcLMMenus::ReadFromFile(const QString &dosya, QString *error)
{
    QString why;
    std::optional<menufiles::Json> data;
    try {
        data = menufiles::readTree(treeMenuFolder() + dosya, &why);
    } catch (const ConfigError &e) {
        TALVO_REPORT(e);
        why = e.message();
    }
    if (!data) {
        if (error)
            *error = why;
        return false;
    }

    auto *model = new SceneTreeModel(m_childNodes);
    model->setColumnCount(2);
    model->setHorizontalHeaderItem(1, new QStandardItem(QString()));
    // Items of the replaced model must never be reached through these lists.
    treeViewWay.clear();
    treeViewWayBuffer.clear();
    expandedData.clear();
    expandedChildData.clear();
    try {
        TreeViewFill(model, *data);
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        treeViewWay.clear();
        treeViewWayBuffer.clear();
        delete model;
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }

    // The view owns neither its model nor its selection model; both go with the old tree.
    QAbstractItemModel *old = treeView->model();
    QItemSelectionModel *oldSelection = treeView->selectionModel();
    treeView->setModel(model);
    delete oldSelection;
    if (old && old->parent() == nullptr)
        delete old;
    treeView->setAutoScroll(false);
    treeView->setColumnWidth(0, treeColumnWidth);
    return true;
}

void UcLMMenus::TreeViewFill(SceneTreeModel *model, const menufiles::Json &data)
{
    const QString folder = helpFolder();
    for (auto it = data.begin(); it != data.end(); ++it) {
        const QString name = orderedjson::fromStd(it.key());
        const menufiles::TopicName topic = menufiles::splitTopicName(name);
        treeViewRootData.append(topic.title);
        auto *item = new QStandardItem();
        m_treeViewParent = item;
        AddChild(it.value(), item);
        item->setText(topic.title);
        item->setToolTip(topic.title);
        if (helpref::hasHelpMarker(folder, name))
            model->appendRow({item, new StandardItem(QStringLiteral(":/icon/images/treeview-help.png"))});
        else
            model->appendRow(item);
    }
    m_treeViewParent = nullptr;
}

void UcLMMenus::AddChild(const menufiles::Json &children, QStandardItem *parent)
{
    if (children.is_object()) {
        for (auto it = children.begin(); it != children.end(); ++it) {
            const QString name = orderedjson::fromStd(it.key());
            auto *item = new QStandardItem(name);
            item->setToolTip(name);
            parent->appendRow(item);
            treeViewWayBuffer.append(item);
            AddChild(it.value(), item);
        }
    } else if (children.is_string()) {
        const QString text = orderedjson::toQString(children);
        auto *item = new QStandardItem(text);
        item->setFont(font);
        item->setToolTip(kSnippetTip);
        m_childNodes->insert(text);
        parent->appendRow(item);
        QList<QStandardItem *> way{m_treeViewParent};
        way.append(treeViewWayBuffer);
        treeViewWay.append(way);
        treeViewWayBuffer.clear();
    }
    // null: the row has no children (checkTree let nothing else through).
}

void UcLMMenus::expanded(const QModelIndex &index)
{
    if (index.column() == 0 || !treeView->model())
        return;
    try {
        const QString dosyaAdi = treeView->model()->index(index.row(), 0).data(Qt::DisplayRole).toString();
        if (!descriptions.hasTitle(dosyaAdi))
            return;
        const std::optional<QString> reference = treehelp::getKey(dosyaAdi);
        const helpref::Target target = helpref::resolve(helpFolder(), reference.value_or(QString()));
        if (!target.ok) {
            showMenuError(target.error.toHtmlEscaped());
            return;
        }
        WebPages *pages = webpages::get();
        if (!pages)
            return;
        const std::unique_ptr<QDialog> helpDialog = pages->helpPageDialog(dosyaAdi);
        helpDialog->setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
        helpDialog->setMinimumSize(1200, 800);
        helpDialog->setMaximumSize(16777215, 16777215);
        execHelpDialog(helpDialog.get());
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        showMenuError(QString::fromUtf8(e.what()).toHtmlEscaped());
    }
}

// --- single-branch expansion ------------------------------------------------------------------
//
// Opening a row closes every recorded open row that is not an ancestor of it; the row itself
// always stays open. So one branch is open at a time, whatever the rows are called.

void UcLMMenus::expandTreeView(const QModelIndex &index)
{
    const QPersistentModelIndex row(index.sibling(index.row(), 0));
    if (!row.isValid())
        return;
    const auto isAncestor = [&row](const QModelIndex &candidate) {
        for (QModelIndex p = row.parent(); p.isValid(); p = p.parent()) {
            if (p == candidate)
                return true;
        }
        return false;
    };
    const bool topic = !row.parent().isValid();
    if (!topic)
        expandedChildData.append(row);

    const QList<QPersistentModelIndex> recorded = expandedData + expandedChildData;
    for (const QPersistentModelIndex &entry : recorded) {
        if (entry == row || isAncestor(entry))
            continue;
        if (!expandedData.contains(entry) && !expandedChildData.contains(entry))
            continue; // already closed by this walk
        closeRow(entry);
    }

    if (topic) {
        expandedChildData.clear();
        expandedData.append(row);
        expandedChildData.append(row);
    }
}

void UcLMMenus::collapseTreeView(const QModelIndex &index)
{
    const int inData = expandedData.indexOf(QPersistentModelIndex(index));
    if (inData >= 0)
        expandedData.removeAt(inData);
    const int inChild = expandedChildData.indexOf(QPersistentModelIndex(index));
    if (inChild >= 0)
        expandedChildData.removeAt(inChild);
}

void UcLMMenus::closeRow(const QPersistentModelIndex &row)
{
    if (row.isValid() && row.model() == treeView->model() && treeView->isExpanded(row)) {
        // The lists are updated below, once, whether or not the view would emit for this row.
        const QSignalBlocker quiet(treeView);
        treeView->collapse(row);
    }
    collapseTreeView(row);
}

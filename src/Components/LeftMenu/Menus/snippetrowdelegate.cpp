#include "snippetrowdelegate.h"

#include <QTreeView>

SnippetRowDelegate::SnippetRowDelegate(QTreeView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
}

int SnippetRowDelegate::rowWidth(const QModelIndex &index) const
{
    int depth = m_view->rootIsDecorated() ? 1 : 0;
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        ++depth;
    return qMax(1, m_view->columnWidth(index.column()) - depth * m_view->indentation());
}

QSize SnippetRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The view asks without a width; wrapping needs the one the row will be drawn in.
    QStyleOptionViewItem opt = option;
    opt.rect.setWidth(rowWidth(index));
    if (opt.rect.height() <= 0)
        opt.rect.setHeight(1);
    opt.features |= QStyleOptionViewItem::WrapText;
    return QStyledItemDelegate::sizeHint(opt, index);
}

#pragma once

#include <QStyledItemDelegate>

class QTreeView;

// Draws the rows of the snippet tree with their text wrapped at blanks inside the width the row
// really has (the column less its indentation), and makes each row as tall as its wrapped text,
// so that a snippet's code can be read in the narrow tree instead of being cut after a few
// letters.
class SnippetRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit SnippetRowDelegate(QTreeView *view);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The width the row of index has in its column: the column less the indentation of its depth.
    int rowWidth(const QModelIndex &index) const;

private:
    QTreeView *m_view;
};

#include "completionlist.h"

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QApplication>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>
#include <utility>

// The entries behind the list: their texts, and the picture of their number.
class CompletionModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void reset(QVector<completionwords::Entry> entries, const QMap<int, QPixmap> &images)
    {
        beginResetModel();
        rows = std::move(entries);
        icons.clear();
        for (auto it = images.cbegin(); it != images.cend(); ++it)
            icons.insert(it.key(), QIcon(it.value()));
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : rows.size();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows.size())
            return QVariant();
        const completionwords::Entry &e = rows.at(index.row());
        if (role == Qt::DisplayRole)
            return e.text;
        if (role == Qt::DecorationRole) {
            const auto it = icons.constFind(e.image);
            if (it != icons.cend())
                return *it;
        }
        return QVariant();
    }

    bool hasIcon(int row) const { return icons.contains(rows.at(row).image); }

    QVector<completionwords::Entry> rows;
    QMap<int, QIcon> icons;
};

CompletionList::CompletionList(QWidget *editor)
    : QListView(editor)
    , rowsModel(new CompletionModel(this))
{
    // The window and frame of the editor library's list.
    setAttribute(Qt::WA_StaticContents);
    setWindowFlags(Qt::ToolTip | Qt::WindowStaysOnTopHint);
    setFocusProxy(editor);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Plain);
    // Every row holds one line of the same font and picture: laying them out needs one of them.
    setUniformItemSizes(true);
    setModel(rowsModel);
}

void CompletionList::setEntries(QVector<completionwords::Entry> entries, const QMap<int, QPixmap> &images)
{
    pictures = images;
    rowsModel->reset(std::move(entries), images);
}

const QVector<completionwords::Entry> &CompletionList::entries() const
{
    return rowsModel->rows;
}

int CompletionList::count() const
{
    return rowsModel->rows.size();
}

int CompletionList::selectedRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CompletionList::selectRow(int row)
{
    selectionModel()->setCurrentIndex(rowsModel->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

void CompletionList::moveSelection(int delta)
{
    const int rows = count();
    if (rows == 0)
        return;
    int row = selectedRow() + delta;
    row = std::max(0, std::min(row, rows - 1));
    selectRow(row);
}

int CompletionList::widestEntry() const
{
    const int rows = count();
    if (rows <= 64)
        return sizeHintForColumn(0);
    // A row's width is its text's width plus what its picture and margins add, the same for
    // every row with a picture and for every row without one: only the widest texts of each
    // kind are measured the delegate's way.
    ensurePolished();
    const QFontMetrics metrics(font());
    QVector<int> advance(rows);
    int widest[2] = {-1, -1};
    for (int r = 0; r < rows; ++r) {
        advance[r] = metrics.horizontalAdvance(rowsModel->rows.at(r).text);
        int &w = widest[rowsModel->hasIcon(r) ? 1 : 0];
        w = std::max(w, advance[r]);
    }
    const QStyleOptionViewItem option = viewOptions();
    int width = 0;
    for (int r = 0; r < rows; ++r) {
        if (advance[r] + 4 < widest[rowsModel->hasIcon(r) ? 1 : 0])
            continue;
        const QModelIndex index = rowsModel->index(r, 0);
        width = std::max(width, itemDelegate(index)->sizeHint(option, index).width());
    }
    return width;
}

QSize CompletionList::desiredSize(int rows) const
{
    int shown = count();
    if (shown == 0 || shown > rows)
        shown = rows;
    const int height = shown * sizeHintForRow(0) + 2 * frameWidth();
    int width = widestEntry() + 2 * frameWidth();
    if (count() > shown)
        width += QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return QSize(width, height);
}

int CompletionList::textOffset() const
{
    int widest = 0;
    for (const QPixmap &p : pictures)
        widest = std::max(widest, p.width());
    return widest + frameWidth() + 3;
}

void CompletionList::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit chosen();
}

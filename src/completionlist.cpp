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

namespace {

constexpr int kLoadedRows = 1024; // rows of a refilled list the view lays out; more as it goes down

} // namespace

// The entries behind the list: their texts, and the picture of their number. The view sees the
// first of them, and more when it scrolls to the last one it has or a row below is selected: it
// lays out every row it sees at every refill (a list of the names of a large file, at every
// letter).
class CompletionModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void reset(QVector<completionwords::Entry> entries, int from, int count, const QMap<int, QPixmap> &images)
    {
        beginResetModel();
        all = std::move(entries);
        first = std::max(0, std::min(from, int(all.size())));
        rows = std::max(0, std::min(count, int(all.size()) - first));
        loaded = std::min(rows, kLoadedRows);
        if (imageKeys != images.keys()) {
            icons.clear();
            for (auto it = images.cbegin(); it != images.cend(); ++it)
                icons.insert(it.key(), QIcon(it.value()));
            imageKeys = images.keys();
        }
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : loaded;
    }

    bool canFetchMore(const QModelIndex &parent) const override
    {
        return !parent.isValid() && loaded < rows;
    }

    void fetchMore(const QModelIndex &parent) override
    {
        if (!parent.isValid())
            load(loaded * 2);
    }

    // The view sees at least `count` rows (all of them at most).
    void load(int count)
    {
        count = std::min(count, rows);
        if (count <= loaded)
            return;
        beginInsertRows(QModelIndex(), loaded, count - 1);
        loaded = count;
        endInsertRows();
    }

    // The view asks for every row's index when it lays the list out; the base class asked the
    // row and column counts for each of them (a list of the hundred thousand names of a large
    // file, at every word's first letter).
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override
    {
        return row >= 0 && row < loaded && column == 0 && !parent.isValid() ? createIndex(row, column) : QModelIndex();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= loaded)
            return QVariant();
        const completionwords::Entry &e = at(index.row());
        if (role == Qt::DisplayRole)
            return e.text;
        if (role == Qt::DecorationRole) {
            const auto it = icons.constFind(e.image);
            if (it != icons.cend())
                return *it;
        }
        return QVariant();
    }

    const completionwords::Entry &at(int row) const { return all.at(first + row); }
    const completionwords::Entry *rowData() const { return all.constData() + first; }
    bool hasIcon(int row) const { return icons.contains(at(row).image); }

    QVector<completionwords::Entry> all; // shared with the word index it came from
    int first = 0;
    int rows = 0;
    int loaded = 0; // rows the view sees
    QList<int> imageKeys;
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
    const int rows = entries.size();
    setEntries(std::move(entries), 0, rows, images);
}

void CompletionList::setEntries(QVector<completionwords::Entry> all, int first, int count,
                                const QMap<int, QPixmap> &images)
{
    pictures = images;
    rowsModel->reset(std::move(all), first, count, images);
}

QVector<completionwords::Entry> CompletionList::entries() const
{
    return rowsModel->all.mid(rowsModel->first, rowsModel->rows);
}

const completionwords::Entry *CompletionList::entryData() const
{
    return rowsModel->rowData();
}

int CompletionList::count() const
{
    return rowsModel->rows;
}

int CompletionList::selectedRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CompletionList::selectRow(int row)
{
    if (row >= rowsModel->loaded)
        rowsModel->load(std::max(row + 1, 2 * rowsModel->loaded)); // rows below it too, to scroll to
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

namespace {

constexpr int kMeasuredRows = 64;   // lists up to this long are measured the view's own way
constexpr int kMeasuredTexts = 256; // rows measured at most of a longer list
constexpr int kDelegateRows = 16;    // rows of each kind measured the delegate's way

} // namespace

int CompletionList::widestEntry() const
{
    const int rows = count();
    if (rows <= kMeasuredRows)
        return sizeHintForColumn(0);
    // A row's width is its text's width plus what its picture and margins add, the same for
    // every row with a picture and for every row without one: only the widest texts of each
    // kind are measured the delegate's way. Texts are measured once per font; of a long list
    // only its first rows, the ones it shows when it opens (reading every entry of a list of
    // a hundred thousand names cost more than the rest of the key).
    ensurePolished();
    if (widthsFont != font() || widthsFont.toString() != font().toString()) {
        widths.clear();
        widthsFont = font();
    }
    const QFontMetrics metrics(font());
    const completionwords::Entry *e = entryData();
    QVector<QPair<int, int>> measured; // (advance, row)
    for (int r = 0; r < rows && r < kMeasuredTexts; ++r) {
        auto it = widths.constFind(e[r].text);
        if (it == widths.cend())
            it = widths.insert(e[r].text, metrics.horizontalAdvance(e[r].text));
        measured.append(qMakePair(*it, r));
    }
    int widest[2] = {-1, -1};
    for (const auto &m : qAsConst(measured)) {
        int &w = widest[rowsModel->hasIcon(m.second) ? 1 : 0];
        w = std::max(w, m.first);
    }
    std::stable_sort(measured.begin(), measured.end(),
                     [](const QPair<int, int> &a, const QPair<int, int> &b) { return a.first > b.first; });
    const QStyleOptionViewItem option = viewOptions();
    int width = 0;
    int asked[2] = {0, 0};
    for (const auto &m : qAsConst(measured)) {
        const int kind = rowsModel->hasIcon(m.second) ? 1 : 0;
        if (m.first + 4 < widest[kind] || asked[kind] >= kDelegateRows)
            continue;
        ++asked[kind];
        const QModelIndex index = rowsModel->index(m.second, 0);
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

#pragma once

#include <QFont>
#include <QHash>
#include <QListView>
#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QVector>

#include "completionwords.h"

class CompletionModel;

// The editor's autocompletion list: a list window below (or above) the typed word that is made
// once and then refilled, moved and shown again for every word, instead of a new window for every
// letter. It looks as the editor library's own list did (a frameless tool-tip window over the
// editor with the entries' pictures) and never takes the keyboard: the editor keeps the focus and
// drives it. GUI thread only.
class CompletionList : public QListView
{
    Q_OBJECT
public:
    explicit CompletionList(QWidget *editor);

    // Replaces the entries; `images` gives the pictures by number. Nothing is selected.
    void setEntries(QVector<completionwords::Entry> entries, const QMap<int, QPixmap> &images);
    // The same with `count` entries of `all` from `first` (a range of a word index: not copied).
    void setEntries(QVector<completionwords::Entry> all, int first, int count, const QMap<int, QPixmap> &images);
    QVector<completionwords::Entry> entries() const; // a copy of the shown ones
    const completionwords::Entry *entryData() const; // the shown ones, count() of them
    int count() const;
    int selectedRow() const;  // the current row; -1 when none
    void selectRow(int row);  // -1 selects none; a selected row is scrolled into view
    void moveSelection(int delta); // by rows, kept inside the list

    // The size the list asks for with at most `rows` rows visible: as wide as its widest entry
    // (and a scroll bar when more rows exist), as high as the rows shown.
    QSize desiredSize(int rows) const;
    // How far the start of an entry's text lies from the list's left edge.
    int textOffset() const;

signals:
    void chosen(); // a double click accepts the selected entry

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int widestEntry() const;

    CompletionModel *rowsModel;
    QMap<int, QPixmap> pictures;
    // Text widths already measured, for the font they were measured with.
    mutable QFont widthsFont;
    mutable QHash<QString, int> widths;
};

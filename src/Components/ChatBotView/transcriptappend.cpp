#include "transcriptappend.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPair>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QVector>

namespace transcript {

namespace {

// Block properties of a flattened table: which box a paragraph belongs to, its colour and padding.
constexpr int kBoxId = QTextFormat::UserProperty + 0x7a1;
constexpr int kBoxColor = kBoxId + 1;
constexpr int kBoxPadding = kBoxId + 2;

// A paragraph appended while the view was hidden: the balloon whose width and side wait for its
// first show. Laying a balloon out shapes its text, which loads its fonts (the welcome's emoji and
// italics) into a panel that may stay folded for the whole session.
constexpr int kPendingPlace = kBoxId + 3;

int g_nextBox = 1;
int g_nextPending = 1;

// The paragraphs of a balloon's own document that the transcript takes, in order: the empty ones
// that only hold a table's place go; the one after the last table stays, so that what is
// appended next takes its format, not a box's.
QList<QTextBlock> takenBlocks(const QTextDocument &scratch)
{
    QList<QTextBlock> blocks;
    for (QTextBlock block = scratch.begin(); block.isValid(); block = block.next()) {
        if (block.length() > 1)
            blocks.append(block);
    }
    const QTextBlock last = scratch.lastBlock();
    if (blocks.isEmpty() || blocks.last() != last)
        blocks.append(last);
    return blocks;
}

// Left and right margins that give each taken paragraph the place and width it has in its table,
// laid out at the transcript's width. The width is taken as if the scroll bar were on show
// already, so that no paragraph overflows once it is.
QVector<QPair<qreal, qreal>> placesIn(QTextDocument &scratch, const QList<QTextBlock> &blocks, QTextBrowser *view)
{
    QTextDocument *doc = view->document();
    qreal width = doc->textWidth() > 0 ? doc->textWidth() : view->viewport()->width();
    if (!view->verticalScrollBar()->isVisible())
        width -= view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
    scratch.setTextWidth(width);
    QAbstractTextDocumentLayout *layout = scratch.documentLayout();
    const qreal left = doc->documentMargin();
    const qreal right = width - doc->documentMargin();
    QVector<QPair<qreal, qreal>> places;
    places.reserve(blocks.size());
    for (const QTextBlock &block : blocks) {
        const QRectF placed = layout->blockBoundingRect(block);
        places.append({qMax<qreal>(0, placed.left() - left), qMax<qreal>(0, right - placed.right())});
    }
    return places;
}

// The balloons appended while the view was hidden, placed when it is first shown.
class PendingPlaces : public QObject
{
public:
    explicit PendingPlaces(QTextBrowser *view) : QObject(view), m_view(view)
    {
        // Found by this name: the class has no meta-object of its own for findChild to tell it by.
        setObjectName(QStringLiteral("transcriptPendingPlaces"));
        view->installEventFilter(this);
    }

    void add(int id, const QString &html) { m_html.insert(id, html); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_view && event->type() == QEvent::Show && !m_html.isEmpty())
            place();
        return false;
    }

private:
    void place()
    {
        QHash<int, QList<QTextBlock>> waiting;
        QTextDocument *doc = m_view->document();
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            const int id = block.blockFormat().intProperty(kPendingPlace);
            if (id != 0)
                waiting[id].append(block);
        }
        QScrollBar *bar = m_view->verticalScrollBar();
        const bool atBottom = bar->value() >= bar->maximum();
        QTextCursor cursor(doc);
        cursor.beginEditBlock();
        for (auto it = m_html.cbegin(); it != m_html.cend(); ++it) {
            const QList<QTextBlock> shown = waiting.value(it.key());
            QTextDocument scratch;
            scratch.setDefaultFont(doc->defaultFont());
            scratch.setDocumentMargin(doc->documentMargin());
            scratch.setHtml(it.value());
            const QList<QTextBlock> taken = takenBlocks(scratch);
            // Fewer: the transcript was emptied since. More: a plain paragraph appended after the
            // balloon took its last paragraph's format, and keeps that paragraph's place.
            const bool whole = shown.size() >= taken.size();
            const QVector<QPair<qreal, qreal>> places = whole ? placesIn(scratch, taken, m_view)
                                                              : QVector<QPair<qreal, qreal>>();
            for (int i = 0; i < shown.size(); ++i) {
                QTextBlockFormat format = shown.at(i).blockFormat();
                if (whole) {
                    const QPair<qreal, qreal> &place = places.at(qMin(i, places.size() - 1));
                    format.setLeftMargin(place.first);
                    format.setRightMargin(place.second);
                }
                format.clearProperty(kPendingPlace);
                QTextCursor at(shown.at(i));
                at.setBlockFormat(format);
            }
        }
        cursor.endEditBlock();
        m_html.clear();
        if (atBottom)
            bar->setValue(bar->maximum());
    }

    QTextBrowser *m_view;
    QHash<int, QString> m_html;
};

// The innermost table around `block` that has a colour, or none.
QTextTable *colouredTable(const QTextBlock &block, QBrush *brush)
{
    QTextCursor at(block);
    for (QTextFrame *frame = at.currentFrame(); frame && frame->parentFrame(); frame = frame->parentFrame()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        const QTextTableCell cell = table->cellAt(block.position());
        const QBrush cellBrush = cell.isValid() ? cell.format().background() : QBrush();
        const QBrush b = cellBrush.style() != Qt::NoBrush ? cellBrush : table->format().background();
        if (b.style() != Qt::NoBrush) {
            *brush = b;
            return table;
        }
    }
    return nullptr;
}

class BalloonPainter : public QObject
{
public:
    explicit BalloonPainter(QTextBrowser *view) : QObject(view), m_view(view) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == m_view->viewport())
            paint();
        return false; // the view paints its text over the boxes
    }

private:
    void paint()
    {
        QTextDocument *doc = m_view->document();
        QAbstractTextDocumentLayout *layout = doc->documentLayout();
        const QPointF offset(m_view->horizontalScrollBar()->value(), m_view->verticalScrollBar()->value());
        const QRectF shown(offset, QSizeF(m_view->viewport()->size()));
        // From the first paragraph on show, back to the start of its box.
        QTextBlock block = m_view->cursorForPosition(QPoint(0, 0)).block();
        const auto boxOf = [](const QTextBlock &b) { return b.blockFormat().intProperty(kBoxId); };
        while (block.isValid() && boxOf(block) != 0 && block.previous().isValid()
               && boxOf(block.previous()) == boxOf(block))
            block = block.previous();
        QPainter painter(m_view->viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.translate(-offset);
        while (block.isValid()) {
            const QRectF first = layout->blockBoundingRect(block);
            if (first.top() > shown.bottom())
                break;
            const int box = boxOf(block);
            if (box == 0) {
                block = block.next();
                continue;
            }
            const QTextBlockFormat format = block.blockFormat();
            QRectF area;
            for (; block.isValid() && boxOf(block) == box; block = block.next()) {
                // The lines' rectangles: the paragraph's width between its margins.
                layout->blockBoundingRect(block); // lays the paragraph out when it is not yet
                const QTextLayout *lines = block.layout();
                for (int n = 0; lines && n < lines->lineCount(); ++n) {
                    const QTextLine line = lines->lineAt(n);
                    const QRectF r(lines->position() + QPointF(line.x(), line.y()), QSizeF(line.width(), line.height()));
                    area = area.isNull() ? r : area.united(r);
                }
            }
            if (area.isNull())
                continue;
            const qreal pad = format.doubleProperty(kBoxPadding);
            area.adjust(-pad, -pad, pad, pad);
            painter.setBrush(format.property(kBoxColor).value<QBrush>());
            painter.drawRect(area);
        }
    }

    QTextBrowser *m_view;
};

} // namespace

void installBalloons(QTextBrowser *view)
{
    view->viewport()->installEventFilter(new BalloonPainter(view));
    new PendingPlaces(view);
}

void append(QTextBrowser *view, const QString &text)
{
    if (!Qt::mightBeRichText(text)) {
        view->append(text);
        return;
    }
    QTextDocument *doc = view->document();
    QTextDocument scratch;
    scratch.setDefaultFont(doc->defaultFont());
    scratch.setDocumentMargin(doc->documentMargin());
    scratch.setHtml(text);
    if (scratch.rootFrame()->childFrames().isEmpty()) {
        view->append(text);
        return;
    }
    const QList<QTextBlock> blocks = takenBlocks(scratch);
    // Laid out at the transcript's width, the tables show where each paragraph goes; a hidden
    // view's balloons are laid out when it is shown.
    auto *pending = view->findChild<PendingPlaces *>(QStringLiteral("transcriptPendingPlaces"),
                                                     Qt::FindDirectChildrenOnly);
    const int pendingId = pending && !view->isVisible() ? g_nextPending++ : 0;
    const QVector<QPair<qreal, qreal>> places = pendingId ? QVector<QPair<qreal, qreal>>()
                                                          : placesIn(scratch, blocks, view);

    QScrollBar *bar = view->verticalScrollBar();
    const bool atBottom = bar->value() >= bar->maximum();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    bool first = doc->isEmpty();
    QTextTable *openTable = nullptr;
    int box = 0;
    for (int i = 0; i < blocks.size(); ++i) {
        const QTextBlock &block = blocks.at(i);
        QTextBlockFormat format = block.blockFormat();
        // The place and width the paragraph had in its table.
        if (pendingId) {
            format.setProperty(kPendingPlace, pendingId);
        } else {
            format.setLeftMargin(places.at(i).first);
            format.setRightMargin(places.at(i).second);
        }
        QBrush brush;
        QTextTable *table = colouredTable(block, &brush);
        if (table) {
            if (table != openTable)
                box = g_nextBox++;
            const QTextTableFormat tf = table->format();
            const qreal pad = tf.cellPadding() + tf.border();
            format.setProperty(kBoxId, box);
            format.setProperty(kBoxColor, brush);
            format.setProperty(kBoxPadding, pad);
            // Room for the padding above the box's first and below its last paragraph.
            const bool opens = table != openTable;
            const bool closes = i + 1 == blocks.size() || colouredTable(blocks.at(i + 1), &brush) != table;
            if (opens)
                format.setTopMargin(format.topMargin() + pad);
            if (closes)
                format.setBottomMargin(format.bottomMargin() + pad);
        }
        openTable = table;
        const QTextCharFormat blockChars = block.charFormat();
        if (first) {
            cursor.setBlockFormat(format);
            cursor.setBlockCharFormat(blockChars);
            first = false;
        } else {
            cursor.insertBlock(format, blockChars);
        }
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat chars = fragment.charFormat();
            if (chars.isImageFormat()) {
                for (int n = 0; n < fragment.length(); ++n)
                    cursor.insertImage(chars.toImageFormat());
            } else {
                cursor.insertText(fragment.text(), chars);
            }
        }
    }
    cursor.endEditBlock();
    if (pendingId)
        pending->add(pendingId, text);
    if (atBottom)
        bar->setValue(bar->maximum());
}

} // namespace transcript

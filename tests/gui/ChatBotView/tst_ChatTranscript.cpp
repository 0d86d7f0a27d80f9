// The transcript of a long conversation: every balloon's text, order, colour, side and links
// survive the tables being flattened into paragraphs.
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>

#include "chatpanelfixture.h"

// Drives a real chat panel through its input and then reads the QTextDocument behind it, checking
// text by order and balloons by geometry and pixel colour. Each test builds its own PanelFixture,
// so no transcript carries over from one to the next. The usual path is send, find the paragraph
// by its text, scroll it into view, then measure or click it. Measuring moves the scroll bar, so a
// rectangle holds only until the next one is asked for. Tests that grab or click first wait until
// the window is exposed.
class tst_ChatTranscript : public QObject
{
    Q_OBJECT
private slots:
    void longConversationKeepsEveryBalloon();
    void balloonsKeepTheirColourAndSide();
    void clickOnAFlattenedLinkOpensItsPage();
    void balloonsAppendedWhileHiddenArePlacedWhenShown();
};

namespace {

// Returns the first match from the top, so the text must be unique. The messages end in "x" for
// this reason: "ali1x" is not found inside "ali10x", while "ali1" would be.
QTextBlock blockWith(QTextBrowser *view, const QString &text)
{
    for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next()) {
        if (b.text().contains(text))
            return b;
    }
    // A default QTextBlock is invalid; callers test isValid() before measuring it.
    return {};
}

// The rectangle of the block's lines in viewport coordinates, the block scrolled to the top.
QRect shownRect(QTextBrowser *view, const QTextBlock &block)
{
    // Asking for the bounding rectangle also makes the layout reach this block, so its lines exist
    // when they are read below.
    const QRectF whole = view->document()->documentLayout()->blockBoundingRect(block);
    // The 20 pixels left above the block keep its upper padding on screen for the colour probes.
    // The scroll bar clamps the value, so a block near either end of the transcript may land
    // elsewhere.
    view->verticalScrollBar()->setValue(int(whole.top()) - 20);
    QRectF r;
    const QTextLayout *layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        // The width is the one the layout gave the line, not that of its glyphs, so the result
        // shows the room the block's margins leave.
        r |= QRectF(layout->position() + QPointF(line.x(), line.y()), QSizeF(line.width(), line.height()));
    }
    // Document to viewport coordinates, using the scroll values read back after clamping rather
    // than the ones requested.
    r.translate(-view->horizontalScrollBar()->value(), -view->verticalScrollBar()->value());
    return r.toAlignedRect();
}

} // namespace

void tst_ChatTranscript::longConversationKeepsEveryBalloon()
{
    PanelFixture f;
    f.window.show();
    for (int i = 0; i < 150; ++i)
        f.send(QStringLiteral("adım ali%1x").arg(i));
    QTextBrowser *view = f.panel->textEdit_message;
    // No frame is left in the transcript: that is what keeps an answer's cost flat.
    QVERIFY(view->document()->rootFrame()->childFrames().isEmpty());
    const QString plain = f.plain();
    int at = plain.indexOf(QStringLiteral("Hoş geldin!"));
    QVERIFY(at >= 0);
    for (int i = 0; i < 150; ++i) {
        const QString question = QStringLiteral("adım ali%1x").arg(i);
        const QString answer = QStringLiteral("Memnun oldum ali%1x").arg(i);
        // Each search starts at the previous hit, so a balloon out of order is missed. A miss
        // gives -1, which fails the comparison because the start is never negative.
        const int q = plain.indexOf(question, at);
        QVERIFY2(q > at, qPrintable(question));
        const int a = plain.indexOf(answer, q);
        QVERIFY2(a > q, qPrintable(answer));
        at = a;
    }
    // One greeting and 150 answers carry the name: 151. The time is also on the 150 questions: 1 +
    // 150 + 150 = 301.
    QCOMPARE(plain.count(QStringLiteral("Talvo")), 151);
    QCOMPARE(plain.count(QStringLiteral("09:05")), 301);
    // Still scrolled to the last answer.
    QCOMPARE(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
    // Without something to scroll, value and maximum would both be 0 and the comparison above
    // would prove nothing.
    QVERIFY(view->verticalScrollBar()->maximum() > 0);
    // The whole conversation can be selected and copied as text.
    view->selectAll();
    QVERIFY(view->textCursor().selectedText().contains(QStringLiteral("Memnun oldum ali0x")));
}

void tst_ChatTranscript::balloonsKeepTheirColourAndSide()
{
    PanelFixture f;
    f.window.show();
    for (int i = 0; i < 40; ++i)
        f.send(QStringLiteral("adım ali%1x").arg(i));
    QTextBrowser *view = f.panel->textEdit_message;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // The oldest and the newest exchange.
    for (const int i : {0, 39}) {
        const QTextBlock user = blockWith(view, QStringLiteral("adım ali%1x").arg(i));
        const QTextBlock robot = blockWith(view, QStringLiteral("Memnun oldum ali%1x").arg(i));
        QVERIFY(user.isValid() && robot.isValid());
        const QRect u = shownRect(view, user);
        const QImage userShot = view->viewport()->grab().toImage();
        // This scrolls the view again, so the learner's shot has to be taken before it; u matches
        // only userShot.
        const QRect r = shownRect(view, robot);
        const QImage robotShot = view->viewport()->grab().toImage();
        // The learner's balloon on the right, the assistant's on the left, each as wide as its text.
        const int width = view->viewport()->width();
        // With a viewport 300 wide, the learner's text must start beyond 100, and the assistant's
        // must start before 50 and end before 260.
        QVERIFY2(u.left() > width / 3, qPrintable(QString::number(u.left())));
        QVERIFY(r.left() < width / 6);
        QVERIFY(r.right() < width - 40);
        // Their colours fill the padding around the text.
        QCOMPARE(userShot.pixelColor(u.left() - 4, u.center().y()), QColor(QStringLiteral("#ddf4ff")));
        QCOMPARE(robotShot.pixelColor(r.right() + 4, r.center().y()), QColor(QStringLiteral("#f6f8fa")));
        QCOMPARE(robotShot.pixelColor(r.left() + 2, r.top() - 4), QColor(QStringLiteral("#f6f8fa")));
        // Outside a balloon the transcript's own background.
        QVERIFY(userShot.pixelColor(2, u.center().y()) != QColor(QStringLiteral("#ddf4ff")));
    }
    // The sender's name keeps its colour and weight.
    const QTextBlock robot = blockWith(view, QStringLiteral("Memnun oldum ali0x"));
    // Name and answer share one paragraph; the name is its first fragment because its format
    // differs from what follows.
    const QTextCharFormat name = robot.begin().fragment().charFormat();
    QCOMPARE(robot.begin().fragment().text(), QStringLiteral("Talvo"));
    QCOMPARE(name.foreground().color(), QColor(QStringLiteral("#0969da")));
    QVERIFY(name.fontWeight() >= QFont::Bold);
}

void tst_ChatTranscript::clickOnAFlattenedLinkOpensItsPage()
{
    PanelFixture f;
    f.window.show();
    for (int i = 0; i < 30; ++i)
        f.send(QStringLiteral("adım ali%1x").arg(i));
    f.send(QStringLiteral("yazdırma"));
    QTextBrowser *view = f.panel->textEdit_message;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QTextBlock block = blockWith(view, QStringLiteral("print sayfası"));
    QVERIFY(block.isValid());
    int linkAt = -1;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        // Two characters into the fragment, so the click lands inside the link and not on its
        // edge.
        if (it.fragment().charFormat().anchorHref() == QLatin1String("print.html%23yazdir"))
            linkAt = it.fragment().position() + 2;
    }
    QVERIFY(linkAt >= 0);
    QTextCursor c(view->document());
    c.setPosition(linkAt);
    view->setTextCursor(c);
    view->ensureCursorVisible();
    // Taken after the scrolling, since cursorRect is in viewport coordinates, the ones mouseClick
    // expects.
    const QRect place = view->cursorRect(c);
    QSignalSpy clicked(view, &QTextBrowser::anchorClicked);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().first().toUrl(), QUrl(QStringLiteral("print.html%23yazdir")));
    QCOMPARE(f.recorder.helpPages.size(), 1);
    // The signal carries the link with its escaped "#", yet the page opened is named print.html
    // alone: the anchor does not end up in the file name.
    QCOMPARE(f.recorder.helpPages.first().fileName(), QStringLiteral("print.html"));
}

// The panel is built, and greets, while folded: the balloons it holds then take their side and
// width when it is first shown. A transcript emptied before that leaves nothing to place.
void tst_ChatTranscript::balloonsAppendedWhileHiddenArePlacedWhenShown()
{
    // The first round keeps what was written while hidden; the second clears it and sends a new
    // message once shown.
    for (const bool emptied : {false, true}) {
        PanelFixture f;
        QTextBrowser *view = f.panel->textEdit_message;
        QVERIFY(!view->isVisible());
        f.send(QStringLiteral("adım ali1x"));
        QVERIFY(f.plain().contains(QStringLiteral("Memnun oldum ali1x")));
        if (emptied)
            view->clear();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        if (emptied)
            f.send(QStringLiteral("adım ali2x"));
        // In the emptied round "ali1x" and the greeting are gone, so only the exchange with
        // "ali2x" can be measured.
        const QString n = emptied ? QStringLiteral("2") : QStringLiteral("1");
        const int width = view->viewport()->width();
        QStringList robots{QStringLiteral("Memnun oldum ali") + n + QLatin1Char('x')};
        if (!emptied)
            robots << QStringLiteral("Hoş geldin!");
        for (const QString &text : qAsConst(robots)) {
            const QTextBlock robot = blockWith(view, text);
            QVERIFY2(robot.isValid(), qPrintable(text));
            const QRect r = shownRect(view, robot);
            QVERIFY2(r.left() < width / 6 && r.right() < width - 40,
                     qPrintable(QStringLiteral("%1: %2..%3 of %4").arg(text).arg(r.left()).arg(r.right()).arg(width)));
        }
        const QTextBlock user = blockWith(view, QStringLiteral("adım ali") + n + QLatin1Char('x'));
        QVERIFY(user.isValid());
        QVERIFY(shownRect(view, user).left() > width / 3);
    }
}

CHATPANEL_TEST_MAIN(tst_ChatTranscript)
#include "tst_ChatTranscript.moc"

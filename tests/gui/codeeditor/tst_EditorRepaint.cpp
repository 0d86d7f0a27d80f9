// The editor repaints only part of its view for a key, and part of that part at a time: what
// is on the screen after the key must be what a full repaint of the view shows.

#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>

#include <functional>

#include "editorfixture.h"

namespace {

const QString kProgram = QStringLiteral(
    "class Sinif:\n"
    "    def hesapla(self, değer):\n"
    "        toplam = 0\n"
    "        for i in range(len(değer)):\n"
    "            toplam += int(değer[i])\n"
    "        return toplam\n"
    "\n"
    "def yaz():\n"
    "    print(\"Sonuç\")\n"
    "\n"
    "\n"
    "yaz()\n");

// Keys as text; {BS} is Backspace, {Del} Delete, {Ret} Return.
void press(QWidget *w, const QString &keys)
{
    for (int i = 0; i < keys.size(); ++i) {
        if (keys.at(i) == QLatin1Char('{')) {
            const int end = keys.indexOf(QLatin1Char('}'), i);
            const QString name = keys.mid(i + 1, end - i - 1);
            const Qt::Key key = name == QLatin1String("BS") ? Qt::Key_Backspace
                                : name == QLatin1String("Del") ? Qt::Key_Delete : Qt::Key_Return;
            QTest::keyClick(w, key);
            i = end;
        } else {
            typeChar(w, keys.at(i));
        }
    }
}

// An editor that records what it hands the editor library to paint: the region of the
// innermost of its paint calls (a call that leaves part of its region out makes a nested one).
class PaintRecordingEditor : public CodeEditor
{
public:
    using CodeEditor::CodeEditor;
    QRegion painted;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        ++depth;
        current = e->region();
        CodeEditor::paintEvent(e);
        if (--depth == 0)
            painted += current;
    }

private:
    int depth = 0;
    QRegion current;
};

} // namespace

// Counts the paints of the widget it watches.
class PaintCount : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// What the widgets it watches paint, in the coordinates of `base`, and how often they are asked
// for a new layout.
class PaintRegions : public QObject
{
public:
    explicit PaintRegions(QWidget *base)
        : base(base)
    {
    }
    void watch(QWidget *w) { w->installEventFilter(this); }
    QWidget *base;
    QRegion painted;
    int layoutRequests = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = static_cast<QWidget *>(o);
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(e)->region().translated(w->mapTo(base->window(), QPoint())
                                                                          - base->mapTo(base->window(), QPoint()));
        else if (e->type() == QEvent::LayoutRequest)
            ++layoutRequests;
        return false;
    }
};

class tst_EditorRepaint : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHome> m_home;

private slots:
    void init()
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(writeSettings());
    }
    void cleanup() { m_home.reset(); }

    // The first key after a save takes the text away from its saved state and puts the unsaved
    // mark on its tab. The editor repaints the edited line for it, not its whole view.
    // A blank or Backspace in a line's indentation changes its fold level, and the editor library
    // asks for the whole margin below it; the editor repaints the line and the margin of the lines
    // whose fold marks changed, not the margin down to the bottom of the view.
    void indentationKeyRepaintsItsLine_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("rows"); // at most this many lines' height repainted
        QTest::newRow("a blank") << 4 << 12 << " " << 6;
        QTest::newRow("Backspace") << 4 << 12 << "{BS}" << 6;
        QTest::newRow("a letter") << 4 << 12 << "x" << 1;
        QTest::newRow("a block's body unindented") << 1 << 4 << "{BS}" << 8;
        // The caret put beside a bracket with its partner, and taken away from one: the two lines of
        // the key and the marks at most, not the whole view.
        QTest::newRow("a call closed") << 2 << 18 << "+f(x)" << 2;
        QTest::newRow("a blank after a closed call") << 8 << 18 << " " << 2;
        QTest::newRow("a bracket opened without its partner") << 8 << 18 << " (" << 2;
    }

    void indentationKeyRepaintsItsLine()
    {
        QFETCH(int, line);
        QFETCH(int, index);
        QFETCH(QString, keys);
        QFETCH(int, rows);
        WindowFixture f;
        f.window.resize(900, 700);
        QString text;
        for (int i = 0; i < 20; ++i)
            text += kProgram;
        auto *editor = new PaintRecordingEditor(&f.window);
        editor->setText(text);
        f.tabs->newTab(editor);
        f.tabs->setCurrentIndex(f.tabs->count() - 1);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        editor->SendScintilla(QsciScintillaBase::SCI_SETCARETPERIOD, 0UL);
        editor->setFocus();
        editor->setCursorPosition(line, index);
        QTRY_VERIFY(editor->viewport()->height() > 200);
        const int lineHeight = int(editor->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
        QTest::qWait(100);
        editor->painted = QRegion();
        press(editor, keys);
        QTRY_VERIFY(!editor->painted.isEmpty());
        QTest::qWait(100);
        if (editor->isListActive())
            editor->cancelList();
        int height = 0;
        for (const QRect &r : editor->painted)
            height += r.height();
        QVERIFY2(height <= rows * lineHeight, qPrintable(QStringLiteral("%1 px of %2 repainted (a line is %3)")
                                                            .arg(height).arg(editor->viewport()->height()).arg(lineHeight)));
    }

    // The first key after a save puts the unsaved mark on the tab: the tab row is repainted, the
    // editor's scroll bar beside the view is not (as for a key that leaves the mark as it is).
    void unsavedMarkLeavesTheScrollBar_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("a blank after a save") << true;
        QTest::newRow("a blank in a changed text") << false;
    }

    void unsavedMarkLeavesTheScrollBar()
    {
        QFETCH(bool, saved);
        WindowFixture f;
        f.window.resize(900, 700);
        QString text;
        for (int i = 0; i < 20; ++i)
            text += kProgram;
        auto *editor = new PaintRecordingEditor(&f.window);
        editor->setFile(QStringLiteral("/tmp/kayitli.py"), documentio::DiskState());
        editor->setText(text);
        f.tabs->newTab(editor);
        f.tabs->setCurrentIndex(f.tabs->count() - 1);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        editor->SendScintilla(QsciScintillaBase::SCI_SETCARETPERIOD, 0UL);
        editor->setFocus();
        editor->setCursorPosition(2, 18);
        press(editor, QStringLiteral("x"));
        if (saved) {
            editor->setModified(false); // as a save leaves the text and its tab
            QTRY_COMPARE(f.tabs->tabText(f.tabs->indexOf(editor)), QStringLiteral("kayitli.py"));
        }
        QScrollBar *bar = editor->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        QTest::qWait(100);
        PaintCount scrollBarPaints;
        bar->installEventFilter(&scrollBarPaints);
        editor->painted = QRegion();
        press(editor, QStringLiteral(" "));
        QTRY_VERIFY(!editor->painted.isEmpty());
        QTRY_COMPARE(f.tabs->tabText(f.tabs->indexOf(editor)), QStringLiteral("kayitli.py*"));
        QTest::qWait(100);
        QCOMPARE(scrollBarPaints.count, 0);
        // The mark is shown whole: the tab bar is as wide as its tabs ask.
        QVERIFY(f.tabs->tabBar()->width() >= f.tabs->tabBar()->sizeHint().width());
    }

    // Putting the unsaved mark on a tab and taking it off repaint that tab alone: every tab keeps
    // its place (a tab has room for its mark), nothing behind the tab row is painted beyond the
    // tab, the window is asked for no new layout, and the screen shows what a full repaint shows.
    // A new name that moves the tabs repaints the row, as it must.
    void unsavedMarkRepaintsItsTab()
    {
        WindowFixture f;
        f.window.resize(900, 700);
        f.addEditor(kProgram, QStringLiteral("/tmp/birinci.py"));
        CodeEditor *editor = f.addEditor(kProgram, QStringLiteral("/tmp/kayitli.py"));
        f.addEditor(kProgram, QStringLiteral("/tmp/sonuncu.py"));
        f.tabs->setCurrentWidget(editor);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        editor->SendScintilla(QsciScintillaBase::SCI_SETCARETPERIOD, 0UL);
        editor->setFocus();
        editor->setCursorPosition(2, 18);
        QTabBar *bar = f.tabs->tabBar();
        const int at = f.tabs->indexOf(editor);
        QCOMPARE(f.tabs->tabText(at), QStringLiteral("kayitli.py"));
        QTRY_VERIFY(bar->isVisible() && bar->tabRect(at).width() > 0);
        QTest::qWait(100);
        const auto rects = [bar] {
            QVector<QRect> all;
            for (int i = 0; i < bar->count(); ++i)
                all << bar->tabRect(i);
            return all;
        };
        const QVector<QRect> places = rects();
        const auto row = [&] { return f.window.grab(QRect(bar->mapTo(&f.window, QPoint()), bar->size())).toImage(); };
        PaintRegions seen(bar), above(bar); // the tab row, and what holds the tab set
        seen.watch(bar);
        seen.watch(f.tabs);
        for (QWidget *w = f.tabs->parentWidget(); w; w = w->parentWidget())
            above.watch(w);
        const QList<std::function<void()>> steps = {[&] { press(editor, QStringLiteral(" ")); }, [&] { editor->undo(); }};
        const QStringList texts{QStringLiteral("kayitli.py*"), QStringLiteral("kayitli.py")};
        for (int step = 0; step < steps.size(); ++step) {
            seen.painted = above.painted = QRegion();
            above.layoutRequests = 0;
            steps[step]();
            QTRY_COMPARE(f.tabs->tabText(at), texts[step]);
            QTRY_VERIFY(!seen.painted.isEmpty());
            QTest::qWait(100);
            QCOMPARE(rects(), places);
            const QRegion beside = (seen.painted + above.painted) - bar->tabRect(at);
            QVERIFY2(beside.isEmpty(), qPrintable(QStringLiteral("step %1 painted beside the tab: %2 x %3 px")
                                                      .arg(step).arg(beside.boundingRect().width()).arg(beside.boundingRect().height())));
            QCOMPARE(above.layoutRequests, 0);
            const QImage shown = row();
            bar->repaint();
            QCOMPARE(shown, row());
        }
        f.tabs->setTabText(at, QStringLiteral("çok daha uzun bir ad.py"));
        QTRY_VERIFY(bar->tabRect(at + 1) != places[at + 1]);
        QTest::qWait(100);
        const QImage shown = row();
        bar->repaint();
        QCOMPARE(shown, row());
    }

    void screenShowsTheWholeRepaint_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("keys");
        QTest::newRow("a letter on a blank line") << 6 << 0 << "x";
        QTest::newRow("letters into the indentation") << 4 << 8 << "ab";
        QTest::newRow("Backspace in the indentation") << 4 << 12 << "{BS}{BS}{BS}{BS}";
        QTest::newRow("a block opened") << 9 << 0 << "if x:";
        QTest::newRow("a block line removed") << 8 << 0 << "{Del}{Del}{Del}{Del}";
        QTest::newRow("a string opened") << 2 << 17 << "\"";
        QTest::newRow("a string over lines") << 6 << 0 << "\"\"\"";
        QTest::newRow("a comment") << 1 << 4 << "# ";
        QTest::newRow("a new line") << 2 << 18 << "{Ret}y = 1";
        QTest::newRow("at the end of the text") << 36 << 0 << "if x:{Ret}\"\"\"";
        QTest::newRow("on the last line shown") << 11 << 5 << "\"\"\"";
    }

    void screenShowsTheWholeRepaint()
    {
        QFETCH(int, line);
        QFETCH(int, index);
        QFETCH(QString, keys);
        QWidget window;
        auto *editor = new CodeEditor(&window);
        editor->setGeometry(0, 0, 560, 360);
        window.resize(560, 360);
        editor->setText(kProgram + kProgram + kProgram); // longer than the view
        // Nothing changes between two shots but what the keys change: no blinking caret, and a
        // sideways scroll bar from the start (it comes on a timer once a wider line is painted).
        editor->SendScintilla(QsciScintillaBase::SCI_SETCARETPERIOD, 0UL);
        editor->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 0UL);
        editor->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 2000UL);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        editor->setFocus();
        editor->setCursorPosition(line, index);
        QCoreApplication::processEvents();
        QScreen *screen = window.screen();
        const auto shot = [&] {
            QCoreApplication::processEvents();
            QTest::qWait(20);
            QCoreApplication::processEvents();
            return screen->grabWindow(window.winId()).toImage();
        };
        shot();
        for (int i = 0; i < keys.size(); ++i) {
            int end = i;
            if (keys.at(i) == QLatin1Char('{'))
                end = keys.indexOf(QLatin1Char('}'), i);
            press(editor, keys.mid(i, end - i + 1));
            i = end;
            if (editor->isListActive())
                editor->cancelList();
            const QImage afterKey = shot();
            editor->viewport()->repaint();
            const QImage whole = shot();
            QVERIFY2(!afterKey.isNull() && afterKey == whole,
                     qPrintable(QStringLiteral("the screen after key %1 differs from a full repaint").arg(i)));
        }
        // What was below the view, scrolled into it.
        editor->SendScintilla(QsciScintillaBase::SCI_LINESCROLL, 0UL, 20L);
        const QImage scrolled = shot();
        editor->viewport()->repaint();
        QVERIFY2(scrolled == shot(), "the text scrolled into view differs from a full repaint");
    }
};

QTEST_MAIN(tst_EditorRepaint)
#include "tst_EditorRepaint.moc"

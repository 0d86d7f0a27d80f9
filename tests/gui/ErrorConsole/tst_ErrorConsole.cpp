/*
 * Drives real ErrorConsole widgets with hand-built diagnostic lists and QsciScintilla editors,
 * then reads back table cells, recorded sound paths and indicator values. Most tests share one
 * fixture: a home folder with standard settings written once, and a new console before each run
 * whose playSound only records the path. Lists are shared pointers, so a test can check that the
 * console keeps the same object and can change a record after handing it over. The last two tests
 * build their own panel inside a splitter and reach it through a writeLog controller, which covers
 * line tracking, closing the pane and the order of messages.
 */
#include <QtTest>

#include <QHeaderView>
#include <QLineEdit>
#include <QSplitter>
#include <QTableWidget>

#include <Qsci/qsciscintilla.h>

#include <memory>

#include "SyntaxCheck.h"
#include "configuration.h"
#include "diagnosticshost.h"
#include "errorconsole.h"
#include "testhome.h"

namespace {
// Lines are zero-based, as in the editor. The columns are fixed at 7 and 12 on purpose-built short
// lines, so a mark that starts at index 0 shows that the console marks whole lines and does not
// use these columns.
Diagnostic record(const QString &severity, const QString &file, int sl, int el, const QString &message = QStringLiteral("m"))
{
    Diagnostic d;
    d.severity = severity;
    d.file = file;
    d.message = message;
    d.start = {sl, 7};
    d.end = {el, 12};
    return d;
}

// Returns the records behind a shared pointer. The caller's copy and the console's message then
// point at one vector, which the identity checks and the later edits of a record depend on.
DiagnosticList list(std::initializer_list<Diagnostic> items)
{
    return std::make_shared<DiagnosticVector>(items);
}

// Indicator 1 at a document position (the byte offset of (line, index)).
bool marked(QsciScintilla *e, int line, int index, int indicator = 1)
{
    const long pos = e->positionFromLineIndex(line, index);
    return e->SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, indicator, pos) != 0;
}
}

class tst_ErrorConsole : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order declared, apart from the special names: initTestCase
    // once first, cleanupTestCase once last, init before every test function and every data row.
    // rows_data feeds rows.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void construction();
    void rows_data();
    void rows();
    void addReplacesAndSounds();
    void clearKeepsMessage();
    void hugeMessageStaysResponsive();
    void messageWrapsOnceShownWide();
    void markSpan();
    void markMovesWithRowAndClears();
    void negativeLinesMarkNothing();
    void vanishedEditor();
    void closeButtonIcons();
    void controllerOverPanel();
    void checkerFailureBoxAfterThePass();

private:
    // Declared before the console, so it is also destroyed after it if cleanupTestCase does not
    // run.
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<ErrorConsole> m_console;
    QStringList m_sounds;
};

void tst_ErrorConsole::initTestCase()
{
    // QVERIFY returns from the function on failure, so the settings are not written unless the
    // home folder is valid.
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    Configuration::writeFile(Configuration().setStandard());
}

void tst_ErrorConsole::cleanupTestCase()
{
    m_console.reset();
    m_home.reset();
}

void tst_ErrorConsole::init()
{
    // The assignment destroys the previous test's console, so rows, message and editor pointer
    // never carry over from one test or data row to the next.
    m_console = std::make_unique<ErrorConsole>();
    m_sounds.clear();
    // Replaces playback with a recorder. The tests can then count sounds and compare paths without
    // an audio device.
    m_console->playSound = [this](const QString &path) { m_sounds << path; };
}

void tst_ErrorConsole::construction()
{
    QTableWidget *t = m_console->tableWidget;
    QCOMPARE(t->columnCount(), 4);
    QCOMPARE(t->horizontalHeaderItem(1)->text(), QStringLiteral("Hata Mesajı"));
    QCOMPARE(t->horizontalHeaderItem(2)->text(), QStringLiteral("Dosya"));
    QCOMPARE(t->horizontalHeaderItem(3)->text(), QStringLiteral("Satır"));
    QCOMPARE(t->horizontalHeaderItem(0)->text(), QString());
    QVERIFY(t->verticalHeader()->isHidden());
    QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(t->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(t->textElideMode(), Qt::ElideNone);
    QCOMPARE(t->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(t->columnWidth(3), 45);
    QCOMPARE(t->horizontalHeader()->sectionResizeMode(1), QHeaderView::Stretch);
    // This limit is what keeps a row with a very long message at 300 pixels or less;
    // hugeMessageStaysResponsive relies on the same number.
    QCOMPARE(t->verticalHeader()->maximumSectionSize(), 300);
    auto *header = m_console->findChild<QLineEdit *>();
    QVERIFY(header);
    QCOMPARE(header->text(), QStringLiteral("  Hata Listesi"));
    QVERIFY(header->isReadOnly());
    QVERIFY(m_console->closeButton->isCheckable());
    QCOMPARE(m_console->closeButton->iconSize(), QSize(23, 18));
    // The message is a null pointer until the first add, which differs from an added list that is
    // empty.
    QVERIFY(!m_console->message);
    QCOMPARE(t->rowCount(), 0);
}

// Each row pairs a stored record with the picture and cell texts it must give. The shown line is
// the stored line plus one, so 0 becomes "1" and the fallback -1 becomes "0".
void tst_ErrorConsole::rows_data()
{
    QTest::addColumn<QString>("severity");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("shownFile");
    QTest::addColumn<QString>("shownLine");
    // Backslashes count as separators whatever the platform, so only the part after the last one
    // is shown.
    QTest::newRow("error, Windows path") << "error" << "C:\\Users\\öğr\\ödev.py" << 0 << "/images/error.png" << "ödev.py" << "1";
    QTest::newRow("runtime error, fallback line") << "runtime error" << "/home/a/b.py" << -1 << "/images/error.png" << "b.py" << "0";
    QTest::newRow("warning, mixed separators") << "warning" << "C:/a\\b//c.py" << 4 << "/images/warning.png" << "c.py" << "5";
    QTest::newRow("information word") << "information" << "c.py" << 2 << "/images/close-hover.png" << "c.py" << "3";
    // Two rules in one row: severity words are matched with their case, so "Error" falls through
    // to the default picture, and a trailing slash is dropped, so "a/b/" shows "b".
    QTest::newRow("capital Error") << "Error" << "a/b/" << 2 << "/images/close-hover.png" << "b" << "3";
    // An empty path still gives a visible cell, a single dot, and an unknown severity takes the
    // default picture.
    QTest::newRow("empty severity, empty file") << "" << "" << 2 << "/images/close-hover.png" << "." << "3";
    QTest::newRow("dot segments") << "error" << "./a/./b.py" << 2 << "/images/error.png" << "b.py" << "3";
}

void tst_ErrorConsole::rows()
{
    QFETCH(QString, severity);
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QString, picture);
    QFETCH(QString, shownFile);
    QFETCH(QString, shownLine);
    QCOMPARE(ErrorConsole::severityPicture(severity), picture);
    // The two-line message checks that the line break survives into the cell. The false argument
    // keeps the sound off.
    m_console->add(list({record(severity, file, line, line, QStringLiteral("ileti\nikinci satır"))}), nullptr, false);
    QTableWidget *t = m_console->tableWidget;
    QCOMPARE(t->rowCount(), 1);
    QCOMPARE(t->item(0, 0)->text(), QString());
    QCOMPARE(t->item(0, 1)->text(), QStringLiteral("ileti\nikinci satır"));
    QCOMPARE(t->item(0, 2)->text(), shownFile);
    QCOMPARE(t->item(0, 3)->text(), shownLine);
    // The icon must be missing exactly when its picture file is missing, so the check holds
    // whether or not the program folder has the images.
    QCOMPARE(t->item(0, 0)->icon().isNull(), !QFileInfo::exists(ErrorConsole::programFolder() + picture));
}

void tst_ErrorConsole::addReplacesAndSounds()
{
    const DiagnosticList first = list({record("error", "a.py", 0, 0), record("warning", "a.py", 1, 1)});
    m_console->add(first, nullptr);
    QCOMPARE(m_console->tableWidget->rowCount(), 2);
    QCOMPARE(m_console->message, first); // the same list object, not a copy
    // Two records were added but one path is recorded: the sound belongs to the list, not to each
    // record.
    QCOMPARE(m_sounds, QStringList{ErrorConsole::programFolder() + QStringLiteral("/Data/Sounds/error.mp3")});
    m_console->add(list({record("error", "b.py", 3, 3)}), nullptr, false);
    // The new list replaces the old one. If rows were appended there would be three here.
    QCOMPARE(m_console->tableWidget->rowCount(), 1);
    QCOMPARE(m_sounds.size(), 1);
    m_console->add(std::make_shared<DiagnosticVector>(), nullptr); // empty: no rows, still the sound
    QCOMPARE(m_console->tableWidget->rowCount(), 0);
    QCOMPARE(m_sounds.size(), 2);
    // The command variant takes no sound argument here and plays the sound like a plain add,
    // taking the count from 2 to 3.
    m_console->addCmdMessage(first, nullptr);
    QCOMPARE(m_sounds.size(), 3);
}

// Clearing empties only the table. The list and the editor pointer stay.
void tst_ErrorConsole::clearKeepsMessage()
{
    QsciScintilla editor;
    const DiagnosticList l = list({record("error", "a.py", 0, 0)});
    m_console->add(l, &editor, false);
    m_console->clear();
    QCOMPARE(m_console->tableWidget->rowCount(), 0);
    QCOMPARE(m_console->message, l);
    QCOMPARE(m_console->textPad.data(), &editor);
}

void tst_ErrorConsole::hugeMessageStaysResponsive()
{
    m_console->resize(800, 300);
    // About two million characters without a space or line break, so neither wrapping at words nor
    // splitting into lines can shorten it; the cell text itself has to be cut.
    const QString huge = QString(2 * 1024 * 1024, QLatin1Char('x'));
    m_console->add(list({record("runtime error", "a.py", -1, -1, huge)}), nullptr, false);
    // The cut text may run up to two characters past the limit.
    QVERIFY(m_console->tableWidget->item(0, 1)->text().size() <= ErrorConsole::kMaxCellChars + 2);
    QVERIFY(m_console->tableWidget->rowHeight(0) <= 300);
}

// Filled at one width (the checker pass fills it before the pane opens and the layout settles),
// a long message still wraps to the width the list has when the learner sees it.
void tst_ErrorConsole::messageWrapsOnceShownWide()
{
    // Wide enough for the message to fit on one line, which gives the row a one-line height to
    // grow from.
    m_console->resize(1600, 300);
    m_console->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_console.get()));
    const QString text = QStringLiteral("İşleç \"+\", \"Literal['Toplam: ']\" ve \"Literal[5]\" türleri için desteklenmiyor");
    m_console->add(list({record("error", "a.py", 0, 0, text)}), nullptr, false);
    QCOMPARE(m_console->tableWidget->rowHeight(0) < 2 * QFontMetrics(m_console->tableWidget->font()).lineSpacing(), true);
    m_console->resize(600, 300);
    // The resize reaches the table through layout events, so its width is polled. The events still
    // pending after that are run before the row is measured.
    QTRY_COMPARE(m_console->tableWidget->width() < 700, true);
    QCoreApplication::processEvents();
    const QFontMetrics fm(m_console->tableWidget->font());
    const int column = m_console->tableWidget->columnWidth(1);
    // Guards the test itself: if the text fitted the narrow column, a one-line row would be
    // correct and the height check below would prove nothing.
    QVERIFY2(fm.horizontalAdvance(text) > column, "the message fits one line: make it longer");
    QVERIFY2(m_console->tableWidget->rowHeight(0) >= 2 * fm.lineSpacing(),
             qPrintable(QStringLiteral("row %1 px for a column of %2 px").arg(m_console->tableWidget->rowHeight(0)).arg(column)));
}

void tst_ErrorConsole::markSpan()
{
    QsciScintilla editor;
    editor.setText(QStringLiteral("l0\nl1\nsatır iki\nl3\nl4\nşon\n"));
    editor.fillIndicatorRange(0, 0, 0, 2, 0); // the help-keyword marking's indicator
    m_console->add(list({record("error", "a.py", 2, 4)}), &editor, false);
    editor.setCursorPosition(5, 1);
    m_console->tableWidget->selectRow(0);
    m_console->Indicator(0, 3); // any column
    int line = -1, index = -1;
    editor.getCursorPosition(&line, &index);
    QCOMPARE(line, 2);
    QCOMPARE(index, 0);
    QVERIFY(marked(&editor, 2, 0));
    QVERIFY(marked(&editor, 3, 1));
    QVERIFY(marked(&editor, 4, 1));
    QVERIFY(!marked(&editor, 4, 2)); // lineLength - 1 leaves the line feed out
    QVERIFY(!marked(&editor, 1, 1));
    QVERIFY(!marked(&editor, 5, 0));
    QCOMPARE(editor.SendScintilla(QsciScintilla::SCI_INDICGETSTYLE, 1), long(QsciScintilla::ThickCompositionIndicator));
    QCOMPARE(editor.SendScintilla(QsciScintilla::SCI_INDICGETFORE, 1) & 0xffffff, 0x0000ffL); // BGR red
    QVERIFY(marked(&editor, 0, 1, 0));

    // Closing the editor's tab removes the error mark and also drops the row selection made above.
    m_console->closeTab(&editor);
    QVERIFY(!marked(&editor, 3, 1));
    QVERIFY(marked(&editor, 0, 1, 0)); // indicator 0 untouched
    QVERIFY(!m_console->tableWidget->selectionModel()->hasSelection());
}

void tst_ErrorConsole::markMovesWithRowAndClears()
{
    QsciScintilla editor;
    editor.setText(QStringLiteral("a\nb\nc\nd\n"));
    const DiagnosticList l = list({record("error", "a.py", 0, 0), record("error", "a.py", 2, 2)});
    m_console->add(l, &editor, false);
    m_console->Indicator(0, 0);
    QVERIFY(marked(&editor, 0, 0));
    // Choosing another row first removes the earlier mark, so one record at a time is shown in the
    // editor.
    m_console->Indicator(1, 1);
    QVERIFY(!marked(&editor, 0, 0));
    QVERIFY(marked(&editor, 2, 0));
    // The click reads the records as they stand now (moved by the line tracking).
    (*l)[0].start.line = 3;
    (*l)[0].end.line = 3;
    m_console->Indicator(0, 2);
    QVERIFY(marked(&editor, 3, 0));
    QVERIFY(!marked(&editor, 2, 0));
    m_console->textPadClear(&editor);
    QVERIFY(!marked(&editor, 3, 0));
    QsciScintilla empty;
    m_console->textPadClear(&empty); // an empty document: nothing to clear, nothing fails
}

void tst_ErrorConsole::negativeLinesMarkNothing()
{
    QsciScintilla editor;
    editor.setText(QStringLiteral("a\nb\n"));
    m_console->add(list({record("runtime error", "a.py", -1, -1)}), &editor, false);
    m_console->Indicator(0, 0);
    // The text has three lines, the last one empty after the final line feed, so this covers the
    // whole document.
    for (int line = 0; line < 3; ++line)
        QVERIFY(!marked(&editor, line, 0));
    m_console->add(list({record("error", "a.py", 40, 50)}), &editor, false); // beyond the end
    m_console->Indicator(0, 0);
    m_console->Indicator(7, 0); // no such row
}

void tst_ErrorConsole::vanishedEditor()
{
    auto *editor = new QsciScintilla;
    m_console->add(list({record("error", "a.py", 0, 0)}), editor, false);
    delete editor;
    // The console's pointer to the editor turns null by itself when the editor is deleted, so
    // later calls can tell that it has gone.
    QVERIFY(m_console->textPad.isNull());
    m_console->Indicator(0, 0);
    // Closing with a null editor must also be accepted, here while the tracked editor is gone too.
    m_console->closeTab(nullptr);
}

void tst_ErrorConsole::closeButtonIcons()
{
    ConsoleCloseButton *b = m_console->closeButton;
    const QString folder = ErrorConsole::programFolder();
    // QIcon has no equality operator, so icons are compared by the pixels they render at the
    // button's icon size.
    const auto key = [](const QIcon &i) { return i.pixmap(23, 18).toImage(); };
    // The file names run against their use: close-hover.png is shown at rest and close.png while
    // the pointer is over the button.
    const QImage rest = key(QIcon(folder + QStringLiteral("/images/close-hover.png")));
    const QImage hover = key(QIcon(folder + QStringLiteral("/images/close.png")));
    QCOMPARE(key(b->icon()), rest);
    QEvent enter(QEvent::Enter);
    // sendEvent delivers at once, so the icon can be checked on the next line without running the
    // event loop.
    QApplication::sendEvent(b, &enter);
    QCOMPARE(key(b->icon()), hover);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(b, &leave);
    QCOMPARE(key(b->icon()), rest);
}

// The controller through the panel's host: a stored list is the panel's message, tracking
// relists it without sound, and the close action empties and collapses the pane.
void tst_ErrorConsole::controllerOverPanel()
{
    QSplitter splitter(Qt::Vertical);
    auto *top = new QWidget;
    splitter.addWidget(top);
    ErrorConsole *panel = new ErrorConsole;
    QStringList sounds;
    panel->playSound = [&](const QString &p) { sounds << p; };
    splitter.addWidget(panel);
    splitter.resize(300, 714);
    int criticals = 0;
    int activity = 0;
    // The log is declared after the splitter that owns the panel, so it is destroyed first and
    // never outlives the panel its host works on.
    writeLog log(m_home->path(), errorConsoleHost(panel, &splitter, [&](const nlohmann::ordered_json &) { ++activity; },
                                                  [&](const QString &) { ++criticals; }));
    QsciScintilla editor;
    editor.setText(QStringLiteral("x = 1\nprint(sozluk[\"a\"])\n"));
    const QString tb = QStringLiteral("Traceback (most recent call last):\n  File \"a.py\", line 2, in <module>\n"
                                      "    print(sozluk[\"a\"])\nKeyError: 'a'\n");
    QVERIFY(log.showCmdMessage(tb, &editor));
    QCOMPARE(panel->tableWidget->rowCount(), 1);
    QCOMPARE(panel->tableWidget->item(0, 3)->text(), QStringLiteral("2"));
    QCOMPARE(panel->message, log.storedDiagnostics(&editor));
    QCOMPARE(sounds.size(), 1);
    editor.setText(QLatin1Char('\n') + editor.text());
    log.updateLines(&editor, {0, 0}, {1, 0}); // Enter at the top
    QCOMPARE(panel->tableWidget->item(0, 3)->text(), QStringLiteral("3"));
    QCOMPARE(sounds.size(), 1);
    panel->Indicator(0, 0);
    QVERIFY(marked(&editor, 2, 0));
    log.closePressed(&editor);
    QCOMPARE(panel->tableWidget->rowCount(), 0);
    QVERIFY(!marked(&editor, 2, 0));
    // The panel is the splitter's second widget; a size of 0 means that its pane is collapsed.
    QCOMPARE(splitter.sizes().at(1), 0);
    QCOMPARE(criticals, 0);
}

// A pass that fails tells the learner in a box; the box waits for an answer, so it comes once
// the pass (and the run around it) has returned, not in the middle of it.
void tst_ErrorConsole::checkerFailureBoxAfterThePass()
{
    QSplitter splitter(Qt::Vertical);
    splitter.addWidget(new QWidget);
    auto *panel = new ErrorConsole;
    panel->playSound = [](const QString &) {};
    splitter.addWidget(panel);
    QStringList order;
    // The activity callback is left empty here; only the failure callback matters, and it writes
    // its place in the order.
    writeLog log(m_home->path(), errorConsoleHost(panel, &splitter, {}, [&](const QString &text) {
                     order << QStringLiteral("box");
                     QVERIFY(text.contains(QStringLiteral("Denetlenecek dosyanın adı yok.")));
                 }));
    QsciScintilla editor; // no file name: the pass fails before its checker
    bool started = false;
    log.parser(&editor, [&] { started = true; });
    // Added right after parser returns. If the box were shown inside the call, "box" would stand
    // before this entry.
    order << QStringLiteral("the run goes on");
    QVERIFY(started); // the console is not held back by the failure
    QCOMPARE(order, QStringList{QStringLiteral("the run goes on")});
    // QTRY_COMPARE runs the event loop while it waits, which lets the postponed box arrive. The
    // extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QTRY_COMPARE(order, (QStringList{QStringLiteral("the run goes on"), QStringLiteral("box")}));
}

// Creates the QApplication that the widgets need before the test object runs. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_ErrorConsole)
#include "tst_ErrorConsole.moc"

/*
 * Sends key, paste and drag events to a LoggingCodeEditor and compares its text and its calls with
 * the records in the activity log. init() puts a TestEditor into a FakeMain window: FakeMain
 * serves as the log's host and counts the interpreters opened, while TestEditor counts the calls
 * meant for the ribbon and the marks. actions() parses the log file, which is where the tests meet
 * the logging code. Each test starts with an empty log and counters at zero, so the expected
 * numbers are absolute. The teardown order matters: word list, window, log state, home.
 */
#include "activitylog.h"
#include "configuration.h"
#include "loggingcodeeditor.h"
#include "loggingqsciapis.h"
#include "machineid.h"
#include "testhome.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QAbstractButton>
#include <QMessageBox>
#include <QMimeData>
#include <QVBoxLayout>
#include <Qsci/qsciapis.h>
#include <QtTest>

using nlohmann::ordered_json;

namespace {

// The main window as a tab sees it: the log's host, and an interpreter() slot.
class FakeMain : public QWidget, public activitylog::LogHost
{
    Q_OBJECT
public:
    // Turns null by itself when the editor is destroyed, and currentEditorState() then reports no
    // editor instead of following a dead pointer.
    QPointer<CodeEditor> current;
    int interpreters = 0;

    std::optional<activitylog::EditorState> currentEditorState() const override
    {
        if (!current)
            return std::nullopt;
        return activitylog::EditorState::ofText(current->text(), current->lines());
    }
    QString startedExamLogFile() const override { return QString(); }

public slots:
    // Reached both by the tab's own handling of F10 and by the window's action in the last test,
    // so a count of 2 would mean that both had run.
    void interpreter() { ++interpreters; }
};

// The tab with its calls into the ribbon and the diagnostics counted.
class TestEditor : public LoggingCodeEditor
{
public:
    using LoggingCodeEditor::LoggingCodeEditor;
    using LoggingCodeEditor::keyName;
    int ribbon = 0;
    int cleared = 0;
    // One entry for each call, as a pair of (line, index) positions: the cursor before the edit,
    // then after it.
    QList<QPair<QPair<int, int>, QPair<int, int>>> shifted;

protected:
    // None of the three overrides calls the base class, so no real marks or ribbon are needed.
    void clearMarks() override { ++cleared; }
    void shiftMarks(const QPair<int, int> &a, const QPair<int, int> &b) override { shifted.append(qMakePair(a, b)); }
    void showFirstRibbonPage() override { ++ribbon; }
};

// Stops the word list's background preparation: an editor destroyed while it runs takes the
// worker thread down with its lexer, which is already half destroyed by then.
void settle(CodeEditor *editor)
{
    // Call this while the editor is still alive and before it is deleted. A null editor, or one
    // without a word list, is accepted.
    if (editor && editor->autocomplete)
        editor->autocomplete->cancelPreparation();
}

} // namespace

class tst_LoggingCodeEditor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void keyRecords_data();
    void keyRecords();
    void enterShiftsMarksWithPositions();
    void ctrlVIsOneRecord();
    void contextPasteRecorded();
    void nothingKeptWhenLoggingOff();
    void autocompleteRecorded();
    void dragEnter_data();
    void dragEnter();
    void warningReplacedNotStacked();
    void dropRecordedAndCursorFixed();
    void snippetPastTheEndStartsItsOwnLine_data();
    void snippetPastTheEndStartsItsOwnLine();
    void f10WithWindowShortcutOpensOneInterpreter();

private:
    QStringList actions() const;
    void writeSettings(const QString &logging);

    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<FakeMain> m_main;
    // Owned by m_main as its Qt child. The pointer is stale once cleanup() has reset the window,
    // until init() creates the next editor.
    TestEditor *m_editor = nullptr;
    QString m_log;
};

void tst_LoggingCodeEditor::writeSettings(const QString &logging)
{
    IniContent ini = Configuration().setStandard();
    ini.set(QStringLiteral("Logging"), QStringLiteral("logging"), logging);
    ini.set(QStringLiteral("ExamLogging"), QStringLiteral("examLogging"), logging);
    ini.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
    Configuration::writeFile(ini);
}

void tst_LoggingCodeEditor::init()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    writeSettings(QStringLiteral("True"));
    activitylog::resetForTesting();
    // A fixed address keeps the test independent of the machine's hardware; cleanup() takes it
    // back with nullopt.
    machineid::setHardwareAddressForTesting(0x9C1A2B3C4D5EULL);
    m_log = activitylog::initialize_log();
    m_main = std::make_unique<FakeMain>();
    activitylog::setMainPointer(m_main.get());
    m_editor = new TestEditor(m_main.get());
    // Set by hand, since the host reports the state of whatever editor this points to, and none
    // before it is set.
    m_main->current = m_editor;
    auto *layout = new QVBoxLayout(m_main.get());
    layout->addWidget(m_editor);
    m_main->resize(600, 400);
}

void tst_LoggingCodeEditor::cleanup()
{
    // Must come first, because the next line destroys the editor along with its window.
    settle(m_editor);
    m_main.reset();
    activitylog::resetForTesting();
    machineid::setHardwareAddressForTesting(std::nullopt);
    // Last, since the log and the settings lie in this home.
    m_home.reset();
}

QStringList tst_LoggingCodeEditor::actions() const
{
    // No file counts as no records, which is the normal state before the first one is written.
    QFile f(m_log);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    // The file has to be complete JSON after each record, since parse() throws on an unfinished
    // document.
    for (const auto &record : ordered_json::parse(f.readAll().toStdString()))
        out << QString::fromStdString(record.at("action").get<std::string>());
    return out;
}

void tst_LoggingCodeEditor::keyRecords_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("record"); // null: no record
    QTest::addColumn<bool>("ribbon");
    QTest::addColumn<bool>("interpreter");

    // Null, not just empty: keyRecords() tests isNull() to tell "no record" from a record whose
    // text is empty.
    const QString none;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("letter") << int(Qt::Key_A) << 0 << "a" << "Basılan Tuş: a" << false << false;
    QTest::newRow("Shift gives the capital, no combination") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << "Basılan Tuş: A" << false << false;
    // The key code says nothing here, so the record has to come from the event's text.
    QTest::newRow("Turkish letter") << int(Qt::Key_unknown) << 0 << "ş" << "Basılan Tuş: ş" << false << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << "\r" << "Basılan Tuş: ENTER" << false << false;
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "\r" << "Basılan Tuş: ENTER" << false << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << "Basılan Tuş: ENTER" << false << false;
    // With Ctrl the key goes by its name in the combination, "Return", while the same key without
    // Ctrl is recorded as "ENTER".
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << ctrl << "\r" << "Basılan Tuş: Ctrl+Return" << true << false;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << "\x01" << "Basılan Tuş: Ctrl+A" << true << false;
    QTest::newRow("Ctrl+Alt+V") << int(Qt::Key_V) << int(Qt::ControlModifier | Qt::AltModifier) << "" << "Basılan Tuş: Ctrl+Alt+V" << true << false;
    // Shift together with Ctrl ends the special handling: the raw control character is recorded
    // instead of "Ctrl+Shift+A", and the ribbon is not called.
    QTest::newRow("Ctrl+Shift+A keeps the text") << int(Qt::Key_A) << int(Qt::ControlModifier | Qt::ShiftModifier) << "\x01" << "Basılan Tuş: \x01" << false << false;
    // A modifier alone leaves no record, but Control alone already calls the ribbon. A full Ctrl
    // combination typed by hand therefore calls it twice.
    QTest::newRow("Control alone") << int(Qt::Key_Control) << ctrl << "" << none << true << false;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << none << false << false;
    QTest::newRow("Alt alone") << int(Qt::Key_Alt) << int(Qt::AltModifier) << "" << none << false << false;
    QTest::newRow("Meta alone") << int(Qt::Key_Meta) << int(Qt::MetaModifier) << "" << none << false << false;
    // The key has neither text nor a name of its own in the log, so only the prefix with its
    // trailing space remains. Page Up and F5 below give the same record; with Ctrl, F10 does get
    // its name.
    QTest::newRow("F10") << int(Qt::Key_F10) << 0 << "" << "Basılan Tuş: " << true << true;
    QTest::newRow("Ctrl+F10") << int(Qt::Key_F10) << ctrl << "" << "Basılan Tuş: Ctrl+F10" << true << true;
    QTest::newRow("Insert") << int(Qt::Key_Insert) << 0 << "" << "Basılan Tuş: INSERT" << false << false;
    QTest::newRow("Shift+Insert is only its key") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "" << "Basılan Tuş: INSERT" << false << false;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << "" << "Basılan Tuş: " << false << false;
    QTest::newRow("F5") << int(Qt::Key_F5) << 0 << "" << "Basılan Tuş: " << false << false;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << "\t" << "Basılan Tuş: TAB" << false << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << " " << "Basılan Tuş: SPC" << false << false;
    // The event carries a control character as its text, but the name wins over it. The same holds
    // for Tab, Delete and Backspace.
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << "\x1b" << "Basılan Tuş: ESC" << false << false;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << "" << "Basılan Tuş: HOME" << false << false;
    QTest::newRow("End") << int(Qt::Key_End) << 0 << "" << "Basılan Tuş: END" << false << false;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << "" << "Basılan Tuş: UP" << false << false;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << "" << "Basılan Tuş: DOWN" << false << false;
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << "" << "Basılan Tuş: LEFT" << false << false;
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << "" << "Basılan Tuş: RIGHT" << false << false;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "\x7f" << "Basılan Tuş: DELETE" << false << false;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "\b" << "Basılan Tuş: BCKSPC" << false << false;
}

void tst_LoggingCodeEditor::keyRecords()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, record);
    QFETCH(bool, ribbon);
    QFETCH(bool, interpreter);

    m_editor->setText(QStringLiteral("x = 1\n"));
    // Counted after setText(), so only what the key press adds is measured.
    const int before = actions().size();
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    // The event is sent directly, because QTest::keyClick() would press the Control key separately
    // first and upset the counts of marks and ribbon calls.
    QApplication::sendEvent(m_editor, &press);

    const QStringList after = actions();
    if (record.isNull()) {
        QCOMPARE(after.size(), before);
    } else {
        QCOMPARE(after.size(), before + 1);
        QCOMPARE(after.last(), record);
    }
    QCOMPARE(m_editor->ribbon, ribbon ? 1 : 0);
    QCOMPARE(m_main->interpreters, interpreter ? 1 : 0);
    QCOMPARE(m_editor->cleared, 1); // every key clears the marks
}

void tst_LoggingCodeEditor::enterShiftsMarksWithPositions()
{
    // Enter at index 1 splits "ab" into "a" and "b", so the cursor goes from (0, 1) to (1, 0).
    m_editor->setText(QStringLiteral("ab\ncd"));
    m_editor->setCursorPosition(0, 1);
    QTest::keyClick(m_editor, Qt::Key_Return);
    QCOMPARE(m_editor->shifted.size(), 1);
    QCOMPARE(m_editor->shifted.first().first, qMakePair(0, 1));
    QCOMPARE(m_editor->shifted.first().second, qMakePair(1, 0));

    // Delete and Backspace shift too, even where nothing was removed.
    m_editor->setCursorPosition(0, 0);
    QTest::keyClick(m_editor, Qt::Key_Backspace);
    // The text now has three lines, "a", "b" and "cd", so this is the very end, with nothing left
    // to delete.
    m_editor->setCursorPosition(m_editor->lines() - 1, 2);
    QTest::keyClick(m_editor, Qt::Key_Delete);
    QCOMPARE(m_editor->shifted.size(), 3);
    QCOMPARE(m_editor->shifted.at(1).first, qMakePair(0, 0));
    QCOMPARE(m_editor->shifted.at(1).second, qMakePair(0, 0));
    // An ordinary letter does not shift the marks, so the count stays at 3.
    QTest::keyClick(m_editor, Qt::Key_A);
    QCOMPARE(m_editor->shifted.size(), 3);
}

void tst_LoggingCodeEditor::ctrlVIsOneRecord()
{
    // A line break, quotation marks and a letter outside ASCII: each of them needs correct
    // handling in the JSON file.
    QApplication::clipboard()->setText(QStringLiteral("kopya\n\"metin\" ğ"));
    m_editor->setText(QString());
    QTest::keyClick(m_editor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_editor->text(), QStringLiteral("kopya\n\"metin\" ğ"));
    // The paste takes the place of the key's record; there is no "Ctrl+V" entry beside it.
    QCOMPARE(actions(), QStringList{QStringLiteral("Yapıştır: kopya\n\"metin\" ğ")});
    QCOMPARE(m_editor->ribbon, 2); // the Control key itself, then Ctrl+V
    // The line break is escaped inside one JSON string.
    QFile f(m_log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("\"action\": \"Yap\xc4\xb1\xc5\x9ft\xc4\xb1r: kopya\\n\\\"metin\\\" \xc4\x9f\""));
}

void tst_LoggingCodeEditor::contextPasteRecorded()
{
    QApplication::clipboard()->setText(QStringLiteral("print(1)"));
    // No key event is involved here, yet the record has the same form as that of Ctrl+V.
    m_editor->pasteContext();
    QCOMPARE(m_editor->text(), QStringLiteral("print(1)"));
    QCOMPARE(actions(), QStringList{QStringLiteral("Yapıştır: print(1)")});
}

void tst_LoggingCodeEditor::nothingKeptWhenLoggingOff()
{
    // The log was set up with logging on, so this also checks that the changed settings take
    // effect at once.
    writeSettings(QStringLiteral("False"));
    QApplication::clipboard()->setText(QStringLiteral("gizli"));
    // Pastes without a key press and so adds nothing to the count of cleared marks below.
    m_editor->pasteContext();
    QTest::keyClick(m_editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(m_editor, Qt::Key_A);
    QCOMPARE(m_editor->text(), QStringLiteral("gizligizlia"));
    QVERIFY(!QFile::exists(m_log));
    QCOMPARE(m_editor->cleared, 3); // Control, V and a: the marks are still cleared
}

void tst_LoggingCodeEditor::autocompleteRecorded()
{
    auto *apis = qobject_cast<LoggingQsciAPIs *>(m_editor->autocomplete.data());
    // The cast gives null if the editor was built with a plain word list, which would record
    // nothing.
    QVERIFY(apis);
    // Called directly, as if an entry had been picked, so no completion list has to be opened.
    apis->autoCompletionSelected(QStringLiteral("print"));
    QCOMPARE(actions(), QStringList{QStringLiteral("Autocomplete: print")});
}

void tst_LoggingCodeEditor::dragEnter_data()
{
    QTest::addColumn<QString>("mime");
    QTest::addColumn<QString>("editorText");
    QTest::addColumn<int>("flag"); // -1: no category activated yet
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("warning");

    // A refusal with a warning needs both text in the editor and the flag at 1. If either is
    // missing, plain text is accepted.
    QTest::newRow("empty editor, new page wanted") << "text/plain" << "" << 1 << true << false;
    QTest::newRow("written page, new page wanted") << "text/plain" << "x = 1" << 1 << false << true;
    QTest::newRow("written page, no new page") << "text/plain" << "x = 1" << 0 << true << false;
    QTest::newRow("written page, no category yet") << "text/plain" << "x = 1" << -1 << true << false;
    // The wrong type is refused silently: no warning appears, because a new page would not help.
    QTest::newRow("not plain text") << "image/png" << "" << 0 << false << false;
}

void tst_LoggingCodeEditor::dragEnter()
{
    QFETCH(QString, mime);
    QFETCH(QString, editorText);
    QFETCH(int, flag);
    QFETCH(bool, accepted);
    QFETCH(bool, warning);

    QObject menus;
    // With -1 the property is never set, and the editor must treat that like 0.
    if (flag >= 0)
        menus.setProperty("forceNewPage", flag == 1);
    // The menus object is handed over in the constructor, so the editor from init(), built without
    // one, cannot be used here.
    auto *editor = new TestEditor(m_main.get(), nullptr, &menus);
    editor->setText(editorText);
    QMimeData data;
    // The bytes are the same in each row; only the type they are offered under changes.
    data.setData(mime, "print('x')");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Starts as refused, so an accepted event afterwards can only be the editor's doing.
    enter.setAccepted(false);
    // Drag events of a scroll area arrive at its viewport, which passes them on to the editor.
    QApplication::sendEvent(editor->viewport(), &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    QCOMPARE(!editor->warningMes.isNull(), warning);
    if (warning) {
        QCOMPARE(editor->warningMes->windowTitle(), QStringLiteral("Uyarı"));
        QVERIFY(editor->warningMes->text().contains(QStringLiteral("<b> yeni bir sayfa</b>")));
        QCOMPARE(editor->warningMes->icon(), QMessageBox::Warning);
        QVERIFY(editor->warningMes->isVisible()); // not modal: the drag handling went on
        QVERIFY(!editor->warningMes->isModal());
    }
    // The word list is stopped here because cleanup() only does so for m_editor.
    settle(editor);
    delete editor;
}

void tst_LoggingCodeEditor::warningReplacedNotStacked()
{
    m_editor->newPageWarningShow();
    QPointer<QMessageBox> first = m_editor->warningMes;
    QVERIFY(first);
    QCOMPARE(first->button(QMessageBox::Ok)->text(), QStringLiteral("Tamam"));
    QCOMPARE(first->font().pointSize(), 16); // the history-menu size 10, plus 6
    m_editor->newPageWarningShow();
    // Checked without running the event loop, so the first box must be deleted immediately; a
    // deleteLater() would not have taken effect yet.
    QVERIFY(first.isNull());
    QVERIFY(m_editor->warningMes);
}

void tst_LoggingCodeEditor::dropRecordedAndCursorFixed()
{
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    m_editor->setText(QStringLiteral("a = 1\n"));
    // Gives the drop a selection to clear, which hasSelectedText() checks below.
    m_editor->selectAll();
    QMimeData data;
    data.setText(QStringLiteral("print('sürükle')"));
    // As a real drag: enter, move (which places the drop point), drop.
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_editor->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_editor->viewport(), &move);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_editor->viewport(), &drop);
    QVERIFY(m_editor->text().contains(QStringLiteral("print('sürükle')")));
    QVERIFY(!m_editor->hasSelectedText());
    // Enter and move leave no record; only the drop does, and only once.
    QCOMPARE(actions(), QStringList{QStringLiteral("Sürükle: print('sürükle')")});
}

void tst_LoggingCodeEditor::snippetPastTheEndStartsItsOwnLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("where"); // "below": under the last line; "right": right of line 0; "inside": at index 2 of line 0
    QTest::addColumn<QString>("snippet");
    QTest::addColumn<QString>("result");
    // The line under the drop point already has text, so a line break goes in before the snippet.
    QTest::newRow("below the last line") << "print(sayi)" << "below" << "sayi = 5" << "print(sayi)\nsayi = 5";
    QTest::newRow("right of a line") << "a = 1\nprint(a)" << "right" << "sayi = 5" << "a = 1\nsayi = 5\nprint(a)";
    QTest::newRow("several lines") << "x = 1" << "below" << "for i in range(2):\n    print(i)"
                                   << "x = 1\nfor i in range(2):\n    print(i)";
    // The last line is already empty, so no second break is added and no blank line appears.
    QTest::newRow("last line empty") << "a = 1\n" << "below" << "sayi = 5" << "a = 1\nsayi = 5";
    // A line with nothing but indentation counts as empty, and the snippet keeps its four spaces.
    QTest::newRow("indentation only") << "if a:\n    " << "below" << "pass" << "if a:\n    pass";
    QTest::newRow("empty editor") << "" << "below" << "sayi = 5" << "sayi = 5";
    // Within the text nothing is added: "pr", then "x", then "int(sayi)".
    QTest::newRow("inside the text") << "print(sayi)" << "inside" << "x" << "prxint(sayi)";
}

void tst_LoggingCodeEditor::snippetPastTheEndStartsItsOwnLine()
{
    QFETCH(QString, text);
    QFETCH(QString, where);
    QFETCH(QString, snippet);
    QFETCH(QString, result);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    m_editor->setText(text);
    QWidget *view = m_editor->viewport();
    const int lineHeight = int(m_editor->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
    // The top of the first line plus half a line height, so the point is in the middle of the
    // line. With a top of 0 and a height of 20 this gives 10.
    const int y0 = int(m_editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, 0L)) + lineHeight / 2;
    QPoint point;
    if (where == QLatin1String("below")) {
        point = QPoint(view->width() / 2, view->height() - 5);
        // Guards against a window too small for the case. With one line of height 20 and y0 at 10,
        // the point must be lower than 50.
        QVERIFY(point.y() > y0 + lineHeight * (m_editor->lines() + 1)); // really below the text
    } else if (where == QLatin1String("right")) {
        point = QPoint(view->width() - 20, y0);
    } else {
        // Scintilla positions count bytes. The text of this row is plain ASCII, so position 2 is
        // also index 2.
        point = QPoint(int(m_editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, 2L)), y0);
    }
    QMimeData data;
    data.setText(snippet);
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &drop);
    QCOMPARE(m_editor->text(), result);
    // The record holds the snippet as it was dragged, without the line breaks the editor added
    // around it.
    QCOMPARE(actions(), QStringList{QStringLiteral("Sürükle: ") + snippet});
}

void tst_LoggingCodeEditor::f10WithWindowShortcutOpensOneInterpreter()
{
    // The window's own F10 action (the toolbar's) takes the key; the tab does not open a second.
    auto *action = new QAction(m_main.get());
    action->setShortcut(Qt::Key_F10);
    connect(action, &QAction::triggered, m_main.get(), &FakeMain::interpreter);
    m_main->addAction(action);
    m_main->show();
    // Qt matches a window's shortcuts only while that window is active, so the key must not be
    // sent before the wait below has succeeded.
    QApplication::setActiveWindow(m_main.get());
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    m_editor->setFocus();
    // Unlike sendEvent() in keyRecords(), keyClick() offers the key to the shortcuts first, and
    // that route is the one under test.
    QTest::keyClick(m_editor, Qt::Key_F10);
    QCOMPARE(m_main->interpreters, 1);
}

// The .moc include after it is needed because classes with Q_OBJECT are defined in this source and
// not in a header.
QTEST_MAIN(tst_LoggingCodeEditor)
#include "tst_LoggingCodeEditor.moc"

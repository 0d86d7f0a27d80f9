// The code editor widget: construction from the settings, context menu, margin breakpoint,
// key and text-change handling, colours and print style.

#include <Qsci/qsciapis.h>
#include <Qsci/qsciprinter.h>

#include <QAccessible>
#include <QAction>
#include <QFontMetrics>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include "editorfixture.h"
#include "loggingqsciapis.h"
#include "keywordmarks.h"
#include "pystr.h"
#include "pythonlexer.h"

#include "streamcapture.h"

// Checks the code editor widget by driving it as a program would: settings and help files are
// written to disk, an editor is built from them, keys, mouse clicks or direct library messages go
// in, and the text, breakpoint, tab title, outline and marks are read back. Each test starts from
// a fresh program folder, so an override made by one test does not reach the next. Tests that need
// a tab set, an outline or a status bar use WindowFixture; the others build a bare editor. Since
// the constructor reads the files, any change to them must come before the editor is made. Several
// expected values are byte positions in UTF-8, while cursor indexes count characters.
class tst_CodeEditor : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init() can make a new folder before each test row and cleanup() can
    // destroy it after. Tests also write through it, which must happen before they construct an
    // editor.
    std::unique_ptr<TestHome> m_home;

    // Reads the message the window shows at the moment, so tests clear the bar first when they
    // want to prove that an action says nothing: an old message would otherwise look like a new
    // one.
    static QString statusText(WindowFixture &f) { return f.window.mainStatusBar()->currentMessage(); }

private slots:
    // QSignalSpy stores signal arguments as variants, which needs their types registered. The
    // marginClicked signal carries the keyboard modifiers, and the mouse test spies on it.
    void initTestCase() { qRegisterMetaType<Qt::KeyboardModifiers>(); }

    // Qt Test calls this before each test function and before each row of a data-driven one. A
    // check that fails here keeps the test body from running, so no test works with half-written
    // settings.
    void init()
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        QString error;
        QVERIFY2(writeSettings({}, &error), qPrintable(error));
    }
    // Runs after the test body has returned, when its local editors and windows are already
    // destroyed, so the folder outlives whatever was using it.
    void cleanup() { m_home.reset(); }

    void constructionWithDefaults()
    {
        CodeEditor editor;
        QCOMPARE(editor.text(), QString());
        QVERIFY(editor.filename().isNull());
        QVERIFY(!editor.debugging);
        QVERIFY(!editor.breakpoint);
        QVERIFY(!editor.breakpointLine.has_value());
        QCOMPARE(editor.styleName, QStringLiteral("Python"));
        QVERIFY(editor.wordDict().empty());
        QVERIFY(editor.helpKeywordError.isEmpty());
        QVERIFY(!editor.valueList.isEmpty());

        QCOMPARE(editor.fileState().pointSize, 16);
        QCOMPARE(editor.fileState().tabWidthSetting, 6);
        QCOMPARE(editor.codeFont.family(), QStringLiteral("Consolas"));
        QVERIFY(editor.codeFont.fixedPitch());
        QCOMPARE(editor.codeFont.pointSize(), 16);
        const int digits = QFontMetrics(editor.codeFont).horizontalAdvance(QStringLiteral("00000"));
        // The line-number margin is the width of five zeros in the code font less the tab setting
        // in pixels. The 6 is the default tab width checked above: five zeros measuring 60 pixels
        // would give a margin of 54.
        QCOMPARE(editor.marginWidth(0), digits - 6);
        QVERIFY(editor.marginLineNumbers(0));
        QVERIFY(editor.marginSensitivity(1));
        QVERIFY(!editor.marginSensitivity(0));

        // 65001 is the library's code for UTF-8. Raw library positions in the tests below are
        // therefore byte offsets, and a letter such as ğ takes two of them.
        QCOMPARE(int(editor.SendScintilla(QsciScintillaBase::SCI_GETCODEPAGE)), 65001);
        QCOMPARE(int(editor.SendScintilla(QsciScintillaBase::SCI_GETUSETABS)), 0);
        QVERIFY(!editor.indentationsUseTabs());
        QCOMPARE(editor.tabWidth(), 6);
        QVERIFY(editor.autoIndent());
        QVERIFY(editor.tabIndents());
        QVERIFY(editor.backspaceUnindents());
        QCOMPARE(editor.minimumSize(), QSize(300, 300));
        QCOMPARE(editor.edgeColumn(), 79);
        QCOMPARE(editor.edgeMode(), QsciScintilla::EdgeNone);
        // Braces are matched by the editor itself, within a bound (see bracesMatchedNearTheView).
        QCOMPARE(editor.braceMatching(), QsciScintilla::NoBraceMatch);
        QCOMPARE(editor.callTipsStyle(), QsciScintilla::CallTipsContext);
        QCOMPARE(editor.callTipsPosition(), QsciScintilla::CallTipsBelowText);
        QCOMPARE(editor.callTipsVisible(), -1);
        QCOMPARE(editor.verticalScrollBar()->objectName(), QStringLiteral("codeEditorScroolBarV"));
        QCOMPARE(editor.horizontalScrollBar()->objectName(), QStringLiteral("codeEditorScroolBarH"));
        QCOMPARE(editor.styleSheet(), QStringLiteral("background-color:#D3EBFF"));
        QCOMPARE(editor.folding(), QsciScintilla::CircledTreeFoldStyle);
        QVERIFY(qobject_cast<PythonLexer *>(editor.lexer()));
        QVERIFY(qobject_cast<LoggingQsciAPIs *>(editor.autocomplete.data()));
        QCOMPARE(editor.autoCompletionThreshold(), 1);
        QCOMPARE(editor.autoCompletionSource(), QsciScintilla::AcsAPIs);
    }

    // The largest line number always fits the margin: the set width while it does, wider for a
    // longer file or a zoomed view, and the set width again once neither needs more.
    void lineNumberMarginFitsTheNumbers_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("zoom");
        QTest::newRow("short file") << 10 << 0;
        QTest::newRow("five digits") << 12000 << 0;
        // Three digits fit the set width at normal size; here the zoom alone, which adds 16 points
        // to the font, is what can make them outgrow it.
        QTest::newRow("zoomed in") << 999 << 16;
        QTest::newRow("five digits, zoomed in") << 12000 << 6;
        QTest::newRow("zoomed out") << 12000 << -5;
    }
    // Takes the unzoomed margin of the empty editor as the reference, loads a text of the wanted
    // length, zooms, and compares the margin with the measured width of the last line's number.
    // Returning to one short line at zoom 0 must then give the reference back.
    void lineNumberMarginFitsTheNumbers()
    {
        QFETCH(int, lines);
        QFETCH(int, zoom);
        CodeEditor editor;
        const int set = editor.marginWidth(0);
        // Asks the library to measure the digits in the line-number style. That measure follows
        // the current zoom, so the lambda has to be called after zoomTo() to give the width that
        // matters.
        const auto numberWidth = [&editor](int line) {
            const QByteArray digits = QByteArray::number(line);
            return int(editor.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, ulong(QsciScintillaBase::STYLE_LINENUMBER),
                                            digits.constData()));
        };
        // Each repeat ends in a line break, and the empty line after the last break counts too, so
        // one repeat less than the wanted number is needed: 9 repeats give 10 lines.
        editor.setText(QString(QStringLiteral("x = 1\n")).repeated(lines - 1));
        QCOMPARE(editor.lines(), lines);
        editor.zoomTo(zoom);
        // The margin must hold the widest number and 3 pixels more, so digits do not touch its
        // edge. The message prints both widths, because font metrics differ between machines.
        QVERIFY2(editor.marginWidth(0) >= numberWidth(lines) + 3,
                 qPrintable(QStringLiteral("margin %1, number %2").arg(editor.marginWidth(0)).arg(numberWidth(lines))));
        QVERIFY(editor.marginWidth(0) >= set);
        editor.zoomTo(0);
        editor.setText(QStringLiteral("x = 1\n"));
        QCOMPARE(editor.marginWidth(0), set);
    }

    // The tab and size columns are the raw texts put in the settings file. In failing rows the two
    // numbers are placeholders that the test does not read, since it returns once the exception is
    // seen.
    void constructionFromSettings_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("tabWidth");
        QTest::newRow("tab 0: margin as wide as 00000") << "0" << "16" << false << 16 << 0;
        QTest::newRow("size with blanks around it") << "6" << " 16 " << false << 16 << 6;
        // A leading sign is accepted by the number reading: "+4" must come out as 4.
        QTest::newRow("size with a sign") << "+4" << "12" << false << 12 << 4;
        QTest::newRow("size 16.5 fails") << "6" << "16.5" << true << 0 << 0;
        QTest::newRow("empty size fails") << "6" << "" << true << 0 << 0;
        QTest::newRow("tab not a number fails") << "altı" << "16" << true << 0 << 0;
    }
    void constructionFromSettings()
    {
        QFETCH(QString, tab);
        QFETCH(QString, size);
        QFETCH(bool, fails);
        // Replaces the defaults that init() wrote. It has to come before the editor is built, as
        // the constructor is where the two values are read and refused.
        QVERIFY(writeSettings({{"Tab", "tab", tab}, {"Size", "size", size}}));
        if (fails) {
            // The declaration itself is the statement under test: the macro runs it in its own
            // block and passes only if the constructor throws ConfigError. A different exception
            // type counts as a failure.
            QVERIFY_EXCEPTION_THROWN(CodeEditor editor, ConfigError);
            return;
        }
        CodeEditor editor;
        QTEST(editor.fileState().pointSize, "pointSize");
        QTEST(editor.fileState().tabWidthSetting, "tabWidth");
        const int digits = QFontMetrics(editor.codeFont).horizontalAdvance(QStringLiteral("00000"));
        // A wide tab setting could take the difference below zero, so the expected width is cut
        // off at 0. With tab 0 nothing is taken away and the margin is exactly as wide as five
        // zeros.
        QCOMPARE(editor.marginWidth(0), std::max(0, digits - editor.fileState().tabWidthSetting));
    }

    void constructionWithoutSettingsKey()
    {
        // Confirms first that the standard settings do have a Font section. Without that, the file
        // written below, which lacks it, would not show what makes the constructor throw.
        IniContent content = Configuration().setStandard();
        QVERIFY(content.hasSection(QStringLiteral("Font")));
        // A file without the code font: the getter's error reaches the caller.
        QVERIFY(m_home->write(QStringLiteral("Config/talvo.ini"), "[Size]\nsize = 16\n[Tab]\ntab = 6\n"));
        QVERIFY_EXCEPTION_THROWN(CodeEditor editor, ConfigError);
    }

    // Four ways the help-keyword file can be unusable: absent, cut off in the middle, valid JSON
    // of the wrong kind (a list), and bytes that cannot occur in UTF-8. They share one expected
    // outcome, so no column for it is needed.
    void helpKeywordFileProblemsStillGiveAnEditor_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << false << QByteArray();
        QTest::newRow("not JSON") << true << QByteArray("{\"print\": ");
        QTest::newRow("not an object") << true << QByteArray("[\"print\"]");
        QTest::newRow("not UTF-8") << true << QByteArray("{\"pr\xff\xfe\": \"a.html\"}");
    }
    // Unlike a wrong setting, a bad help file must not stop the construction. The editor comes up
    // with no keywords, keeps the reason in helpKeywordError and reports it on the error stream.
    void helpKeywordFileProblemsStillGiveAnEditor()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        const QString path = m_home->file(QStringLiteral("Data/HtmlHelpFiles/HelpKeyValueList.json"));
        // Removing the file first makes the "missing" row real, because a new TestHome may already
        // hold one. For the other rows the file is then written again with the bad content.
        QFile::remove(path);
        if (present)
            QVERIFY(writeHelpKeywords(*m_home, content));
        // The capture must start before the editor is made, since the report is written during
        // construction.
        StreamCapture said(stderr);
        CodeEditor editor;
        // The reason is reported with its place.
        const QString reported = QString::fromUtf8(said.take());
        QVERIFY2(QRegularExpression(QStringLiteral("(^|\\n)src/codeeditor\\.cpp:\\d+: Yardım anahtar kelimeleri okunamadı"))
                     .match(reported).hasMatch(),
                 qPrintable(reported));
        QVERIFY(editor.valueList.isEmpty());
        QVERIFY(!editor.helpKeywordError.isEmpty());
        // With an empty keyword list even a likely help word such as print gets no mark, and
        // setting a text must still work.
        editor.setText(QStringLiteral("print(x)"));
        QVERIFY(editor.wordDict().empty());
    }

    // An empty document has no sideways scroll bar; a line wider than the view gives one.
    // Sloppy brace matching as the editor library's (the brace before the caret, else the one after
    // it; braces of strings and comments left alone; a colon and the end of its block), but the
    // partner is searched only in the lines shown and a margin: beyond that it is not known.
    void bracesMatchedNearTheView_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("brace");
        QTest::addColumn<int>("partner");
        // In "x = f(a, b)" the opening brace is byte 5 and the closing one byte 10. The caret at
        // 11 stands just after the closing one, so that is the brace and 5 its partner; the next
        // row starts from the other end and swaps them.
        QTest::newRow("the brace before the caret") << QStringLiteral("x = f(a, b)\n") << 0 << 11 << 10 << 5;
        QTest::newRow("the brace after the caret") << QStringLiteral("x = f(a, b)\n") << 0 << 5 << 5 << 10;
        // The first line is 7 characters and a line break, so the second starts at byte 8. Five
        // blanks and the 2 follow, which puts the closing bracket at 14 and its partner at 4.
        QTest::newRow("across lines") << QStringLiteral("x = [1,\n     2]\n") << 1 << 7 << 14 << 4;
        // The closing brace belongs to the inner opening one at 6, so the outer one at 5 stays
        // alone. The text is short enough to be searched to its end, hence 5 is reported with a
        // missing partner rather than nothing.
        QTest::newRow("no partner in the whole text") << QStringLiteral("print((1)\n") << 0 << 6 << 5 << -1;
        QTest::newRow("a brace in a string") << QStringLiteral("s = '(' + a\n") << 0 << 6 << -1 << -1;
        // The colon is byte 4. Its block, the indented second line, covers bytes 6 to 14, and the
        // partner is the line break at 15 that ends it.
        QTest::newRow("a colon and its block") << QStringLiteral("if x:\n    y = 1\nz = 2\n") << 0 << 5 << 4 << 15;
        // 3000 lines put the end of the text well past the view and its margin. With and without a
        // closing brace the result must be the same, nothing marked, because the search stops
        // before it could tell the two cases apart.
        QString far = QStringLiteral("x = (\n");
        for (int i = 0; i < 3000; ++i)
            far += QStringLiteral("    1 +\n");
        QTest::newRow("the partner far below the view") << far + QStringLiteral("    1)\n") << 0 << 5 << -1 << -1;
        QTest::newRow("no partner far below the view") << far << 0 << 5 << -1 << -1;
        // Exactly kBraceMarginLines lines separate the two braces, so the closing one lies beyond
        // the first screen but still within reach of the search. The constant is used directly so
        // the row follows if the margin is changed.
        QString near = QStringLiteral("x = (\n");
        for (int i = 0; i < CodeEditor::kBraceMarginLines; ++i)
            near += QStringLiteral("    1 +\n");
        // The last line adds four blanks and a 1 before its brace, so the brace is 5 bytes after
        // the end of the text built so far.
        const int closing = int(near.toUtf8().size()) + 5;
        QTest::newRow("the partner in the margin below the view") << near + QStringLiteral("    1)\n") << 0 << 5 << 4
                                                                 << closing;
    }

    // The size is fixed and the window really shown, because the range searched depends on which
    // lines are visible. The comparison is retried while events are processed, as the marks need
    // not be there as soon as the caret has moved.
    void bracesMatchedNearTheView()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(int, index);
        QFETCH(int, brace);
        QFETCH(int, partner);
        CodeEditor editor;
        editor.resize(600, 400);
        editor.setText(text);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.setCursorPosition(line, index);
        const std::pair<int, int> expected{brace, partner};
        QTRY_COMPARE(editor.markedBraces(), expected);
    }

    // The same text put in again over the marked pair (a paste over all of it, an undo) takes
    // the marks with the old characters: the pair is marked again though it is where it was.
    void bracesMarkedAgainAfterTheirTextIsReplaced()
    {
        CodeEditor editor;
        editor.resize(600, 400);
        const QByteArray text = "x = f(a, b)\n";
        editor.setText(QString::fromUtf8(text));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.setCursorPosition(0, 11);
        const std::pair<int, int> pair{10, 5};
        QTRY_COMPARE(editor.markedBraces(), pair);
        // Looks at the indicator drawn on the character itself. markedBraces() alone would not do
        // here: it gives 10 and 5 before and after the replacement, even if the marks were lost
        // with the old characters.
        const auto marked = [&editor](long pos) {
            return editor.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, CodeEditor::kMatchedBraceIndicator,
                                        pos) != 0;
        };
        QVERIFY(marked(5) && marked(10));
        // Replaces the whole document through the library's target range with identical bytes. The
        // text is plain ASCII, so its size in bytes is also the length of the document; the new
        // characters arrive without any indicator.
        editor.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, 0UL, long(text.size()));
        editor.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, ulong(text.size()), text.constData());
        editor.setCursorPosition(0, 11);
        // First the marks must come back on both characters, then the remembered pair must still
        // be the same one.
        QTRY_VERIFY(marked(5) && marked(10));
        QCOMPARE(editor.markedBraces(), pair);
    }

    // Waits for the layout to settle in both directions: the bar must go away for the empty
    // document, then appear for a single line of 404 characters, which no 600 pixel wide view can
    // hold at this font size.
    void sidewaysScrollBarOnlyForWideLines()
    {
        CodeEditor editor;
        editor.resize(600, 400);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTRY_VERIFY(!editor.horizontalScrollBar()->isVisible());
        editor.setText(QStringLiteral("x = ") + QString(400, QLatin1Char('1')));
        QTRY_VERIFY(editor.horizontalScrollBar()->isVisible());
    }

    void contextMenuEntries()
    {
        CodeEditor editor;
        QCOMPARE(editor.contextMenuPolicy(), Qt::ActionsContextMenu);
        const QList<QAction *> actions = editor.actions();
        // An empty text stands for a separator, which is how the loop below tells the two kinds
        // apart. The order matters, as the checks after the loop find actions by their index.
        const QStringList expected = {
            QStringLiteral("Geri Al"), QStringLiteral("İleri Al"), QString(), QStringLiteral("Kes"),
            QStringLiteral("Kopyala"), QStringLiteral("Yapıştır"), QString(), QStringLiteral("Tümünü Seç"),
            QString(), QStringLiteral("Hata Ayıklayıcıyı Çalıştır"),
            QStringLiteral("Kod Stil Kontrolü Yap (pyton yazım denetleyicisi kullanarak)"), QString(),
            QStringLiteral("Terminal Aç"),
            QStringLiteral("Yorum işareti ekle/sil") + QString(17, QLatin1Char(' ')) + QStringLiteral("Ctrl+K")};
        QCOMPARE(actions.size(), 14);
        for (int i = 0; i < actions.size(); ++i) {
            const QAction *a = actions[i];
            QCOMPARE(a->text(), expected[i]);
            QCOMPARE(a->isSeparator(), expected[i].isEmpty());
            // No action carries a shortcut of its own, including the last one, whose "Ctrl+K" is
            // just part of its text. The key is handled by the editor itself; see
            // ctrlKTogglesOnlyWithControlAlone.
            QVERIFY(a->shortcut().isEmpty());
            QVERIFY(a->icon().isNull());
            QVERIFY(!a->isCheckable());
            QVERIFY(a->isEnabled());
            QVERIFY(a->isVisible());
        }
        // Ties three of the editor's action members to their menu positions, counting separators:
        // undo is first, the style check is entry 10 and the comment toggle is entry 13.
        QCOMPARE(editor.undoAction, actions[0]);
        QCOMPARE(editor.styleCheckAction, actions[10]);
        QCOMPARE(editor.commentUncommentAction, actions[13]);
    }

    // The action column holds the name of the editor's member, which the test turns into the
    // pointer. Only selecting everything leaves the breakpoint in place.
    void contextActionsAndTheBreakpoint_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("keepsMarker");
        QTest::newRow("Geri Al") << "undoAction" << false;
        QTest::newRow("İleri Al") << "redoAction" << false;
        QTest::newRow("Kes") << "cutAction" << false;
        QTest::newRow("Kopyala") << "copyAction" << false;
        QTest::newRow("Yapıştır") << "pasteAction" << false;
        QTest::newRow("Tümünü Seç") << "selectAllAction" << true;
    }
    // The breakpoint goes by the action being triggered, not by the text having changed: copying
    // alters nothing and there is nothing to redo here, yet both clear it.
    void contextActionsAndTheBreakpoint()
    {
        QFETCH(QString, action);
        QFETCH(bool, keepsMarker);
        WindowFixture f;
        CodeEditor *editor = f.addEditor(QStringLiteral("a = 1\nb = 2\nc = 3\n"));
        editor->onMarginClicked(1, 1, Qt::NoModifier);
        QVERIFY(editor->breakpoint);
        QAction *a = nullptr;
        if (action == QLatin1String("undoAction")) a = editor->undoAction;
        if (action == QLatin1String("redoAction")) a = editor->redoAction;
        if (action == QLatin1String("cutAction")) a = editor->cutAction;
        if (action == QLatin1String("copyAction")) a = editor->copyAction;
        if (action == QLatin1String("pasteAction")) a = editor->pasteAction;
        if (action == QLatin1String("selectAllAction")) a = editor->selectAllAction;
        QVERIFY(a);
        a->trigger();
        QCOMPARE(editor->breakpoint, keepsMarker);
        // The breakpoint is kept in three places: the flag, the marker in the margin and the
        // stored line number. They must be set and cleared together, so each one is compared with
        // the same expected value.
        QCOMPARE(editor->markersAtLine(1) != 0, keepsMarker);
        QCOMPARE(editor->breakpointLine.has_value(), keepsMarker);
    }

    // The comment action works on the selection made by the action before it, so both lines get a
    // leading #, including the last one, which has no line break.
    void selectAllAndCommentActions()
    {
        WindowFixture f;
        CodeEditor *editor = f.addEditor(QStringLiteral("x = 1\ny = 2"));
        editor->selectAllAction->trigger();
        QCOMPARE(editor->selectedText(), QStringLiteral("x = 1\ny = 2"));
        editor->commentUncommentAction->trigger();
        QCOMPARE(editor->text(), QStringLiteral("#x = 1\n#y = 2"));
    }

    // Calls the click handler directly, so margin number and modifiers can be varied without a
    // shown window. An editor holds one breakpoint at a time: a click elsewhere is ignored until
    // the existing one is removed by clicking its own line.
    void marginBreakpoint()
    {
        WindowFixture f;
        CodeEditor *editor = f.addEditor(QStringLiteral("0\n1\n2\n3\n4\n5\n6\n7\n8\n"));
        editor->onMarginClicked(1, 4, Qt::NoModifier);
        // The breakpoint uses marker number 8, and markersAtLine() returns one bit for each
        // marker, hence the test of bit 8.
        QVERIFY(editor->markersAtLine(4) & (1 << 8));
        QVERIFY(editor->breakpoint);
        QCOMPARE(editor->breakpointLine.value(), 5);
        QCOMPARE(statusText(f), QStringLiteral("Hata ayıklayıcı atandı 5"));

        // Another line: nothing changes, nothing is shown.
        f.window.mainStatusBar()->clearMessage();
        editor->onMarginClicked(2, 7, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(editor->markersAtLine(7), 0u);
        QVERIFY(editor->markersAtLine(4) != 0);
        QCOMPARE(statusText(f), QString());

        // Lines inserted above move the marker; a click on its new line removes it.
        editor->insertAt(QStringLiteral("yeni\nyeni\n"), 0, 0);
        QVERIFY(editor->markersAtLine(6) != 0);
        editor->onMarginClicked(0, 6, Qt::NoModifier);
        QCOMPARE(editor->markersAtLine(6), 0u);
        QVERIFY(!editor->breakpoint);
        QVERIFY(!editor->breakpointLine.has_value());
        QCOMPARE(statusText(f), QStringLiteral("Hata Ayıklayıcı Silindi"));
    }

    // Sends real mouse clicks, so it covers what marginBreakpoint bypasses: that margin 1 is
    // sensitive and its signal reaches the handler. For that the tabs must be in a shown window
    // with a real layout.
    void marginClickWithTheMouse()
    {
        WindowFixture f;
        CodeEditor *editor = f.addEditor(QStringLiteral("a\nb\nc\nd\ne\nf\n"));
        f.window.resize(800, 600);
        f.window.setCentralWidget(f.tabs);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QSignalSpy clicks(editor, &QsciScintilla::marginClicked);
        const int lineHeight = editor->textHeight(3);
        const int y = int(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0,
                                                editor->positionFromLineIndex(3, 0))) + lineHeight / 2;
        // Margins lie side by side from the left edge, so the middle of margin 1 is the full width
        // of margin 0 plus half of its own.
        const int xMargin1 = editor->marginWidth(0) + editor->marginWidth(1) / 2;
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(xMargin1, y));
        QCOMPARE(clicks.count(), 1);
        QVERIFY(editor->breakpoint);
        QCOMPARE(editor->breakpointLine.value(), 4);

        // The line-number margin selects the line instead.
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(editor->marginWidth(0) / 2, y));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(editor->selectedText(), QStringLiteral("d\n"));
    }

    void tabKeyInsertsBlanksAndBackspaceUnindents()
    {
        WindowFixture f;
        CodeEditor *editor = f.addEditor(QStringLiteral("ab"));
        editor->setCursorPosition(0, 2);
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(editor->text(), QStringLiteral("ab    "));
        editor->setText(QString());
        QTest::keyClick(editor, Qt::Key_Tab);
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(editor->text(), QString(12, QLatin1Char(' ')));
        QVERIFY(!editor->text().contains(QLatin1Char('\t')));
        QTest::keyClick(editor, Qt::Key_Backspace);
        QCOMPARE(editor->text(), QString(6, QLatin1Char(' ')));
    }

    // The caret position is in bytes but the index is in characters. "ğüşiçö = 1" has five
    // two-byte letters, so the position ends at 15 while the index is 10. An advance by one per
    // typed letter would leave the caret inside a letter.
    void turkishLettersAdvanceByTheirBytes()
    {
        WindowFixture f;
        CodeEditor *editor = f.addEditor(QString());
        typeText(editor, QStringLiteral("ğ"));
        QCOMPARE(editor->text(), QStringLiteral("ğ"));
        QCOMPARE(int(editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)), 2);
        typeText(editor, QStringLiteral("üşiçö = 1"));
        QCOMPARE(editor->text(), QStringLiteral("ğüşiçö = 1"));
        QCOMPARE(int(editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)),
                 QStringLiteral("ğüşiçö = 1").toUtf8().size());
        int line, index;
        editor->getCursorPosition(&line, &index);
        QCOMPARE(index, 10);
    }

    void autoIndentAfterColon()
    {
        WindowFixture f;
        CodeEditor *editor = f.addEditor(QString());
        typeText(editor, QStringLiteral("if x:"));
        // Auto-indent reads the styles, which are normally set when the text is painted.
        editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
        QTest::keyClick(editor, Qt::Key_Return);
        typeText(editor, QStringLiteral("y"));
        // The block opened by ":" is indented by one tab width, in blanks.
        QCOMPARE(editor->text(), QStringLiteral("if x:\n") + QString(6, QLatin1Char(' ')) + QStringLiteral("y"));
        // The library must agree that the new line is indented, besides the blanks being in the
        // text.
        QVERIFY(editor->indentation(1) > 0);
    }

    void ctrlKTogglesOnlyWithControlAlone_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("Ctrl+K") << int(Qt::ControlModifier) << true;
        QTest::newRow("Ctrl+Shift+K") << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+Alt+K") << int(Qt::ControlModifier | Qt::AltModifier) << false;
    }
    // The combinations with Shift or Alt must leave the text alone. For plain Ctrl+K a second
    // press takes the # away again, which proves a toggle and not just an insertion.
    void ctrlKTogglesOnlyWithControlAlone()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, toggles);
        WindowFixture f;
        CodeEditor *editor = f.addEditor(QStringLiteral("x = 1"));
        QTest::keyClick(editor, Qt::Key_K, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(editor->text().startsWith(QLatin1Char('#')), toggles);
        if (toggles) {
            QTest::keyClick(editor, Qt::Key_K, Qt::ControlModifier);
            QCOMPARE(editor->text(), QStringLiteral("x = 1"));
        }
    }

    // Follows what a key release sets off: the outline catches up with the text, the word list is
    // rebuilt for Return, and the breakpoint goes for Backspace. Shift is used as a key that
    // releases without changing the text.
    void keyReleases()
    {
        WindowFixture f;
        CodeEditor *editor = f.addEditor(QStringLiteral("class A:\n    def f(self):\n        pass\n"));
        CodeView *outline = f.window.outlineView();
        // Empties the outline first, so the entries seen after the Shift key can only have come
        // from its release.
        outline->updateCodeView({});
        QTest::keyClick(editor, Qt::Key_Shift);
        QCOMPARE(outline->code, QStringList({QStringLiteral("class A:"), QStringLiteral("def f(self):")}));
        QCOMPARE(outline->linenumbers, QList<int>({1, 2}));

        // Changes that come without a key are in the outline at the next key release.
        editor->setText(QStringLiteral("x = 1\ndef g():\n    pass\n"));
        QCOMPARE(outline->linenumbers, QList<int>({1, 2}));
        editor->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 0UL, "class B:\n  def h(self): pass\n");
        QTest::keyClick(editor, Qt::Key_Shift);
        QCOMPARE(outline->code, CodeView::makeDictForCodeView(editor->text()).values());
        QCOMPARE(outline->linenumbers, QList<int>({1, 2, 4}));
        editor->undo();
        QTest::keyClick(editor, Qt::Key_Shift);
        QCOMPARE(outline->code, QStringList({QStringLiteral("def g():")}));
        QCOMPARE(outline->linenumbers, QList<int>({2}));
        editor->setText(QStringLiteral("class A:\n    def f(self):\n        pass\n"));

        // Return rebuilds the word list, the keypad's Enter does not.
        QPointer<QsciAPIs> before = editor->autocomplete;
        // The guarded pointer above becomes null if the old list is deleted. The comparison after
        // Return therefore cannot be fooled by a new list that happens to get the same address.
        QTest::keyClick(editor, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(editor->autocomplete.data(), before.data());
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(editor->autocomplete != before);
        QVERIFY(qobject_cast<LoggingQsciAPIs *>(editor->autocomplete.data()));
        // The lexer must be given the rebuilt list as well, or completion would keep working from
        // the old one.
        QCOMPARE(editor->lexer()->apis(), editor->autocomplete.data());

        // Backspace clears the breakpoint even when nothing is deleted.
        editor->onMarginClicked(1, 2, Qt::NoModifier);
        // At the very start there is nothing for Backspace to delete, so only the key itself can
        // be the reason the breakpoint goes.
        editor->setCursorPosition(0, 0);
        const QString textBefore = editor->text();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QCOMPARE(editor->text(), textBefore);
        QVERIFY(!editor->breakpoint);
        QCOMPARE(editor->markersAtLine(2), 0u);
    }

    // While no assistive technology listens an editor's accessibility interface is a plain one;
    // once accessibility is on, the editor library's full text interface is made.
    void accessibilityInterfaceFollowsActivation()
    {
        WindowFixture f;
        CodeEditor *editor = f.addEditor(QStringLiteral("yaş = 1\n"));
        QVERIFY(!QAccessible::isActive());
        QTest::keyClick(editor, Qt::Key_A); // an insertion is an accessibility event
        QAccessibleInterface *plain = QAccessible::queryAccessibleInterface(editor);
        QVERIFY(plain);
        QCOMPARE(plain->role(), QAccessible::EditableText);
        QVERIFY(!plain->textInterface());

        QAccessible::setActive(true);
        QAccessibleInterface *full = QAccessible::queryAccessibleInterface(editor);
        QVERIFY(full);
        QVERIFY(full->textInterface());
        QCOMPARE(full->textInterface()->characterCount(), pystr::length(editor->text()));
        // An editor created after activation must get the full interface at once, with no plain
        // one to replace.
        CodeEditor *later = f.addEditor(QStringLiteral("b = 2\n"));
        QVERIFY(QAccessible::queryAccessibleInterface(later)->textInterface());
        // Switched off again because the state outlives this test, and later ones would otherwise
        // run with accessibility on.
        QAccessible::setActive(false);
    }

    // The editor's help-word marks are those a marking pass over `now` from nothing finds.
    static bool marksAsIfBuiltAfresh(CodeEditor *editor, const QString &now)
    {
        std::map<int, QString> table;
        KeywordMarks fresh;
        std::vector<std::pair<QByteArray, QString>> keys;
        for (const auto &entry : qAsConst(editor->valueList))
            keys.emplace_back(entry.first.toUtf8(), entry.first);
        fresh.setKeywords(keys);
        // The bytes need a variable of their own, as rebuild() gets only a pointer and a length.
        const QByteArray bytes = now.toUtf8();
        fresh.rebuild(bytes.constData(), bytes.size(), table);
        return editor->wordDict() == table;
    }

    // A typed character goes in with the library's insertion notice held back; what follows from
    // it is the same: the text changed (once per insertion), the marks and the outline follow,
    // also when the character replaces a selection over lines or overwrites in overtype mode, and
    // undo takes the character back out.
    void typedCharacterCountsAsAChange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fromLine");
        QTest::addColumn<int>("fromIndex");
        QTest::addColumn<int>("toLine"); // -1: no selection
        QTest::addColumn<int>("toIndex");
        QTest::addColumn<bool>("overtype");
        QTest::addColumn<QString>("typed");
        QTest::newRow("a letter") << "print(1)\ndef f():\n" << 1 << 3 << -1 << 0 << false << "g";
        // Selects from after "pr" to before "f()" on the next line, so one letter joins two lines:
        // the number of lines must drop and linesChanged must be sent.
        QTest::newRow("over a selection of two lines") << "print(1)\ndef f():\n    pass\n" << 0 << 2 << 1 << 4
                                                        << false << "ş";
        // Overtyping the x turns "prxnt" into "print". The marks therefore have to notice a word
        // that is completed by a replacement, not only by an insertion.
        QTest::newRow("overtype") << "prxnt(1)\nclass A:\n" << 0 << 2 << -1 << 0 << true << "i";
        QTest::newRow("a two-byte capital") << "if x:\n    pass\n" << 1 << 4 << -1 << 0 << false << "İ";
        // Two UTF-16 units, four bytes.
        QTest::newRow("an emoji") << "print('')\n" << 0 << 7 << -1 << 0 << false << "\U0001F600";
        // The selection covers just the two letters between the quotes, so one key press combines
        // a deletion with the insertion of a four-byte character.
        QTest::newRow("an emoji over a selection") << "x = 'ab'\n" << 0 << 5 << 0 << 7 << false << "\U0001F44D";
    }

    // Sends one key press and release, then checks whatever should follow from the change against
    // values computed anew from the text. The first Shift makes the outline current beforehand, so
    // a later difference is due to the typed character.
    void typedCharacterCountsAsAChange()
    {
        QFETCH(QString, text);
        QFETCH(int, fromLine);
        QFETCH(int, fromIndex);
        QFETCH(int, toLine);
        QFETCH(int, toIndex);
        QFETCH(bool, overtype);
        QFETCH(QString, typed);
        WindowFixture f;
        CodeEditor *editor = f.addEditor(text, QStringLiteral("/tmp/yazi.py"));
        QTest::keyClick(editor, Qt::Key_Shift); // the outline is kept from here on
        editor->setCursorPosition(fromLine, fromIndex);
        if (toLine >= 0)
            editor->setSelection(fromLine, fromIndex, toLine, toIndex);
        editor->setOverwriteMode(overtype);
        QSignalSpy changed(editor, &QsciScintilla::textChanged);
        QSignalSpy linesChanged(editor, &QsciScintilla::linesChanged);
        const int linesBefore = editor->lines();
        // One key press, as a keyboard sends it.
        QTest::sendKeyEvent(QTest::Press, editor, Qt::Key_unknown, typed, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, editor, Qt::Key_unknown, typed, Qt::NoModifier);
        const QString now = editor->text();
        QVERIFY(now.contains(typed));
        QCOMPARE(changed.size(), toLine >= 0 || overtype ? 2 : 1); // the deletion, then the insertion
        // linesChanged must be sent exactly when the number of lines differs, which holds for the
        // selection over two lines and for no ordinary letter.
        QCOMPARE(linesChanged.isEmpty(), editor->lines() == linesBefore);
        QCOMPARE(f.tabs->tabText(f.tabs->indexOf(editor)), QStringLiteral("yazi.py*"));
        QVERIFY(marksAsIfBuiltAfresh(editor, now));
        QTest::keyClick(editor, Qt::Key_Shift);
        QCOMPARE(f.window.outlineView()->code, CodeView::makeDictForCodeView(now).values());
        QCOMPARE(f.window.outlineView()->linenumbers, CodeView::makeDictForCodeView(now).keys());
        // A single undo has to bring back the whole original, also where typing was a deletion
        // followed by an insertion: the two must form one step.
        editor->undo();
        QCOMPARE(editor->text(), text);
        QTest::keyClick(editor, Qt::Key_Shift);
        QCOMPARE(f.window.outlineView()->code, CodeView::makeDictForCodeView(text).values());
    }

    // Backspace and Delete act with the library's deletion notice held back; what follows from
    // them is the same: the text changed once per deletion (none when nothing goes), the lines,
    // the unsaved mark, the marks, the outline and the character count follow, also when the
    // key joins two lines, takes back an indentation, a character of several bytes or a
    // selection over lines, and undo puts the text back.
    void deletingKeyCountsAsAChange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fromLine");
        QTest::addColumn<int>("fromIndex");
        QTest::addColumn<int>("toLine"); // -1: no selection
        QTest::addColumn<int>("toIndex");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expected");
        const QString two = QStringLiteral("print(1)\ndef f():\n    pass\n");
        QTest::newRow("Backspace, a letter") << two << 1 << 5 << -1 << 0 << int(Qt::Key_Backspace)
                                             << "print(1)\ndef ():\n    pass\n";
        QTest::newRow("Backspace, joining lines") << two << 1 << 0 << -1 << 0 << int(Qt::Key_Backspace)
                                                  << "print(1)def f():\n    pass\n";
        // The caret stands after the four blanks that indent the line, so the whole indentation
        // goes at once instead of a single blank.
        QTest::newRow("Backspace, an indentation") << two << 2 << 4 << -1 << 0 << int(Qt::Key_Backspace)
                                                   << "print(1)\ndef f():\npass\n";
        // From 8 blanks the line goes back to the nearest lower multiple of the tab width 6, so 6
        // remain, not 4. The library does this as a deletion and an insertion, which is why the
        // test expects two changes for this row.
        QTest::newRow("Backspace, one of two indentations") << QStringLiteral("if a:\n    if b:\n        pass\n") << 2
                                                            << 8 << -1 << 0 << int(Qt::Key_Backspace)
                                                            << "if a:\n    if b:\n      pass\n"; // one indentation step
        QTest::newRow("Backspace, a two-byte letter") << QStringLiteral("yaş = 1\n") << 0 << 3 << -1 << 0
                                                      << int(Qt::Key_Backspace) << "ya = 1\n";
        // The caret index counts the emoji as one character: it is number 5, after the quote, and
        // the caret stands at 6. All its bytes must go with one key press.
        QTest::newRow("Backspace, an emoji") << QStringLiteral("x = '\U0001F600'\n") << 0 << 6 << -1 << 0
                                             << int(Qt::Key_Backspace) << "x = ''\n";
        QTest::newRow("Backspace, a selection") << two << 0 << 5 << 2 << 4 << int(Qt::Key_Backspace)
                                                << "printpass\n";
        // Nothing stands before the caret, so the expected text is the original. The row proves
        // that a key without effect sends no change and puts no star on the tab.
        QTest::newRow("Backspace, at the start") << two << 0 << 0 << -1 << 0 << int(Qt::Key_Backspace) << two;
        QTest::newRow("Delete, a letter") << two << 1 << 4 << -1 << 0 << int(Qt::Key_Delete)
                                          << "print(1)\ndef ():\n    pass\n";
        QTest::newRow("Delete, joining lines") << two << 0 << 8 << -1 << 0 << int(Qt::Key_Delete)
                                               << "print(1)def f():\n    pass\n";
        QTest::newRow("Delete, a selection") << two << 1 << 0 << 2 << 4 << int(Qt::Key_Delete)
                                             << "print(1)\npass\n";
        QTest::newRow("Delete, at the end") << two << 3 << 0 << -1 << 0 << int(Qt::Key_Delete) << two;
    }

    // Press and release are sent apart. The text, the signals, the count and the tab title must be
    // right after the press alone; the outline is compared only after the release, which is when
    // it is refreshed.
    void deletingKeyCountsAsAChange()
    {
        QFETCH(QString, text);
        QFETCH(int, fromLine);
        QFETCH(int, fromIndex);
        QFETCH(int, toLine);
        QFETCH(int, toIndex);
        QFETCH(int, key);
        QFETCH(QString, expected);
        WindowFixture f;
        CodeEditor *editor = f.addEditor(text, QStringLiteral("/tmp/silme.py"));
        QTest::keyClick(editor, Qt::Key_Shift); // the outline is kept from here on
        // Besides checking the start value, this first call makes the editor begin to keep the
        // count. Without it the later calls could count from scratch and hide an error in the
        // upkeep.
        QVERIFY(editor->characterCount() == pystr::length(editor->text())); // the count is kept from here on
        editor->setCursorPosition(fromLine, fromIndex);
        if (toLine >= 0)
            editor->setSelection(fromLine, fromIndex, toLine, toIndex);
        QSignalSpy changed(editor, &QsciScintilla::textChanged);
        QSignalSpy linesChanged(editor, &QsciScintilla::linesChanged);
        const int linesBefore = editor->lines();
        QTest::sendKeyEvent(QTest::Press, editor, Qt::Key(key), QString(), Qt::NoModifier);
        const QString now = editor->text();
        QCOMPARE(now, expected);
        // Going back to a shallower indentation deletes it and inserts the new one.
        QCOMPARE(changed.size(), now == text ? 0 : QByteArray(QTest::currentDataTag()).contains("two indentations") ? 2 : 1);
        QCOMPARE(linesChanged.isEmpty(), editor->lines() == linesBefore);
        QCOMPARE(editor->characterCount(), pystr::length(now));
        QCOMPARE(f.tabs->tabText(f.tabs->indexOf(editor)), now == text ? QStringLiteral("silme.py")
                                                                        : QStringLiteral("silme.py*"));
        QTest::sendKeyEvent(QTest::Release, editor, Qt::Key(key), QString(), Qt::NoModifier);
        QVERIFY(marksAsIfBuiltAfresh(editor, now));
        QCOMPARE(f.window.outlineView()->code, CodeView::makeDictForCodeView(now).values());
        QCOMPARE(f.window.outlineView()->linenumbers, CodeView::makeDictForCodeView(now).keys());
        // Rows where the key did nothing have no step to take back. For the others one undo must
        // restore the text, and the count must follow in this direction too.
        if (now != text) {
            editor->undo();
            QCOMPARE(editor->text(), text);
            QCOMPARE(editor->characterCount(), pystr::length(text));
            QTest::keyClick(editor, Qt::Key_Shift);
            QCOMPARE(f.window.outlineView()->code, CodeView::makeDictForCodeView(text).values());
            QCOMPARE(f.window.outlineView()->linenumbers, CodeView::makeDictForCodeView(text).keys());
        }
    }

    // Return starts its line with the library's insertion notices held back (each one counted
    // the characters from the start of the text for accessibility: a walk over the file for
    // every line break and its indentation); what follows from it is the same: the text changed
    // once per change, the lines, the unsaved mark, the marks, the outline and the character
    // count follow, also after a colon (the indentation follows the line break) and over a
    // selection, and undo puts the text back.
    void returnCountsAsAChange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fromLine");
        QTest::addColumn<int>("fromIndex");
        QTest::addColumn<int>("toLine"); // -1: no selection
        QTest::addColumn<int>("toIndex");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("changes");
        const QString two = QStringLiteral("print(1)\ndef f():\n    pass\n");
        QTest::newRow("at a line's end") << two << 0 << 8 << -1 << 0 << "print(1)\n\ndef f():\n    pass\n" << 1;
        QTest::newRow("inside a line") << two << 0 << 5 << -1 << 0 << "print\n(1)\ndef f():\n    pass\n" << 1;
        // The %1 is replaced in the test by one step of blanks, so the row does not fix the tab
        // width. The line break and the indentation are two separate changes.
        QTest::newRow("after a colon") << two << 1 << 8 << -1 << 0 << "print(1)\ndef f():\n%1\n    pass\n" << 2;
        // The second line is 4 blanks and 7 characters long, so index 11 is its end. The new line
        // repeats the 4 blanks, which makes a second change after the line break.
        QTest::newRow("in an indented line") << QStringLiteral("if x:\n    yaş = 1\n") << 1 << 11 << -1 << 0
                                             << "if x:\n    yaş = 1\n    \n" << 2;
        // Here the two changes are the removal of the selection, from "(1)" to the blank after
        // def, and the line break put in its place. No indentation follows, as the first line has
        // none.
        QTest::newRow("over a selection") << two << 0 << 5 << 1 << 4 << "print\nf():\n    pass\n" << 2;
    }

    // Checks the results of Return and also that the library sent no insertion notice during the
    // key press. The expected text, the number of changes and the follow-up state come from the
    // text afterwards.
    void returnCountsAsAChange()
    {
        QFETCH(QString, text);
        QFETCH(int, fromLine);
        QFETCH(int, fromIndex);
        QFETCH(int, toLine);
        QFETCH(int, toIndex);
        QFETCH(QString, expected);
        QFETCH(int, changes);
        WindowFixture f;
        CodeEditor *editor = f.addEditor(text, QStringLiteral("/tmp/satir.py"));
        QTest::keyClick(editor, Qt::Key_Shift); // the outline is kept from here on
        QVERIFY(editor->characterCount() == pystr::length(editor->text())); // the count is kept from here on
        editor->setCursorPosition(fromLine, fromIndex);
        if (toLine >= 0)
            editor->setSelection(fromLine, fromIndex, toLine, toIndex);
        editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1); // the indentation after a colon reads the styles
        QSignalSpy changed(editor, &QsciScintilla::textChanged);
        QSignalSpy linesChanged(editor, &QsciScintilla::linesChanged);
        const int linesBefore = editor->lines();
        int insertionNotices = 0;
        // Listens to the library's raw notification and counts those flagged as insertions. It is
        // connected after the setup, so only what Return causes is counted.
        const auto notices = connect(editor, &QsciScintillaBase::SCN_MODIFIED, editor,
                                     [&](int, int type, const char *, int, int, int, int, int, int, int) {
                                         if (type & QsciScintillaBase::SC_MOD_INSERTTEXT)
                                             ++insertionNotices;
                                     });
        // %1: one step of indentation, as the editor's settings give it.
        const int step = editor->indentationWidth() > 0 ? editor->indentationWidth() : editor->tabWidth();
        expected = expected.arg(QString(step, QLatin1Char(' ')));
        QTest::sendKeyEvent(QTest::Press, editor, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
        // The lambda refers to a local counter that is destroyed before the editor is, so the
        // connection must not stay.
        disconnect(notices);
        const QString now = editor->text();
        QCOMPARE(now, expected);
        QCOMPARE(insertionNotices, 0);
        QCOMPARE(changed.size(), changes);
        QCOMPARE(linesChanged.isEmpty(), editor->lines() == linesBefore);
        QCOMPARE(editor->characterCount(), pystr::length(now));
        QCOMPARE(f.tabs->tabText(f.tabs->indexOf(editor)), QStringLiteral("satir.py*"));
        QTest::sendKeyEvent(QTest::Release, editor, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
        QVERIFY(marksAsIfBuiltAfresh(editor, now));
        QCOMPARE(f.window.outlineView()->code, CodeView::makeDictForCodeView(now).values());
        QCOMPARE(f.window.outlineView()->linenumbers, CodeView::makeDictForCodeView(now).keys());
        editor->undo(); // the indentation is a step of its own
        // Whether one or two undos are needed depends on the row: the indentation may be a step
        // apart from the line break. The second is done only if the text is not yet back, as it
        // could otherwise undo more.
        if (editor->text() != text)
            editor->undo();
        QCOMPARE(editor->text(), text);
        QCOMPARE(editor->characterCount(), pystr::length(text));
        QTest::keyClick(editor, Qt::Key_Shift);
        QCOMPARE(f.window.outlineView()->code, CodeView::makeDictForCodeView(text).values());
    }

    // The character count kept from change to change is that of text() after every change, also
    // once the document holds bytes that are no plain text (a NUL ends text(), a stray byte is
    // decoded as a replacement) and after they are gone again.
    void characterCountFollowsTheText()
    {
        WindowFixture f;
        CodeEditor *editor = f.addEditor(QStringLiteral("yaş = 1\nprint(\"çalış\")\n"));
        const auto same = [editor] { return editor->characterCount() == pystr::length(editor->text()); };
        QVERIFY(same());
        editor->setCursorPosition(0, 3);
        typeText(editor, QStringLiteral("ğx"));
        QVERIFY(same());
        QTest::keyClick(editor, Qt::Key_Backspace);
        QVERIFY(same());
        // The length 3 is given because the NUL would otherwise end the literal after the a. 0xFF
        // never occurs in UTF-8, and 0xC4 opens a two-byte character whose second byte is missing.
        const QList<QByteArray> odd{QByteArray("a\0b", 3), QByteArray("\xff"), QByteArray("\xc4")};
        for (const QByteArray &bytes : odd) {
            const long at = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
            editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, ulong(at));
            // Adds the bytes at the caret with an explicit length, so the NUL and what follows it
            // get into the document as well.
            editor->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, ulong(bytes.size()), bytes.constData());
            QVERIFY(same());
            typeText(editor, QStringLiteral("z"));
            QVERIFY(same());
            // Removes the odd bytes and the z typed after them, 3 + 1 = 4 in the first round. The
            // document is plain text again, and the count must recover before the next round.
            editor->SendScintilla(QsciScintillaBase::SCI_DELETERANGE, ulong(at), long(bytes.size() + 1));
            QVERIFY(same());
        }
        editor->insertAt(QStringLiteral("ı"), 1, 2);
        editor->undo();
        editor->redo();
        QVERIFY(same());
        editor->setText(QStringLiteral("ö"));
        QVERIFY(same());
    }

    // The star belongs to the tab that holds the changed editor, whichever tab is current, and is
    // added only once. Paths with slashes and with backslashes must both give just the file name
    // as the title.
    void unsavedMarkOnTheChangedEditorsTab()
    {
        WindowFixture f;
        CodeEditor *first = f.addEditor(QStringLiteral("a = 1\n"), QStringLiteral("/tmp/klasör/birinci.py"));
        CodeEditor *second = f.addEditor(QStringLiteral("b = 2\n"), QStringLiteral("C:\\dersler\\ikinci.py"));
        QCOMPARE(f.tabs->tabText(0), QStringLiteral("birinci.py"));
        QCOMPARE(f.tabs->tabText(1), QStringLiteral("ikinci.py"));
        QCOMPARE(f.tabs->currentIndex(), 1);

        // Typing into the current (second) tab marks it once.
        second->setCursorPosition(1, 0);
        typeText(second, QStringLiteral("ç"));
        QCOMPARE(f.tabs->tabText(1), QStringLiteral("ikinci.py*"));
        typeText(second, QStringLiteral("x"));
        QCOMPARE(f.tabs->tabText(1), QStringLiteral("ikinci.py*"));
        QCOMPARE(f.tabs->tabText(0), QStringLiteral("birinci.py"));

        // A change in the background editor marks its own tab, not the current one.
        first->insertAt(QStringLiteral("z"), 0, 0);
        QCOMPARE(f.tabs->tabText(0), QStringLiteral("birinci.py*"));
        QCOMPARE(f.tabs->currentIndex(), 1);

        // An editor not yet in a tab (a file being opened) marks no tab at all.
        f.tabs->setTabText(1, QStringLiteral("ikinci.py"));
        auto *opening = new CodeEditor(&f.window);
        opening->setFile(QStringLiteral("/tmp/üçüncü.py"), documentio::DiskState());
        // Sets the text before the editor has a tab, as opening a file does. The current tab must
        // not get a star for it, and the new tab must later start without one.
        opening->setText(QStringLiteral("print(1)\n"));
        QCOMPARE(f.tabs->tabText(1), QStringLiteral("ikinci.py"));
        f.tabs->newTab(opening);
        QCOMPARE(f.tabs->tabText(2), QStringLiteral("üçüncü.py"));
    }

    // A document without a file name has the title "Program*", star included, from the start.
    // Typing must not add another.
    void newDocumentKeepsProgramStar()
    {
        WindowFixture f;
        CodeEditor *editor = f.addEditor();
        QCOMPARE(f.tabs->tabText(0), QStringLiteral("Program*"));
        typeText(editor, QStringLiteral("x"));
        QCOMPARE(f.tabs->tabText(0), QStringLiteral("Program*"));
    }

    // The reminder appears when an editor marked as debugging is changed in a tab other than the
    // first. The second half repeats this at index 0 with the bar cleared, where the message must
    // stay away.
    void debuggingReminderOutsideTheFirstTab()
    {
        const QString reminder = QStringLiteral(
            "Kod Editördeki  satırları silerseniz veya değiştirirseniz Kod Ekranını güncellemeyi unutmayın!");
        WindowFixture f;
        CodeEditor *first = f.addEditor(QStringLiteral("a\n"), QStringLiteral("/tmp/a.py"));
        CodeEditor *second = f.addEditor(QStringLiteral("b\n"), QStringLiteral("/tmp/b.py"));
        second->debugging = true;
        typeText(second, QStringLiteral("x"));
        QCOMPARE(statusText(f), reminder);

        f.window.mainStatusBar()->clearMessage();
        f.tabs->setCurrentIndex(0);
        first->debugging = true;
        typeText(first, QStringLiteral("y"));
        QCOMPARE(statusText(f), QString());
    }

    void textChangeWithoutTabsOnlySetTextMarks()
    {
        // Makes print the only help word, so the size of the table equals the number of marked
        // prints. It must be written before the editor, which reads its keywords when it is made.
        QVERIFY(writeHelpKeywords(*m_home, "{\"print\": \"print.html\"}"));
        WindowFixture f;
        auto *editor = new CodeEditor(&f.window);
        editor->setText(QStringLiteral("print(1)"));
        // Setting a text marks the words without needing a tab, unlike the insertion that follows,
        // which would make it two entries if it were marked.
        QCOMPARE(editor->wordDict().size(), size_t(1));
        editor->insertAt(QStringLiteral("print(2)\n"), 0, 0);
        // No tab: the change handler stops before marking, so the table still has one entry.
        QCOMPARE(editor->wordDict().size(), size_t(1));
        delete editor;
    }

    void lexerColoursAndFont()
    {
        CodeEditor editor;
        auto *lexer = editor.getLexer();
        QVERIFY(lexer);
        // Lists the colour expected for each of the lexer's style numbers from 0 to 15. Paper,
        // size, family and weight are the same for all of them and are therefore checked in the
        // loop rather than listed.
        const QList<QPair<int, QString>> colours = {
            {0, "black"}, {1, "green"}, {2, "#448AFF"}, {3, "#A60092"}, {4, "#A60092"}, {5, "#0D47A1"},
            {6, "gray"}, {7, "gray"}, {8, "#0D47A1"}, {9, "#007f7f"}, {10, "black"}, {11, "black"},
            {12, "gray"}, {13, "green"}, {14, "gray"}, {15, "#5DD3AF"}};
        for (const auto &c : colours) {
            QCOMPARE(lexer->color(c.first), QColor(c.second));
            QCOMPARE(lexer->paper(c.first), QColor(Qt::white));
            QCOMPARE(lexer->font(c.first).pointSize(), 16);
            QCOMPARE(lexer->font(c.first).family(), QStringLiteral("Consolas"));
            QVERIFY(!lexer->font(c.first).bold());
        }
        // By name, green is the dark (0, 128, 0), not the bright Qt::green. The table above relies
        // on this for styles 1 and 13.
        QCOMPARE(QColor(QStringLiteral("green")), QColor(0, 128, 0));
        // The class name is spelled out to reach the version without arguments, which the lexer's
        // function of the same name, taking a style, hides.
        QCOMPARE(lexer->QsciLexer::defaultPaper(), QColor(Qt::white));
        QCOMPARE(lexer->QsciLexer::defaultColor(), QColor(Qt::black));
        QVERIFY(lexer->foldComments());

        // self and super are keywords, so the lexer gives them the keyword style.
        editor.setText(QStringLiteral("self.x = super()\n"));
        editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
        // In "self.x = super()" the words start at bytes 0 and 9, and x is at 5. The x is the
        // counter-check: an ordinary name must not get the keyword style.
        QCOMPARE(int(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 0)), int(QsciLexerPython::Keyword));
        QCOMPARE(int(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 9)), int(QsciLexerPython::Keyword));
        QCOMPARE(int(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 5)), int(QsciLexerPython::Identifier));
    }

    // Switches to the print style, prints with it and switches back. The lexer is fetched again
    // after each switch, so the checks do not look at one that has been replaced.
    void printStyleAndBack()
    {
        WindowFixture f;
        CodeEditor *editor = f.addEditor(QStringLiteral("def topla(a, b):\n    return a + b\n"));
        editor->setPythonPrintStyle();
        auto *lexer = editor->getLexer();
        for (int style = 0; style <= 15; ++style)
            QCOMPARE(lexer->font(style).pointSize(), 10);
        QCOMPARE(lexer->color(5), QColor(QStringLiteral("#0D47A1")));
        QCOMPARE(editor->folding(), QsciScintilla::NoFoldStyle);
        QVERIFY(editor->autocomplete);
        // In print style there is still a word list, but not the logging kind that the screen
        // style uses; setPythonStyle() must bring that one back.
        QVERIFY(!qobject_cast<LoggingQsciAPIs *>(editor->autocomplete.data()));
        // The smaller size applies to the lexer's fonts only. The editor's own font must stay at
        // 16, the size the lexer has again after switching back.
        QCOMPARE(editor->codeFont.pointSize(), 16);

        QTemporaryDir dir;
        QsciPrinter printer;
        // Output goes to a PDF in a temporary folder, so the test needs no printer, and a file
        // with content proves that something was printed.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("cikti.pdf")));
        QVERIFY(printer.printRange(editor));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("cikti.pdf"))).size() > 0);

        editor->setPythonStyle();
        lexer = editor->getLexer();
        for (int style = 0; style <= 15; ++style)
            QCOMPARE(lexer->font(style).pointSize(), 16);
        QCOMPARE(editor->folding(), QsciScintilla::CircledTreeFoldStyle);
        QVERIFY(qobject_cast<LoggingQsciAPIs *>(editor->autocomplete.data()));
        QCOMPARE(editor->lexer()->apis(), editor->autocomplete.data());
    }

    void checkPathAndOutlineRefresh()
    {
        QCOMPARE(CodeEditor::checkPath(QStringLiteral("C:\\Users\\öğrenci\\a.py")), QStringLiteral("C:/Users/öğrenci/a.py"));
        QCOMPARE(CodeEditor::checkPath(QStringLiteral("/home/a.py")), QStringLiteral("/home/a.py"));
        WindowFixture f;
        CodeEditor *editor = f.addEditor(QStringLiteral("def f():\n    pass\n"));
        editor->updateCodeView(editor->text());
        QCOMPARE(f.window.outlineView()->code.size(), 1);
        // Without an argument the refresh works on an empty text, so it clears the outline; it
        // does not fetch the editor's text by itself.
        editor->updateCodeView();
        QVERIFY(f.window.outlineView()->code.isEmpty());
    }
};

// Supplies main() with a QApplication, which widgets need, and runs the private slots in order.
// The moc file has to be included here because the class with Q_OBJECT is declared in a source
// file, not in a header.
QTEST_MAIN(tst_CodeEditor)
#include "tst_CodeEditor.moc"

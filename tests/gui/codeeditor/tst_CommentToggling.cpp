// Comment toggling over the editor's selections (Ctrl+K and the context menu).

#include <QtTest>

#include "editorfixture.h"

// Checks how the editor adds and removes "#" signs over its selections, from whole-document
// toggles down to the line and range helpers. Slots ending in _data supply rows, and the slot of
// the same name runs once for each row. In the toggle tests, select() turns line/index pairs into
// Scintilla selections, the toggle runs, and the resulting text, or the selections read back, is
// compared. A TestHome with written settings is set up before each run and dropped after it.
struct Sel {
    int fromLine, fromIndex, toLine, toIndex; // anchor (from) and caret (to), line/index
};
// Qt Test carries column values in QVariant, so types it does not know must be declared before
// addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(QVector<Sel>)
Q_DECLARE_METATYPE(QVector<CodeEditor::LineRange>)

class tst_CommentToggling : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHome> m_home;

    // The first pair replaces whatever was selected and the later ones are added to it, so the
    // last pair becomes the main selection. Both messages take the caret before the anchor, the
    // reverse of the order in Sel.
    static void select(CodeEditor *editor, const QVector<Sel> &sels)
    {
        bool first = true;
        for (const Sel &s : sels) {
            const long anchor = editor->positionFromLineIndex(s.fromLine, s.fromIndex);
            const long caret = editor->positionFromLineIndex(s.toLine, s.toIndex);
            editor->SendScintilla(first ? QsciScintillaBase::SCI_SETSELECTION : QsciScintillaBase::SCI_ADDSELECTION,
                                  caret, anchor);
            first = false;
        }
    }

    // Returns (caret, anchor) pairs as document positions, sorted so that a comparison does not
    // depend on Scintilla's numbering of the selections.
    static QVector<QPair<int, int>> selections(CodeEditor *editor)
    {
        QVector<QPair<int, int>> out;
        const int n = int(editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS));
        for (int i = 0; i < n; ++i)
            out.append({int(editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNCARET, i)),
                        int(editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNANCHOR, i))});
        std::sort(out.begin(), out.end());
        return out;
    }

private slots:
    void init()
    {
        // The home must exist before writeSettings() runs.
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(writeSettings());
    }
    void cleanup() { m_home.reset(); }

    void toggle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector<Sel>>("sels");
        QTest::addColumn<QString>("expected");
        const QString sp8(8, QLatin1Char(' '));
        QTest::newRow("caret alone toggles its line") << "x = 1\ny = 2" << QVector<Sel>{{0, 2, 0, 2}} << "#x = 1\ny = 2";
        // The indents are 4 and 2, so both signs go in at column 2, which leaves two blanks
        // between the sign and "a".
        QTest::newRow("sign at the smallest indentation") << "    a\n  b\n" << QVector<Sel>{{0, 0, 1, 1}}
                                                       << "  #  a\n  #b\n";
        // A blank line does not count as commented, so the range gets signs. Its indent of 0 sets
        // the column, yet the line itself stays empty.
        QTest::newRow("blank first line always comments") << "\n    x\n" << QVector<Sel>{{0, 0, 1, 2}} << "\n#    x\n";
        // The first line alone decides the direction; "b" has no sign to lose and passes through
        // unchanged.
        QTest::newRow("commented first line uncomments") << "# a\nb\n#c" << QVector<Sel>{{0, 0, 2, 1}} << " a\nb\nc";
        QTest::newRow("commented lines get a second sign") << "a\n#b" << QVector<Sel>{{0, 0, 1, 2}} << "#a\n##b";
        QTest::newRow("a tab counts as one character") << "\tx\n    y" << QVector<Sel>{{0, 0, 1, 1}}
                                                    << "\t#x\n #   y";
        // Indents 8, 2 and 8 give column 2, although the blank line that sets it receives no sign.
        QTest::newRow("short blank line sets the column")
            << sp8 + "a\n  \n" + sp8 + "b" << QVector<Sel>{{0, 0, 2, 1}}
            << "  #      a\n  \n  #      b";
        QTest::newRow("selection ending at index 0 takes that line") << "a\nb\nc\nd" << QVector<Sel>{{0, 0, 2, 0}}
                                                                 << "#a\n#b\n#c\nd";
        QTest::newRow("whole text with final line end") << "a\nb\n" << QVector<Sel>{{0, 0, 2, 0}} << "#a\n#b\n";
        QTest::newRow("two carets on one line toggle once") << "abc\ndef" << QVector<Sel>{{0, 1, 0, 1}, {0, 2, 0, 2}}
                                                        << "#abc\ndef";
        QTest::newRow("carets on neighbouring lines decide alone")
            << "    a\nb\n  # c" << QVector<Sel>{{0, 0, 0, 0}, {1, 0, 1, 0}, {2, 0, 2, 0}} << "    #a\n#b\n   c";
        QTest::newRow("selections sharing a line merge") << "#a\nb\nc\nd" << QVector<Sel>{{0, 0, 1, 0}, {1, 1, 2, 1}}
                                                     << "a\nb\nc\nd";
        QTest::newRow("empty document") << "" << QVector<Sel>{{0, 0, 0, 0}} << "";
        QTest::newRow("Turkish letters on the last line") << "şğ = 1\nçö" << QVector<Sel>{{0, 0, 1, 2}}
                                                      << "#şğ = 1\n#çö";
        QTest::newRow("character outside the BMP") << "😀 a\nb" << QVector<Sel>{{0, 1, 0, 1}} << "#😀 a\nb";
        QTest::newRow("CR LF line ends kept") << "  a\r\n  b\r\n" << QVector<Sel>{{0, 0, 1, 1}} << "  #a\r\n  #b\r\n";
        QTest::newRow("CR LF uncomment") << "  #a\r\n  #b\r\nc" << QVector<Sel>{{0, 0, 1, 1}} << "  a\r\n  b\r\nc";
        QTest::newRow("CR line ends kept") << "a\rb" << QVector<Sel>{{0, 0, 1, 1}} << "#a\r#b";
        QTest::newRow("very long line") << QString(20000, QLatin1Char('x')) << QVector<Sel>{{0, 5, 0, 5}}
                                        << QLatin1Char('#') + QString(20000, QLatin1Char('x'));
    }
    void toggle()
    {
        QFETCH(QString, text);
        QFETCH(QVector<Sel>, sels);
        QFETCH(QString, expected);
        WindowFixture f;
        CodeEditor *editor = f.addEditor(text);
        select(editor, sels);
        editor->toggle_commenting();
        QCOMPARE(editor->text(), expected);

        // One undo step restores everything.
        editor->undo();
        QCOMPARE(editor->text(), text);
    }

    void toggleTwiceGivesTheTextBack()
    {
        WindowFixture f;
        // The inner comment proves that uncommenting strips one sign per line: "#    # not" goes
        // back to "    # not". The second key press also relies on the first leaving all three
        // lines selected.
        const QString text = QStringLiteral("def f():\n    # not\n    return 1\n");
        CodeEditor *editor = f.addEditor(text);
        select(editor, {{0, 0, 2, 3}});
        QTest::keyClick(editor, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(editor->text(), QStringLiteral("#def f():\n#    # not\n#    return 1\n"));
        QTest::keyClick(editor, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(editor->text(), text);
    }

    void selectionsRestoredWholeLines()
    {
        WindowFixture f;
        CodeEditor *editor = f.addEditor(QStringLiteral("aa\nbb\ncc\ndd\n"));
        select(editor, {{0, 1, 0, 1}, {2, 0, 3, 1}});
        editor->toggle_commenting();
        QCOMPARE(editor->text(), QStringLiteral("#aa\nbb\n#cc\n#dd\n"));
        // Each range selected from the start of its first line to the end of its last line
        // (without the line end), caret at the start.
        const int l0 = editor->positionFromLineIndex(0, 0);
        const int l2 = editor->positionFromLineIndex(2, 0);
        const int end3 = int(editor->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, 3));
        const QVector<QPair<int, int>> expected = {{l0, l0 + 3}, {l2, end3}};
        QCOMPARE(selections(editor), expected);
        // The range added last is still the main one.
        QCOMPARE(int(editor->SendScintilla(QsciScintillaBase::SCI_GETMAINSELECTION)), 1);

        // A caret toggles its line, and the next Ctrl+K toggles that same line back.
        editor->setCursorPosition(1, 1);
        QTest::keyClick(editor, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(editor->text(), QStringLiteral("#aa\n#bb\n#cc\n#dd\n"));
        QTest::keyClick(editor, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(editor->text(), QStringLiteral("#aa\nbb\n#cc\n#dd\n"));
    }

    void lineFunctions_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("indent");
        QTest::addColumn<QString>("commented");
        QTest::addColumn<QString>("uncommented");
        QTest::newRow("indented") << "    x = 1" << 4 << "    #x = 1" << "    x = 1";
        QTest::newRow("at 0") << "x" << 0 << "#x" << "x";
        QTest::newRow("blanks only") << "   " << 1 << "   " << "   ";
        QTest::newRow("empty") << "" << 0 << "" << "";
        // An indent beyond the line's length appends the sign without padding.
        QTest::newRow("indent past the end") << "ab" << 5 << "ab#" << "ab";
        // Only the first sign goes, and only when nothing but blanks stands before it, as the next
        // row shows.
        QTest::newRow("commented removes first sign") << "  # x # y" << 0 << "#  # x # y" << "   x # y";
        QTest::newRow("sign not first is not a comment") << "x # y" << 0 << "#x # y" << "x # y";
    }
    void lineFunctions()
    {
        QFETCH(QString, line);
        QFETCH(int, indent);
        CodeEditor editor;
        // QTEST compares with the named column of the current row, so the expected values need no
        // QFETCH.
        QTEST(editor._comment(line, indent), "commented");
        QTEST(editor._uncomment(line, indent), "uncommented");
    }

    void merging_data()
    {
        QTest::addColumn<QVector<CodeEditor::LineRange>>("in");
        QTest::addColumn<bool>("needsMerge");
        QTest::addColumn<QVector<CodeEditor::LineRange>>("onePass");
        using V = QVector<CodeEditor::LineRange>;
        QTest::newRow("none") << V{} << false << V{};
        QTest::newRow("one") << V{{2, 4}} << false << V{{2, 4}};
        // Ranges include both end lines, so 1-2 and 3-4 touch without sharing a line and are left
        // apart.
        QTest::newRow("apart") << V{{1, 2}, {3, 4}} << false << V{{1, 2}, {3, 4}};
        QTest::newRow("shared line") << V{{1, 2}, {2, 5}} << true << V{{1, 5}};
        QTest::newRow("chain of three") << V{{1, 2}, {2, 3}, {3, 4}} << true << V{{1, 3}, {3, 4}};
        QTest::newRow("merge then apart") << V{{1, 2}, {2, 3}, {5, 6}} << true << V{{1, 3}, {5, 6}};
        QTest::newRow("apart then merge") << V{{0, 0}, {2, 3}, {3, 3}} << true << V{{0, 0}, {2, 3}};
    }
    void merging()
    {
        QFETCH(QVector<CodeEditor::LineRange>, in);
        QFETCH(bool, needsMerge);
        QCOMPARE(CodeEditor::merge_test(in), needsMerge);
        QTEST(CodeEditor::merge_selections(in), "onePass");
    }

    void chainMergesToOneRange()
    {
        QVector<CodeEditor::LineRange> ranges = {{1, 2}, {2, 3}, {3, 4}};
        // Repeats until no two ranges share a line: the first pass gives 1-3 and 3-4, the second
        // 1-4, and merge_test then ends the loop.
        while (CodeEditor::merge_test(ranges))
            ranges = CodeEditor::merge_selections(ranges);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(ranges, (QVector<CodeEditor::LineRange>{{1, 4}}));
    }
};

// Supplies main() with a Qt application object; the moc output is included below because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_CommentToggling)
#include "tst_CommentToggling.moc"

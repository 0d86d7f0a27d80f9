// The editor's help-keyword marks, word table, outline and completion word index after random
// edits of every kind (typing, Return, Backspace, paste, insertions and deletions anywhere, undo,
// redo), each compared with a search (or a scan) of the whole text. The random row prints its seed;
// TALVO_TEST_SEED=<n> repeats it.
#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include <algorithm>
#include <random>

#include "editorfixture.h"
#include "pystr.h"

namespace {

// A row value of 0 means "no fixed seed", so a row cannot ask for seed 0 itself. The environment
// variable can, because there the ok flag decides and not the number. An unset or unreadable
// variable leaves ok false, and the seed comes from random_device.
quint32 seed(quint32 fixedRow)
{
    if (fixedRow != 0) {
        qInfo("seed %u", fixedRow);
        return fixedRow;
    }
    bool ok = false;
    const quint32 fixed = qEnvironmentVariable("TALVO_TEST_SEED").toUInt(&ok);
    const quint32 s = ok ? fixed : quint32(std::random_device{}());
    qInfo("seed %u (TALVO_TEST_SEED=%u repeats it)", s, s);
    return s;
}

// The whole-text marking: every keyword searched from byte 0, each search going on after its hit.
void wholeText(const CodeEditor &editor, const QByteArray &bytes, std::map<int, QString> &table, QByteArray &cover)
{
    table.clear();
    cover = QByteArray(bytes.size(), '\0');
    // The keys are taken in list order, so of two keys starting at the same byte the later one
    // keeps the table entry. The cover is a union: "for" and "format" on the text "format" give
    // one entry at 0 and six covered bytes.
    for (const auto &entry : editor.valueList) {
        const QByteArray key = entry.first.toUtf8();
        int from = 0, at;
        // An empty key would match at `from` without moving it on, and the loop would not end.
        while (!key.isEmpty() && (at = bytes.indexOf(key, from)) >= 0) {
            table[at] = entry.first;
            for (int i = at; i < at + key.size(); ++i)
                cover[i] = 1;
            from = at + key.size();
        }
    }
}

} // namespace

class TestEditorIndexes : public QObject
{
    Q_OBJECT
private slots:
    void randomEditsMatchAWholeTextSearch_data()
    {
        QTest::addColumn<quint32>("fixedSeed");
        QTest::newRow("random") << 0u;
        // A completion list opened by typing stayed open through a redo and an insertion before
        // it; the caret put elsewhere, Return accepted it over the bytes from its old place.
        QTest::newRow("list kept open while the text changes") << 2204807416u;
    }
    void randomEditsMatchAWholeTextSearch()
    {
        QFETCH(quint32, fixedSeed);
        TestHome home;
        QVERIFY(writeSettings());
        // The keys are picked to collide: "if" lies inside "elif", "in" inside "print", "for"
        // begins "format", "ss" can overlap itself, and "değer" has a two-byte letter that sets
        // bytes apart from characters.
        QVERIFY(writeHelpKeywords(home, R"({"print": "p.html", "if": "i.html", "elif": "e.html", "else": "x.html",
            "for": "f.html", "format": "fm.html", "in": "in.html", "değer": "d.html", "ss": "s.html"})"));
        WindowFixture f;
        CodeEditor *editor = f.addEditor(QStringLiteral("class A:\n    def f(self, değer):\n        print(değer)\n"));
        QCOMPARE(editor->valueList.size(), 9);
        // A seed stands for one sequence of draws. Adding, removing or reordering a call of rng()
        // below, or changing the pieces, makes the fixed row replay other edits than the ones it
        // was kept for.
        std::mt19937 rng(seed(fixedSeed));
        const QStringList pieces = {"print(", "if ", "elif", "else:", "for x in y", "format", "değer", "class ",
                                    "def ", "ss", "s", "\n", "\r\n", "  ", "ş", "e", "l", ":", "#"};
        auto piece = [&] { return pieces.at(int(rng() % unsigned(pieces.size()))); };
        for (int step = 0; step < 400; ++step) {
            const int length = editor->length();
            // The + 1 lets the end of the text be picked too. An empty text takes no number from
            // the generator here.
            const int pos = length ? int(rng() % unsigned(length + 1)) : 0;
            int line, index;
            editor->lineIndexFromPosition(pos, &line, &index);
            const QByteArray before = editor->text().toUtf8();
            // Set by the edits that go through key events; the outline is compared after those
            // alone.
            bool keyed = false;
            // Typing holds two of the nine values, so it comes up twice as often as each other
            // branch.
            switch (rng() % 9) {
            case 0: case 1:
                editor->setCursorPosition(line, index);
                typeText(editor, piece());
                keyed = true;
                break;
            case 2:
                editor->setCursorPosition(line, index);
                QTest::keyClick(editor, Qt::Key_Return);
                keyed = true;
                break;
            case 3:
                editor->setCursorPosition(line, index);
                QTest::keyClick(editor, Qt::Key_Backspace);
                keyed = true;
                break;
            case 4: {
                QString lines;
                // The bound is drawn again on each pass. It is at least 1, so the first line is
                // always added, and at most 5, so there is no sixth.
                for (int i = 0; i < 1 + int(rng() % 5); ++i)
                    lines += piece() + piece() + QLatin1Char('\n');
                QApplication::clipboard()->setText(lines);
                editor->setCursorPosition(line, index);
                QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
                keyed = true;
                break;
            }
            case 5: {
                // Positions are bytes; a deletion stays on character boundaries.
                int endLine, endIndex;
                // The end lies 0 to 11 bytes further on, cut off at the end of the text; 0 leaves
                // the selection empty.
                editor->lineIndexFromPosition(std::min(length, pos + int(rng() % 12)), &endLine, &endIndex);
                editor->setSelection(line, index, endLine, endIndex);
                editor->removeSelectedText();
                break;
            }
            case 6:
                editor->insertAt(piece() + piece(), line, index);
                break;
            case 7:
                editor->undo();
                break;
            default:
                // About one step in ninety replaces the whole text, which the indexes must follow
                // as well as a small edit.
                if (rng() % 10 == 0)
                    editor->setText(QString::fromUtf8(before) + piece());
                else
                    editor->redo();
                break;
            }
            QCOMPARE(editor->characterCount(), pystr::length(editor->text()));
            const QByteArray bytes = editor->text().toUtf8();
            const QByteArray what = "step " + QByteArray::number(step) + ": \"" + before + "\" -> \"" + bytes + "\"";
            std::map<int, QString> table;
            QByteArray cover;
            wholeText(*editor, bytes, table, cover);
            QVERIFY2(editor->wordDict() == table, what.constData());
            // Read back from the editor library byte by byte, so the marks really set are tested
            // and not just the table. Values are brought to 0 or 1 to compare with the cover.
            QByteArray marked(bytes.size(), '\0');
            for (int i = 0; i < bytes.size(); ++i)
                marked[i] = editor->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, 0, i) ? 1 : 0;
            QVERIFY2(marked == cover, what.constData());
            // Rebuilding at every fourth step lets several edits pile up in between.
            if (step % 4 == 0) {
                // The word index read again from the lines changed since the last rebuild.
                editor->updateAutoComplete();
                QTRY_VERIFY(editor->wordIndexReady());
                QStringList scan = CodeEditor::wordListEntries(editor->keywords, editor->text());
                QStringList held = editor->wordListIndex().entries();
                // Only the order is left out of the comparison: a word missing, left over or held
                // twice still fails.
                std::sort(scan.begin(), scan.end());
                std::sort(held.begin(), held.end());
                QVERIFY2(held == scan, what.constData());
            }
            if (keyed) {
                // The map gives its keys in ascending order and its values in the same order, so
                // the view's two lists must match in order and stay parallel.
                const QMap<int, QString> outline = CodeView::makeDictForCodeView(editor->text());
                QVERIFY2(f.window.outlineView()->linenumbers == outline.keys(), what.constData());
                QVERIFY2(f.window.outlineView()->code == outline.values(), what.constData());
            }
        }
    }
};

QTEST_MAIN(TestEditorIndexes)
#include "tst_EditorIndexes.moc"

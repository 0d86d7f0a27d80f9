/*
 * Checks the steps that lead from a faulty Python line to a finished suggestion: blanking unpaired
 * brackets, splitting into tokens, masking strings, merging an example's tokens with the faulty
 * line's, joining the result and restoring the indentation. Masking and merging depend on a word
 * list, so their tests write word files into the test home first and create the engine afterwards.
 * The other steps are static functions and are checked with plain data rows. One test also runs
 * Python's own tokenize on a long list of lines and expects the same tokens or a failure on both
 * sides.
 */
#include "alignment.h"
#include "checkError.h"
#include "pytokenize.h"
#include "testhome.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

namespace {

const char *kPython = "/usr/bin/python3";

// Lines for the comparison with Python's tokenize: the awkward ones first.
QStringList oracleLines()
{
    QStringList lines{
        "", "   ", "\t", "x", "print(\"Merhaba\")", "    print(x)", "\tif a:", " \t x = 1",
        "# yorum", "    # girintili yorum", "x = 1  # sonda yorum", "x = 1  # yorum\r",
        "print(\"abc", "print \"abc", "print('abc", "s = \"\"\"abc\"\"\"", "s = '''abc'''", "s = \"\"\"abc",
        "s = r\"\\d+\"", "s = rb'x' + Rb\"y\" + f\"{a}\" + F'{b!r}' + u\"ü\" + br\"q\"", "s = ub\"x\"",
        "s = \"\"", "s = \"a\\\"b\"", "s = 'it\\'s'", "s = \"\\\\\"", "print(\"a\", 'b', \"c\")",
        "a $ b", "a ? b", "a ` b", "x = a \\ b", "x = a\\", "x = 1\r", "a\rb", "\r", "   \r",
        "x = \u201cakıllı tırnak\u201d", "yaş = 15", "öğrenci_adı = \"Çağla\"", "ışık = İstanbul",
        "x = \"🙂 gülümse\"", "x🙂 = 1", "e\u0301 = 1", "x² = 4", "٣ + 1", "_ = 1",
        "0b2", "0b101 + 0o17 + 0xFF + 0XaB", "1_000_000", "1__0", "0777", "00", "1if x else 2",
        "1.5", "1.", ".5", "1e5", "1E-5", "1.5e+3", "1j", "1.5J", "1e5j", "1.5ej", "1_0.0_1", "3.14.15",
        "x ... y", "a.b.c", "x...", "a->b", "a := 1", "a **= 2", "a //= 3", "a >>= 1", "a <<= 1", "a != b",
        "a <> b", "a @= b", "~a ^ b | c & d", "x = [1, 2, {3: (4)}]", "f(*args, **kwargs)",
        "print(x", "print(x))", ")x(", "[(])", "f([x)]", "print(\"(\")", "print(\"a)\"", "x = (1,",
        "x = {", "x = }", "lambda x: x + 1", "def f(a, b=2) -> int:", "class A(B):",
        "if __name__ == \"__main__\":", "for i in range(10):", "while True: break",
        "try: pass", "except ValueError as e:", "import os, sys", "from math import sqrt as kok",
        "print(f\"{ad} {yas + 1} yaşında\")", "print(f'{x:.2f}')", "x = - 1", "x = a - b",
        "x=a-b*c/d%e//f**g", "x = not a and b or c", "x\f= 1", "\fx = 1", "\f  x = 1",
        "# -*- coding: utf-8 -*-", "# coding: latin-1 şık", "# vim: set fileencoding=ascii :",
        "# coding: yok-boyle-bir-kodlama", "# coding=cp1254 ğ", "\ufeffx = 1", "\ufeff# coding: latin-1",
        "x = 1\n", "if x:\n    y = 1\n", "if x:\n    y = 1\n  z = 2\n", "x = (1,\n2)\n", "s = '''a\nb'''\n",
        "s = 'a\\\nb'\n", "s = 'a\\\nb\nc'\n", "x = 1 + \\\n2\n", "x = 1\r\ny = 2\r\n", "\n\n# c\n",
        "a = 1\n\nb = 2", "def f():\n\tif x:\n\t\treturn 1\n\treturn 2",
    };
    // Lengths far beyond a typed line: a string of 10000 letters, 5000 brackets opened and closed
    // again, and a call whose bracket and string both stay open.
    lines << QStringLiteral("x = \"") + QString(10000, QLatin1Char('a')) + QLatin1Char('"');
    lines << QString(5000, QLatin1Char('(')) + QString(5000, QLatin1Char(')'));
    lines << QStringLiteral("print(\"") + QString(3000, QLatin1Char('b'));
    return lines;
}

} // namespace

class tst_CodeTokens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checkBalance_data();
    void checkBalance();
    void tokens_data();
    void tokens();
    void tokenFailures_data();
    void tokenFailures();
    void agreesWithPythonTokenize();
    void stringMasking();
    void merging();
    void joining_data();
    void joining();
    void fixedLine_data();
    void fixedLine();

private:
    // Holds the folder tree that writeWords fills. It lives as long as the test object, so word
    // files stay in place from one slot to the next until writeWords replaces them.
    std::unique_ptr<TestHome> m_home;
    void writeWords(const QMap<QString, QByteArray> &files);
};

// A failure here keeps Qt Test from running the other slots, so they may use m_home without
// checking it.
void tst_CodeTokens::initTestCase()
{
    m_home = std::make_unique<TestHome>(false);
    QVERIFY(m_home->isValid());
}

// Replaces the whole word folder by `files` (file name to content). Call it before creating the
// checkError that should see the words.
void tst_CodeTokens::writeWords(const QMap<QString, QByteArray> &files)
{
    // Without the removal, words of an earlier call would stay listed and change what counts as a
    // user's token.
    QDir(m_home->file(QStringLiteral("Data/Python_Words"))).removeRecursively();
    // The folder is created even for an empty map, which gives merging its case of a folder
    // without words.
    QVERIFY(QDir().mkpath(m_home->file(QStringLiteral("Data/Python_Words"))));
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY(m_home->write(QStringLiteral("Data/Python_Words/") + it.key(), it.value()));
}

// The brackets stay as they are when all of them pair up; otherwise each one becomes a blank, so
// the text keeps its length.
void tst_CodeTokens::checkBalance_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one unclosed") << "print(x" << "print x";
    QTest::newRow("closing first") << ")x(" << " x ";
    // The round and square brackets cross, and the correct {} at the end is blanked with them: 8
    // characters in, 8 out.
    QTest::newRow("wrong order blanks all kinds") << "f([x)]{}" << "f  x    ";
    QTest::newRow("pairs up") << "a[(1)]{2}" << "a[(1)]{2}";
    QTest::newRow("no brackets") << "abc" << "abc";
    // Quotes are not looked at, so this text has two opening brackets and one closing bracket, and
    // all three are blanked although the code is correct.
    QTest::newRow("bracket in a string counts") << "print(\"(\")" << "print \" \" ";
    QTest::newRow("empty") << "" << "";
}

void tst_CodeTokens::checkBalance()
{
    QFETCH(QString, text);
    QTEST(checkError::checkBalance(text), "expected");
}

// token() blanks unpaired brackets before it splits the line. Line feeds and empty tokens are left
// out, and a double-quoted string longer than two characters is split into quote, content and
// quote.
void tst_CodeTokens::tokens_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("blanks") << "    " << QStringList{};
    QTest::newRow("comment") << "# yorum" << QStringList{"# yorum"};
    QTest::newRow("indented comment") << "    # yorum" << QStringList{"# yorum"};
    QTest::newRow("indentation first") << "    x = 1" << QStringList{"    ", "x", "=", "1"};
    QTest::newRow("tab indentation") << "\tx" << QStringList{"\t", "x"};
    // The bracket has no partner and becomes a blank at the start of the line, which is then read
    // as indentation.
    QTest::newRow("unbalanced line starting with a bracket") << "(x" << QStringList{" ", "x"};
    // Only two characters long, so it is not split; the quotes would have no content between them.
    QTest::newRow("empty double-quoted string") << "x = \"\"" << QStringList{"x", "=", "\"\""};
    QTest::newRow("one character string") << "x = \"a\"" << QStringList{"x", "=", "\"", "a", "\""};
    // Just one quote is taken off each end, so the other two on each side stay with the content.
    QTest::newRow("triple double quotes")
        << "x = \"\"\"abc\"\"\"" << QStringList{"x", "=", "\"", "\"\"abc\"\"", "\""};
    QTest::newRow("single quotes stay whole") << "x = 'abc'" << QStringList{"x", "=", "'abc'"};
    QTest::newRow("f-string stays whole") << "f\"{a}\"" << QStringList{"f\"{a}\""};
    // The quote that is never closed comes out as a single token, together with the blank before
    // it, and the words after it are split like code.
    QTest::newRow("unclosed string") << "print \"abc de" << QStringList{"print", " ", "\"", "abc", "de"};
    QTest::newRow("CR LF line") << "x = 1\r" << QStringList{"x", "=", "1", "\r"};
    // Blanks in front of a character that starts no token come out one by one, while the blank
    // before "b" is skipped as usual.
    QTest::newRow("error characters with blanks") << "a  $ b" << QStringList{"a", " ", " ", "$", "b"};
    // Blanking turns the line into print " " with a trailing blank, so the string's content is a
    // single blank.
    QTest::newRow("bracket in string blanks brackets") << "print(\"(\")" << QStringList{"print", "\"", " ", "\""};
    QTest::newRow("Turkish name") << QStringLiteral("öğrenci = \"Çağla\"")
                                  << QStringList{QStringLiteral("öğrenci"), "=", "\"", QStringLiteral("Çağla"), "\""};
    QTest::newRow("emoji in a name") << QStringLiteral("x🙂 = 1") << QStringList{"x", QStringLiteral("🙂"), "=", "1"};
    // 2 is no binary digit, so the number ends after 0 and the rest is read as a name.
    QTest::newRow("number then name") << "0b2" << QStringList{"0", "b2"};
    QTest::newRow("longest operator") << "a **= b // c -> d" << QStringList{"a", "**=", "b", "//", "c", "->", "d"};
    QTest::newRow("minus") << "x = a - b" << QStringList{"x", "=", "a", "-", "b"};
}

void tst_CodeTokens::tokens()
{
    QFETCH(QString, line);
    QTEST(checkError::token(line), "expected");
}

void tst_CodeTokens::tokenFailures_data()
{
    QTest::addColumn<QString>("line");
    // The brackets pair up by count, so they are not blanked. The closing one belongs to the
    // string, though, and the tokenizer reaches the end with a bracket still open.
    QTest::newRow("string hides the missing bracket") << "print(\"a)\"";
    QTest::newRow("unclosed triple quotes") << "s = \"\"\"abc";
    QTest::newRow("unknown encoding") << "# coding: yok-boyle";
    // The last line is indented by 2, which matches neither of the open levels 0 and 4.
    QTest::newRow("dedent to no level") << "if x:\n    a\n  b";
}

void tst_CodeTokens::tokenFailures()
{
    QFETCH(QString, line);
    QVERIFY_EXCEPTION_THROWN(checkError::token(line), pytokenize::TokenError);
}

// Runs token() and Python's tokenize on the lines of oracleLines and compares the results line by
// line. Without the interpreter the test is skipped, not failed.
void tst_CodeTokens::agreesWithPythonTokenize()
{
    if (!QFileInfo::exists(QString::fromLatin1(kPython)))
        QSKIP("/usr/bin/python3 is not installed");
    const QStringList lines = oracleLines();
    QJsonArray sent;
    // token() does this blanking itself, so Python has to get the blanked text for both sides to
    // split the same input.
    for (const QString &line : lines)
        sent.append(checkError::checkBalance(line));
    // Python's side: tokenize, then the same dropping and splitting of quoted strings.
    const QString script = QStringLiteral(
        "import sys, io, json, tokenize\n"
        "out = []\n"
        "for s in json.loads(sys.stdin.buffer.read().decode('utf-8')):\n"
        "    try:\n"
        "        toks = []\n"
        "        for tk in tokenize.tokenize(io.BytesIO(s.encode('utf-8')).readline):\n"
        "            if tk.type == tokenize.ENCODING or tk.string in ('', '\\n'):\n"
        "                continue\n"
        "            t = tk.string\n"
        "            if len(t) > 2 and t[0] == '\"' and t[-1] == '\"':\n"
        "                toks += ['\"', t[1:-1], '\"']\n"
        "            else:\n"
        "                toks.append(t)\n"
        "        out.append(toks)\n"
        "    except Exception:\n"
        "        out.append(None)\n"
        "sys.stdout.buffer.write(json.dumps(out).encode('utf-8'))\n");
    QProcess python;
    // -I keeps environment variables, the user's packages and the working folder from affecting
    // the script's imports.
    python.start(QString::fromLatin1(kPython), {QStringLiteral("-I"), QStringLiteral("-c"), script});
    QVERIFY(python.waitForStarted());
    python.write(QJsonDocument(sent).toJson(QJsonDocument::Compact));
    // The script reads its input to the end before it starts, so it would wait until the timeout
    // if the channel stayed open.
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(60000));
    QCOMPARE(python.exitCode(), 0);
    const QJsonArray answers = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    // The loop below reads answers by the index of the line, so there must be one answer for each
    // line, failed ones included.
    QCOMPARE(answers.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        // Both sides become compact JSON text, with null for a line that failed. Two failures
        // therefore agree whatever their messages say, and a failure never equals an empty token
        // list, which is [].
        QString ours;
        try {
            ours = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(checkError::token(lines[i])))
                                         .toJson(QJsonDocument::Compact));
        } catch (const pytokenize::TokenError &) {
            ours = QStringLiteral("null");
        }
        const QString theirs = answers[i].isNull()
                                   ? QStringLiteral("null")
                                   : QString::fromUtf8(QJsonDocument(answers[i].toArray()).toJson(QJsonDocument::Compact));
        // Stops at the first difference. The texts are cut in the message because some of the
        // lines have thousands of characters.
        if (ours != theirs)
            QFAIL(qPrintable(QStringLiteral("line %1 %2:\n ours   %3\n python %4")
                                 .arg(i)
                                 .arg(QString::fromUtf8(QJsonDocument(QJsonArray{lines[i].left(80)}).toJson()),
                                      ours.left(300), theirs.left(300))));
    }
}

// A token that is not in the word list and stands next to a quote becomes _STR_. The quote is a
// listed word in the first part, so it is left alone.
void tst_CodeTokens::stringMasking()
{
    writeWords({{"kelimeler.txt", "print\n\"\n(\n)\n=\n"}});
    const checkError engine;
    QCOMPARE(engine.is_user_string({"print", "(", "\"", "Merhaba", "\"", ")"}),
             (QStringList{"print", "(", "\"", "_STR_", "\"", ")"}));
    // A first token that is no word, followed by a quote, is masked; a last one with no quote
    // before it stays.
    QCOMPARE(engine.is_user_string({"ad", "\"", "x", "son"}), (QStringList{"_STR_", "\"", "_STR_", "son"}));
    const QStringList noQuotes{"x", "=", "y"};
    // "x" and "y" are not listed either, but without a quote beside them nothing is masked.
    QCOMPARE(engine.is_user_string(noQuotes), noQuotes);
    // Two strings side by side: a quote that is no word would be masked beside another quote.
    writeWords({{"kelimeler.txt", "print\n"}});
    // "a" is masked although the quote before it turns into _STR_ as well, so the original
    // neighbours decide, not the masked ones.
    QCOMPARE(checkError().is_user_string({"\"", "\"", "a"}), (QStringList{"_STR_", "_STR_", "_STR_"}));
}

// is_user_defined takes the example's tokens first and the faulty line's second, and goes through
// them by position: a listed word comes from the example, anything else from the faulty line.
void tst_CodeTokens::merging()
{
    const QString G = alignment::gap();
    // One file has CR LF line ends and the other LF; the words must come out without the carriage
    // return. They are spread over two files to show that all files are read.
    writeWords({{"a.txt", "print\r\n(\r\n"}, {"b.txt", ")\n-\n\"\n"}});
    const checkError engine;
    QStringList words = engine.wordList();
    // Sorted so that the check does not depend on the order in which the words were read.
    words.sort();
    QCOMPARE(words, (QStringList{"\"", "(", ")", "-", "print"}));
    // "prnt" is replaced by the listed "print" and the gaps by the brackets, while "x" is not
    // listed and gives way to the learner's "y".
    QCOMPARE(engine.is_user_defined({"print", "(", "x", ")"}, {"prnt", G, "y", G}),
             (QStringList{"print", "(", "y", ")"}));
    // A gap of the example counts as a listed word: the faulty line's stray token goes (the
    // join drops the gap); a minus of the example stays.
    QCOMPARE(engine.is_user_defined({G, "a", "-", "b"}, {"    ", "c", "-", "d"}),
             (QStringList{G, "c", "-", "d"}));
    QCOMPARE(engine.is_user_defined({}, {}), QStringList{});

    // A subfolder in the word folder holds no words.
    QVERIFY(QDir().mkpath(m_home->file(QStringLiteral("Data/Python_Words/alt"))));
    QCOMPARE(checkError().wordList().size(), 5);

    writeWords({});
    const checkError noWords;
    // With no words listed, each position takes the faulty line's token. The result is as long as
    // the example, so the fourth token "d" is dropped.
    QCOMPARE(noWords.is_user_defined({"print", "(", "x"}, {"a", "b", "c", "d"}), (QStringList{"a", "b", "c"}));
}

// strTrueData puts a blank after names, numbers and operators but none next to the brackets and
// quotes in these rows. The result is a readable line, not the exact spacing the learner typed.
void tst_CodeTokens::joining_data()
{
    const QString G = alignment::gap();
    QTest::addColumn<QStringList>("tokens");
    QTest::addColumn<QString>("expected");
    QTest::newRow("call without arguments") << QStringList{"f", "(", ")"} << "f()";
    QTest::newRow("placeholder string") << QStringList{"f", "(", "\"", "{}", "\"", ")"} << "f(\"{}\")";
    QTest::newRow("starts with a quote") << QStringList{"\"", "a", "\""} << "\"a\"";
    // Gaps add neither text nor a blank of their own. The blank after "1" remains, and fixedLine
    // removes it later.
    QTest::newRow("gaps vanish") << QStringList{G, "x", G, "=", G, "1", G} << "x = 1 ";
    QTest::newRow("minus stays") << QStringList{"x", "=", "a", "-", "b"} << "x = a - b ";
    QTest::newRow("last name keeps a blank") << QStringList{"x"} << "x ";
    QTest::newRow("tab and line feed without blank") << QStringList{"\t", "x", "\n"} << "\tx \n";
    // The blank after "=" is left out because a quote follows.
    QTest::newRow("assignment of a string") << QStringList{"x", "=", "\"", "a", "\""} << "x =\"a\"";
    QTest::newRow("whole string token") << QStringList{"x", "=", "\"\""} << "x =\"\"";
    QTest::newRow("empty") << QStringList{} << "";
}

void tst_CodeTokens::joining()
{
    QFETCH(QStringList, tokens);
    QTEST(checkError::strTrueData(tokens), "expected");
}

// fixedLine takes the indentation from the old line and the rest from the suggestion, with the
// blanks at both ends of the suggestion removed.
void tst_CodeTokens::fixedLine_data()
{
    QTest::addColumn<QString>("oldLine");
    QTest::addColumn<QString>("suggestion");
    QTest::addColumn<QString>("expected");
    // The suggestion starts with five blanks, one more than the old line's four; using both
    // indentations, or only the suggestion's, would break the Python block.
    QTest::newRow("indentation not doubled") << "    print(x" << "     print(x)" << "    print(x)";
    QTest::newRow("tab and spaces kept") << "\t    if x" << "\t     if x :" << "\t    if x :";
    QTest::newRow("trailing blank of the join") << "x = a - " << "x = a - b " << "x = a - b";
    QTest::newRow("no indentation") << "prnt(1)" << "print(1)" << "print(1)";
    // The old line is nothing but indentation, and its three blanks are kept in front of the
    // suggestion.
    QTest::newRow("blank faulty line") << "   " << "pass " << "   pass";
}

void tst_CodeTokens::fixedLine()
{
    QFETCH(QString, oldLine);
    QFETCH(QString, suggestion);
    QTEST(checkError::fixedLine(oldLine, suggestion), "expected");
}

// Runs the slots under a QCoreApplication, without a display. The moc file has to be included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_CodeTokens)
#include "tst_CodeTokens.moc"

/*
 * Small Python programs, most with one slip, go through python3's compile step, and the Turkish
 * texts built from its report are compared with what each data row expects. In the usual path a
 * source string becomes odev.py, the compile report goes to the edit search, and report and edit
 * then feed both the error list's first row and the run's explanation. Other tests hand in
 * ready-made checker messages or report texts, so they start no interpreter. The interpreter path,
 * the explanation rows and the open database are shared: initTestCase fills them once and later
 * tests only read them. Finding lines count from 0, while most data rows give the line from 1.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

#include "diagnostic.h"
#include "runtimeerrortable.h"
#include "sqlitedb.h"
#include "checkerplain.h"
#include "syntaxreport.h"
#include "checkerbundle.h"
#include "testhome.h"
#include "syntaxhint.h"
#include "tracebackexplainer.h"
#include "fixcheck.h"

// The interpreter's compile report in the error list, the checker's corrected texts and the
// follow-on findings left out.
class tst_SyntaxReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void correctionsMatchPinnedCatalogue();
    void plainTemplatesMatchPinnedCatalogue();
    void noCatalogueTextStaysEnglish();
    void plainCheckerText_data();
    void plainCheckerText();
    void correctCheckerText_data();
    void correctCheckerText();
    void listRowsDropsFollowOns_data();
    void listRowsDropsFollowOns();
    void compileOnly();
    void firstReadRows_data();
    void firstReadRows();
    void signRepairNamesTheSign_data();
    void signRepairNamesTheSign();
    void signRepairOnlySafeEdits_data();
    void signRepairOnlySafeEdits();
    void messageEditWithOtherReading_data();
    void messageEditWithOtherReading();
    void signRepairWithoutInterpreter();
    void smallEditOfBareReport_data();
    void smallEditOfBareReport();
    void slipClasses_data();
    void slipClasses();
    void slipInWordsOnly_data();
    void slipInWordsOnly();
    void lineStatedOnlyWhereOffered_data();
    void lineStatedOnlyWhereOffered();
    void fstringBracesNamed_data();
    void fstringBracesNamed();
    void closerAfterValuesBelow_data();
    void closerAfterValuesBelow();
    void lineEndingWithColon_data();
    void lineEndingWithColon();
    void keywordWrittenOtherwise_data();
    void keywordWrittenOtherwise();
    void twoSlips_data();
    void twoSlips();
    void namedSlipEditOnly();
    void caretCountedInBytes();
    void searchBounded();
    void hintsFromThreads();
    void valueLeftOut_data();
    void valueLeftOut();
    void starAfterEquals();
    void commaPlaceNamed();
    void invalidSyntaxHint_data();
    void invalidSyntaxHint();
    void catchAllsDoNotQuote();
    void rowOfRealReport_data();
    void rowOfRealReport();
    void guessPassedOnOnlyWhenItExists_data();
    void guessPassedOnOnlyWhenItExists();

private:
    // Tests that want the answer without an edit search hand over an empty path, or leave the
    // argument out, and do not change this member.
    QString m_python;
    // Holds the rows after transformRuntimeErrorRows has worked on them in place.
    // catchAllsDoNotQuote reads column 1 as the row's name and column 2 as its text, so a new
    // column order shows there first.
    RuntimeErrorList m_rows;
    // Opened by initTestCase, and used through lookup(). It has to exist before a test passes
    // lookup on as a callback, since lookup goes through the pointer without checking it.
    std::unique_ptr<SqliteDb> m_db;
    QString lookup(const QVariant &key) const;
    // `source` as the learner's file in `dir`, compiled: false unless it gives a syntax report.
    bool compiled(QTemporaryDir &dir, const QString &source, QString *file, std::optional<QString> *report) const;
};

namespace {

// The program as the learner's file "odev.py" in `dir`; empty when it cannot be written.
QString writeProgram(const QTemporaryDir &dir, const QString &source)
{
    // The name is the same for each program, so a second call in one folder overwrites the first.
    // The hand-written reports below name "odev.py" as well.
    const QString file = dir.filePath(QStringLiteral("odev.py"));
    QFile f(file);
    // The write counts only when as many bytes went out as the UTF-8 form has. Characters would be
    // the wrong measure: "eğer" has 4 characters but 5 bytes. An invalid folder is found first,
    // before a file is opened.
    if (!dir.isValid() || !f.open(QIODevice::WriteOnly) || f.write(source.toUtf8()) != source.toUtf8().size())
        return QString();
    // The file object goes out of scope here, which closes it and writes out what is still
    // buffered. An interpreter the caller starts on this path therefore finds the whole program.
    return file;
}

// Makes a checker finding for the tests. The line is stored as given and counts from 0, so
// finding(0, ...) stands on the first line of the source. Start and end share that line, and the
// columns keep their defaults.
Diagnostic finding(int line, const QString &message, const QString &rule = QString())
{
    Diagnostic d;
    d.file = QStringLiteral("/ödev/p.py");
    d.severity = QStringLiteral("error");
    d.message = message;
    d.start.line = line;
    d.end.line = line;
    // Without a rule the field stays unset rather than an empty text. The parse findings in the
    // tests are made this way, and listRowsDropsFollowOns expects them to be treated differently
    // from findings with a rule.
    if (!rule.isEmpty())
        d.rule = rule;
    return d;
}


} // namespace

// Qt Test runs this slot before the tests, and a failure in it keeps them from running. Without
// python3 there is thus one clear message instead of a failure for each data row.
void tst_SyntaxReport::initTestCase()
{
    m_python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QVERIFY2(!m_python.isEmpty(), "python3 is needed");
    // The database comes from the build's home folder even when TALVO_HOME is already set from
    // outside. The variable is only filled in when it is missing, so an outside setting wins for
    // whatever else is read through it.
    const QString db = TestHome::buildHome() + QStringLiteral("Config/error_texts.db");
    // The edits the messages name are read from the program folder's texts, as the program reads them.
    if (!qEnvironmentVariableIsSet("TALVO_HOME"))
        qputenv("TALVO_HOME", QFile::encodeName(TestHome::buildHome()));
    // Read first and then transformed in place, because the explaining functions are given the
    // transformed rows. The same database file is opened once more below for the lookups by key.
    m_rows = readRuntimeErrorRows(db);
    transformRuntimeErrorRows(m_rows);
    m_db = std::make_unique<SqliteDb>(db, SqliteDb::Mode::ReadOnly);
}

// Fills in `file` and `report` for the caller and answers whether there is a slip to explain. The
// tests wrap it in QVERIFY, so a data row whose program the installed Python accepts stops here
// and is not judged on an explanation of nothing.
bool tst_SyntaxReport::compiled(QTemporaryDir &dir, const QString &source, QString *file, std::optional<QString> *report) const
{
    *file = writeProgram(dir, source);
    // An empty path means the program could not be written. `report` is then left as it was, so
    // callers may read it only after a true result.
    if (file->isEmpty())
        return false;
    *report = compileReport(m_python, *file);
    // The report has three states: no value when no compile took place, an empty text when the
    // file compiles, and the interpreter's text when it does not. Only the last one gives true.
    return *report && !(*report)->isEmpty();
}

// Fetches the row stored under `key` and returns its first column as text. It is a member, so
// tests pass it on inside a small lambda that captures `this`.
QString tst_SyntaxReport::lookup(const QVariant &key) const
{
    const auto found = m_db->query(QStringLiteral("select * from errorMessage where hash = ?"), {key});
    // A key that is not in the table is reported by an exception, not by an empty text, so a
    // missing row cannot pass for a row with an empty value. Code that gets this callback has to
    // expect DiagnosticsError.
    if (found.isEmpty())
        throw DiagnosticsError(QStringLiteral("yok"));
    return found.first().at(0).toString();
}

// The "Diagnostic" and "DiagnosticAddendum" tables of every message catalogue bundled in the
// checker's script, in that order.
static std::vector<nlohmann::json> pinnedCatalogues(const QString &bundle)
{
    // The result is a flat list of pairs. With two catalogues in the script, index 0 is the first
    // main table, 1 its detail table, 2 the second main table and 3 its detail table.
    std::vector<nlohmann::json> catalogues;
    for (nlohmann::json &j : checkerbundle::catalogues(bundle)) {
        // The main table and its detail table must be pushed one after the other.
        // noCatalogueTextStaysEnglish steps from the one to the other by adding 1 to a pointer,
        // which is also why a catalogue without details gets an empty object and not nothing.
        catalogues.push_back(j["Diagnostic"]);
        // The detail lines' table follows its catalogue's main table.
        catalogues.push_back(j.value("DiagnosticAddendum", nlohmann::json::object()));
    }
    return catalogues;
}

// Whether one of the catalogues holds `text` under `key` (a plain text or an object's message).
static bool catalogueHolds(const std::vector<nlohmann::json> &catalogues, const QString &key, const QString &text)
{
    // A hit in any of the tables is enough, so a true result says that the text exists under this
    // key but not in which language's catalogue. The callers ask for the English and the Turkish
    // text separately.
    const std::string k = key.toStdString();
    for (const nlohmann::json &cat : catalogues) {
        if (!cat.contains(k))
            continue;
        // An entry is either a plain text or an object that holds its text under "message". An
        // object without that field counts as an empty text, so it does not match a real one.
        const nlohmann::json &v = cat[k];
        const std::string value = v.is_object() ? v.value("message", "") : v.get<std::string>();
        // The whole text has to be equal, marks such as {name} included. A catalogue that only
        // renames a mark is therefore noticed too.
        if (QString::fromStdString(value) == text)
            return true;
    }
    return false;
}

// Every corrected text is still the pinned checker's: its English and its shipped Turkish stand
// in the checker's catalogues under the key. A new checker version that changes them fails here.
void tst_SyntaxReport::correctionsMatchPinnedCatalogue()
{
    // The checker's script is laid out by a separate install step and may be missing from a build.
    // The test is then skipped, not failed, since there is nothing to compare with.
    const QString bundle = TestHome::buildHome() + QStringLiteral("Bin/typecheck/node_modules/pyright/dist/pyright-internal.js");
    if (!QFile::exists(bundle))
        QSKIP("the type checker is not laid out (run npm ci in tools/typecheck)");
    const std::vector<nlohmann::json> catalogues = pinnedCatalogues(bundle);
    // Each catalogue adds two tables, so 2 is the count for one catalogue. An empty result means
    // the script could no longer be read into catalogues, and it stops here instead of as a
    // misleading "text changed" for the first key.
    QVERIFY2(catalogues.size() >= 2, qPrintable(QString::number(catalogues.size())));
    for (const CheckerTextCorrection &c : checkerTextCorrections()) {
        const bool english = catalogueHolds(catalogues, c.key, c.english);
        const bool shipped = catalogueHolds(catalogues, c.key, c.shipped);
        QVERIFY2(english, qPrintable(c.key + QStringLiteral(": English text changed")));
        QVERIFY2(shipped, qPrintable(c.key + QStringLiteral(": Turkish text changed")));
        // A correction equal to the shipped text would change nothing on the screen, so such an
        // entry is an error in the list itself and not in the checker.
        QVERIFY(c.corrected != c.shipped);
    }
}

// Every catalogue template the plain words are matched by is still the pinned checker's, in
// English and in Turkish. A new checker version that changes one fails here.
void tst_SyntaxReport::plainTemplatesMatchPinnedCatalogue()
{
    const QString bundle = TestHome::buildHome() + QStringLiteral("Bin/typecheck/node_modules/pyright/dist/pyright-internal.js");
    if (!QFile::exists(bundle))
        QSKIP("the type checker is not laid out (run npm ci in tools/typecheck)");
    const std::vector<nlohmann::json> catalogues = pinnedCatalogues(bundle);
    QVERIFY2(catalogues.size() >= 2, qPrintable(QString::number(catalogues.size())));
    // A template that no longer stands in the catalogue would not match the checker's message any
    // more, and the learner would get the checker's own wording. The key in the failure text tells
    // which entry to look at.
    for (const CheckerTemplate &c : plainCheckerTemplates()) {
        const bool english = catalogueHolds(catalogues, c.key, c.english);
        const bool turkish = catalogueHolds(catalogues, c.key, c.turkish);
        QVERIFY2(english, qPrintable(c.key + QStringLiteral(": English text changed")));
        QVERIFY2(turkish, qPrintable(c.key + QStringLiteral(": Turkish text changed")));
    }
}

// Every text the pinned checker gives in English under its Turkish texts (the Turkish catalogue's
// text is the English one, or the catalogue lacks it) is shown in Turkish: the first text the
// learner reads is never the checker's English.
void tst_SyntaxReport::noCatalogueTextStaysEnglish()
{
    const QString bundle = TestHome::buildHome() + QStringLiteral("Bin/typecheck/node_modules/pyright/dist/pyright-internal.js");
    if (!QFile::exists(bundle))
        QSKIP("the type checker is not laid out (run npm ci in tools/typecheck)");
    const std::vector<nlohmann::json> catalogues = pinnedCatalogues(bundle);
    // Reads an entry as catalogueHolds does, but gives an empty text for a value that is neither
    // text nor object. The loop below skips empty texts, so such an entry is passed over.
    const auto text = [](const nlohmann::json &v) {
        return QString::fromStdString(v.is_object() ? v.value("message", "") : v.is_string() ? v.get<std::string>() : "");
    };
    // The tables carry no language name, so a catalogue is recognised by how it words one known
    // message. Tables without that key are passed over. The pointer leads into `catalogues`, which
    // must not grow or shrink while the result is in use.
    const auto holding = [&](const QString &undefined) -> const nlohmann::json * {
        for (const nlohmann::json &cat : catalogues)
            if (cat.contains("symbolIsUndefined") && text(cat["symbolIsUndefined"]) == undefined)
                return &cat;
        return nullptr;
    };
    const nlohmann::json *english = holding(QStringLiteral("\"{name}\" is not defined"));
    const nlohmann::json *turkish = holding(QStringLiteral("\"{name}\" tanımlanmadı"));
    // Both must be found before the pointers are used. If the checker rewords this one message in
    // either language, the test stops here, and the texts searched for above have to follow the
    // new wording.
    QVERIFY(english && turkish);
    // Counts the texts really compared. Without it the test would also pass if the loops found
    // nothing to look at.
    int checked = 0;
    // The main texts, then their detail lines (the table after each), which stand indented.
    for (const int table : {0, 1}) {
        // Adding 0 stays on the main table and adding 1 moves to the detail table pushed right
        // after it. This rests on the order pinnedCatalogues keeps and on a vector's elements
        // lying next to each other.
        const nlohmann::json &en = *(english + table);
        const nlohmann::json &tr = *(turkish + table);
        for (auto it = en.begin(); it != en.end(); ++it) {
            const QString e = text(it.value());
            // Skips entries without text and those whose Turkish text differs from the English.
            // What remains is shown in English: the key is missing from the Turkish table, or its
            // text there is the English one.
            if (e.isEmpty() || (tr.contains(it.key()) && text(tr[it.key()]) != e))
                continue;
            ++checked;
            // Filled in as the checker fills it: every {mark} by a value.
            // A detail line as the checker indents it, with no-break spaces.
            QString shown = (table ? QStringLiteral("ad\n\u00a0\u00a0\u00a0\u00a0") : QString()) + e;
            // The marks are filled because the correction sees finished messages, not templates.
            // For example, "{name}" is not defined becomes "x" is not defined.
            shown.replace(QRegularExpression(QStringLiteral("\\{\\w+\\}")), QStringLiteral("x"));
            const QString corrected = ::correctCheckerText(shown);
            // Asks only that the text changes, not what it becomes. The wording of single
            // corrections is checked in correctCheckerText and plainCheckerText.
            QVERIFY2(corrected != shown, qPrintable(QString::fromStdString(it.key()) + QStringLiteral(": ") + e));
        }
    }
    QVERIFY(checked > 0);
}

// A checker finding the run would also hit, in the explainer's words and the learner's names.
void tst_SyntaxReport::plainCheckerText_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("message");
    // Pieces that must all stand in the text, in any order. They are names and code from the
    // program, so a general sentence that fits any program would not pass.
    QTest::addColumn<QStringList>("says");
    QTest::newRow("text plus a number") << "yas = input(\"Yaş: \")\nprint(yas + 1)\n" << 1 << 6
        << "İşleç \"+\", \"str\" ve \"Literal[1]\" türleri için desteklenmiyor" << QStringList{"«yas»", "int(input"};
    QTest::newRow("a method of another language") << "l = [1]\nl.push(2)\n" << 1 << 2
        << "Sınıf \"list[int]\" için \"push\" özniteliğine erişilemiyor\n  \"push\" özniteliği bilinmiyor"
        << QStringList{"l.append("};
    QTest::newRow("None from a function") << "def f(a):\n    print(a)\ns = f(1)\nprint(s[0])\n" << 3 << 6
        << "\"None\" türündeki nesne alt simgeleştirilebilir değil" << QStringList{"«s»", "«f»", "return"};
    QTest::newRow("a module's unknown name") << "import math\nmath.squrt(4)\n" << 1 << 5
        << "\"squrt\", \"math\" modülünün bilinen bir özniteliği değil" << QStringList{"squrt", "sqrt"};
    QTest::newRow("an argument missing") << "def alan(en, boy):\n    return en * boy\nprint(alan(3))\n" << 2 << 6
        << "\"boy\" parametresi için bağımsız değişken eksik" << QStringList{"'boy'", "def alan(en, boy)"};
    QTest::newRow("too many values") << "def kare(n):\n    return n * n\nprint(kare(2, 3))\n" << 2 << 14
        << "1 konumsal bağımsız değişken bekleniyordu" << QStringList{"kare()", "def kare(n)", "2"};
    QTest::newRow("a misspelt built-in, with the interpreter's guess") << "for i in rang(3):\n    print(i)\n" << 0 << 9
        << "\"rang\" tanımlanmadı" << QStringList{"«rang»", "«range» yazmak mı istediniz?"};
    QTest::newRow("a class's attribute not kept") << "class O:\n    def __init__(self):\n        notlar = []\n\n    def ekle(self, n):\n        self.notlar.append(n)\n" << 5 << 13
        << "Sınıf \"O*\" için \"notlar\" özniteliğine erişilemiyor\n  \"notlar\" özniteliği bilinmiyor" << QStringList{"satır 3", "self.notlar"};
    QTest::newRow("a method's name assigned") << "metin = \"a b\"\nk = metin.split\nfor x in k:\n    print(x)\n" << 2 << 9
        << "\"Overload[(sep: str | None = None, maxsplit: SupportsIndex = -1) -> list[str]]\" yeniden kullanılamaz"
        << QStringList{"satır 2", "metin.split()"};
    QTest::newRow("input converted") << "sayi = int(input)\n" << 0 << 11
        << "\"(prompt: object = \"\", /) -> str\" türünde bağımsız değişken, \"__new__\" işlevi içinde \"x\" türündeki "
           "\"ConvertibleToInt\" parametresine atanamaz"
        << QStringList{"«input»", "parantez"};
}

void tst_SyntaxReport::plainCheckerText()
{
    QFETCH(QString, program);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, message);
    QFETCH(QStringList, says);
    // The leading :: is needed, since the test slot has the same name and would be found first
    // inside the class. The program is handed over as text along with the path.
    const QString text = ::plainCheckerText(message, line, column, program, m_rows,
                                            [this](const QVariant &k) { return lookup(k); },
                                            QStringLiteral("/tmp/odev/program.py"));
    for (const QString &w : says)
        QVERIFY2(text.contains(w), qPrintable(w + QStringLiteral(" not in: ") + text));
    // Each of these pieces stands in at least one message of the data rows. Where a message holds
    // one, a text that merely passes it on fails here, even if the wanted words were added to it.
    for (const char *notation : {"Literal[", "list[int]", "türleri için", "ConvertibleToInt", "alt simgeleştirilebilir",
                                 "Overload[", "bekleniyordu", "erişilemiyor"})
        QVERIFY2(!text.contains(QLatin1String(notation)), qPrintable(text));
}

void tst_SyntaxReport::correctCheckerText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // The corrected line keeps the type the message names, here "int", and puts the new wording
    // around it. The shipped wording says that the value cannot be used again, while the error is
    // that its items cannot be gone through one by one.
    const QString iterable = QStringLiteral("\"int\" türündeki değerin öğeleri tek tek dolaşılamaz (yinelenebilir değil); "
                                            "for döngüsünde ya da in ile bir liste, metin, sözlük veya range() kullanın");
    // Two rows share the expected line: one message stands alone, the other is followed by an
    // indented detail line. The detail line must come through unchanged behind the corrected first
    // line.
    QTest::newRow("not iterable") << QStringLiteral("\"int\" yeniden kullanılamaz") << iterable;
    QTest::newRow("with the checker's detail line")
        << QStringLiteral("\"int\" yeniden kullanılamaz\n  \"__iter__\" yöntemi tanımlanmadı")
        << iterable + QStringLiteral("\n  \"__iter__\" yöntemi tanımlanmadı");
    QTest::newRow("a right text stays") << QStringLiteral("\"x\" tanımlanmamış") << QStringLiteral("\"x\" tanımlanmamış");
    // The faulty wording inside a longer sentence is left alone. A looser match would rewrite
    // texts that only happen to contain the same words.
    QTest::newRow("only a whole line is replaced")
        << QStringLiteral("Bu \"int\" yeniden kullanılamaz mı") << QStringLiteral("Bu \"int\" yeniden kullanılamaz mı");
}

void tst_SyntaxReport::correctCheckerText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(::correctCheckerText(message), shown);
}

void tst_SyntaxReport::listRowsDropsFollowOns_data()
{
    QTest::addColumn<bool>("compiles");
    // A finding without a rule shows as the line and a bare colon, such as "1:". The lines are
    // printed as they are stored, without adding 1.
    QTest::addColumn<QStringList>("listed"); // line:rule of every row, in order
    QTest::newRow("compiles: every finding stays") << true
        << QStringList{"1:", "2:", "2:reportUndefinedVariable", "4:reportAttributeAccessIssue",
                       "7:reportUndefinedVariable", "7:reportCallIssue"};
    // The report on line 2 first; the parse findings and what lies in their stretch go; one
    // finding per line.
    QTest::newRow("does not compile") << false
        << QStringList{"2:SyntaxError", "4:reportAttributeAccessIssue", "7:reportUndefinedVariable"};
}

void tst_SyntaxReport::listRowsDropsFollowOns()
{
    QFETCH(bool, compiles);
    QFETCH(QStringList, listed);
    const DiagnosticVector checker{
        finding(1, QStringLiteral("\":\" bekleniyor")),
        finding(2, QStringLiteral("İfade bekleniyordu")),
        finding(2, QStringLiteral("\"y\" tanımlanmamış"), QStringLiteral("reportUndefinedVariable")),
        finding(4, QStringLiteral("öznitelik yok"), QStringLiteral("reportAttributeAccessIssue")),
        finding(7, QStringLiteral("\"z\" tanımlanmamış"), QStringLiteral("reportUndefinedVariable")),
        finding(7, QStringLiteral("çağrı"), QStringLiteral("reportCallIssue")),
    };
    std::optional<ExplainedSyntaxReport> syntax;
    if (!compiles) {
        ExplainedSyntaxReport r;
        r.row = finding(2, QStringLiteral("açıklama"), QStringLiteral("SyntaxError"));
        syntax = r;
    }
    QStringList got;
    // The order is compared as well as the content, so the report's row has to come first although
    // a checker finding stands on an earlier line.
    for (const Diagnostic &d : listRows(checker, syntax))
        got << QStringLiteral("%1:%2").arg(d.start.line).arg(d.rule.value_or(QString()));
    QCOMPARE(got, listed);
}

// Compiled, never run: a program that would write a file leaves none; a missing interpreter
// gives no report rather than a wrong one.
void tst_SyntaxReport::compileOnly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file both programs would write if they were run. It is looked for after both compiles,
    // since a file left by either would show that code was executed.
    const QString marker = dir.filePath(QStringLiteral("calisti.txt"));
    // The blank in this name and the Turkish letter in the next one check that a path reaches the
    // interpreter whole, not split or wrongly encoded.
    const QString good = dir.filePath(QStringLiteral("iyi program.py"));
    const QString bad = dir.filePath(QStringLiteral("hatalı.py"));
    QFile g(good);
    QVERIFY(g.open(QIODevice::WriteOnly));
    // The path goes into a raw Python text, so a backslash in it is not read as the start of an
    // escape.
    g.write(QStringLiteral("open(r'%1', 'w').write('x')\n").arg(marker).toUtf8());
    // Closed before the compile, because bytes still in the buffer would not be in the file the
    // interpreter reads.
    g.close();
    QFile b(bad);
    QVERIFY(b.open(QIODevice::WriteOnly));
    b.write(QStringLiteral("open(r'%1', 'w').write('x')\nif 3 > 2\n    print('büyük')\n").arg(marker).toUtf8());
    b.close();

    // A program that compiles gives a value that is an empty text. That differs from no value at
    // all, which means no answer could be had, and callers must keep the two apart.
    const std::optional<QString> clean = compileReport(m_python, good);
    QVERIFY(clean.has_value());
    QVERIFY2(clean->isEmpty(), qPrintable(*clean));
    const std::optional<QString> report = compileReport(m_python, bad);
    QVERIFY(report.has_value());
    QVERIFY2(report->contains(QStringLiteral("SyntaxError")), qPrintable(*report));
    QVERIFY2(report->contains(QStringLiteral("line 2")), qPrintable(*report));
    QVERIFY(!QFileInfo::exists(marker));
    // This interpreter path leads nowhere, so there must be no value. An empty text here would
    // tell the caller that a broken program compiles.
    QVERIFY(!compileReport(dir.filePath(QStringLiteral("yok/python3")), bad).has_value());
    // A byte-order mark, which a run accepts, is no syntax error.
    const QString bom = dir.filePath(QStringLiteral("bom.py"));
    QFile m(bom);
    QVERIFY(m.open(QIODevice::WriteOnly));
    // The three bytes are the UTF-8 byte-order mark. A hex escape in C++ runs on over further hex
    // digits, and the last one ends here only because p is not one; a program that begins with a
    // letter from a to f would need the text split in two.
    m.write("\xEF\xBB\xBFprint('merhaba')\n");
    m.close();
    const std::optional<QString> withMark = compileReport(m_python, bom);
    QVERIFY(withMark.has_value());
    QVERIFY2(withMark->isEmpty(), qPrintable(*withMark));
    // An empty path, as when no interpreter was found, has to give the same answer as a path that
    // leads nowhere.
    QVERIFY(!compileReport(QString(), bad).has_value());
}

void tst_SyntaxReport::firstReadRows_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("line");     // 1-based line of the first row
    QTest::addColumn<QString>("names"); // a piece the first row's text must hold
    QTest::newRow("missing colon") << "yas = 20\nif yas > 18\n    print('yetişkin')\n" << 2 << "(:)";
    QTest::newRow("unclosed bracket") << "not_ = int('40'\nprint(not_)\n" << 1 << "(";
    QTest::newRow("unexpected indent") << "ad = 'Ece'\n    print(ad)\n" << 2 << "girinti";
    QTest::newRow("block not indented") << "for i in range(3):\nprint(i)\n" << 2 << "girinti";
    QTest::newRow("arrow for at least") << "puan = 70\nif puan => 50:\n    print('geçti')\n" << 2 << ">=";
    QTest::newRow("double ampersand") << "a = 3\nif a > 1 && a < 5:\n    print(a)\n" << 2 << "and";
    QTest::newRow("else if") << "n = 4\nif n > 5:\n    print(1)\nelse if n > 2:\n    print(2)\n" << 4 << "elif";
    QTest::newRow("increment") << "sayac = 0\nsayac++\nprint(sayac)\n" << 2 << "+= 1";
    QTest::newRow("misspelt keyword") << "sayi = 3\nwhiel sayi > 0:\n    sayi -= 1\n" << 2 << "while";
    // Without the search, the token at the interpreter's position and what stands with it.
    QTest::newRow("the closer of an open bracket") << "x = [1, 2\nprint(x)\n" << 1 << "kapatan «]»";
    // The bracket that is too many is named together with the opener it lacks, so the learner is
    // not sent to look for another closer.
    QTest::newRow("the opener of a closer") << "print 5)\n" << 1 << "açan bir «(»";
    QTest::newRow("the quote of an open text") << "ad = 'Ece\nprint(ad)\n" << 1 << "aynı tırnakla («'»)";
    QTest::newRow("a starred value alone, by its own row") << "sayi = 5\nkopya = *sayi\n" << 2 << "tek başına kullanılamaz";
}

// The rows the pass lists for a program that does not compile: the interpreter's report, on its
// line, explained in Turkish without quoting Python's English text.
void tst_SyntaxReport::firstReadRows()
{
    QFETCH(QString, source);
    QFETCH(int, line);
    QFETCH(QString, names);
    QTemporaryDir dir;
    QString file;
    std::optional<QString> report;
    QVERIFY(compiled(dir, source, &file, &report));
    // The checker's parse finding names another line and another slip.
    const DiagnosticVector checker{finding(0, QStringLiteral("İfade bekleniyordu"))};
    // No interpreter is passed here, unlike in signRepairNamesTheSign. No edit can then be tried,
    // and the text has to come from the report, the rows and the source alone.
    const DiagnosticVector rows = ::firstReadRows(
        checker, report, m_rows, [this](const QVariant &key) { return lookup(key); }, file, source);
    QVERIFY(!rows.empty());
    const Diagnostic &first = rows.front();
    QVERIFY2(first.rule.has_value(), qPrintable(first.message));
    QCOMPARE(first.start.line + 1, line);
    QVERIFY2(first.message.contains(names), qPrintable(first.message));
    // English pieces of Python's own messages. The words are matched whole and case counts, and
    // the pattern is built once for all data rows.
    static const QRegularExpression english(
        QStringLiteral("\\b(invalid syntax|expected|was never closed|unexpected indent|Perhaps|Did you mean)\\b"));
    QVERIFY2(!english.match(first.message).hasMatch(), qPrintable(first.message));
    QCOMPARE(rows.size(), std::size_t(1));
}

// A slip that one safe edit of a sign repairs: the first row names that sign («)») and its line,
// before the report's explanation.
void tst_SyntaxReport::signRepairNamesTheSign_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("line");      // 1-based line of the edit
    QTest::addColumn<QString>("names"); // what the first row must hold
    QTest::newRow("closing bracket dropped") << "a = 2\nprint(a, len(str(a))\nprint(a)\n" << 2 << "(«)») eksik";
    // The bracket belongs before the comparison, not at the end of the line: abs(x) > 2. This row
    // checks only that the sign is named; how the line is stated is checked elsewhere.
    QTest::newRow("closing bracket of a call before :") << "x = 3\nif abs(x > 2:\n    print(x)\n" << 2 << "(«)») eksik";
    QTest::newRow("colon dropped") << "for i in range(3)\n    print(i)\n" << 1 << "(«:») eksik";
    QTest::newRow("extra closing bracket") << "n = 4\nprint(n))\n" << 2 << "fazla bir kapatma işareti («)»)";
    QTest::newRow("closing quote dropped") << "ad = 'Ece\nprint(ad)\n" << 1 << "(«'») eksik";
    // An exchange, not an insertion: the opener is «[», so its closer «]» takes the place of the
    // «)» written.
    QTest::newRow("wrong closing bracket") << "l = [1, 2)\nprint(l)\n" << 1 << "«)» yerine «]»";
    QTest::newRow("comma forgotten") << "a = 1\nb = 2\nprint(a b)\n" << 3 << "(«,») eksik";
    QTest::newRow("a text closed, the next line's own left open") << "print('Merhaba)\nprint('Dünya)\n" << 1
                                                                  << "şöyle olmalı: print('Merhaba')";
    QTest::newRow("opening bracket of a call left out") << "n = 4\nprint n)\n" << 2 << "«print» sonrasına «(»";
}

// A bare "invalid syntax" that no slip class names: the smallest edit of up to two steps over
// the line and its neighbours that makes the file compile, when it is the only one of its size;
// never one that runs two values together, pulls a statement into the line above or makes a
// value of its own ("()"). Otherwise none.
void tst_SyntaxReport::smallEditOfBareReport_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("fixed"); // the line as it should read; empty: no edit named
    QTest::newRow("a semicolon for a comma") << "print('a'; 'b')\n" << "print('a', 'b')";
    // With no if above it, elif can only start a statement of its own. The edit shortens the word
    // to if and leaves the rest of the line alone.
    QTest::newRow("elif without its if") << "x = 1\nprint(x)\nelif x > 0:\n    print('artı')\n" << "if x > 0:";
    // Both semicolons have to be changed before the line compiles, so this row needs the full two
    // steps.
    QTest::newRow("two semicolons for commas") << "print('a'; 'b'; 'c')\n" << "print('a', 'b', 'c')";
    // A value is missing after the +, and which one is for the learner to say. An edit that drops
    // the + would compile but calculate something else, so none may be named.
    QTest::newRow("a value left out") << "a = 3\ntoplam = a +\nprint(toplam)\n" << "";
}

void tst_SyntaxReport::smallEditOfBareReport()
{
    QFETCH(QString, source);
    QFETCH(QString, fixed);
    QTemporaryDir dir;
    QString file;
    std::optional<QString> report;
    QVERIFY(compiled(dir, source, &file, &report));
    // Makes sure the interpreter really gave the bare message, with nothing after it. A Python
    // that words this slip more exactly would lead to another path than the one tested here. The
    // report ends with a line break, hence the trimming.
    QVERIFY2(report->trimmed().endsWith(QLatin1String("SyntaxError: invalid syntax")), qPrintable(*report));
    const std::optional<SignRepair> repair = findSignRepair(m_python, source, *report, 30000);
    // An empty expectation means no edit at all. If one is found, the failure shows the whole text
    // it would give, which tells more than the edit's pieces.
    if (fixed.isEmpty()) {
        QVERIFY2(!repair, qPrintable(repair ? repairedText(source, *repair) : QString()));
        return;
    }
    QVERIFY2(repair, qPrintable(*report));
    const auto lines = repairedLines(source, *repair);
    // Two steps may still change just one line, as with the two semicolons, so the count is of
    // lines and not of edits.
    QCOMPARE(lines.size(), std::size_t(1));
    QCOMPARE(lines.front().second.trimmed(), fixed);
    QVERIFY(signRepairSentence(*repair, source).contains(QStringLiteral("Satır şöyle olmalı: ") + fixed));
}

void tst_SyntaxReport::signRepairNamesTheSign()
{
    QFETCH(QString, source);
    QFETCH(int, line);
    QFETCH(QString, names);
    QTemporaryDir dir;
    QString file;
    std::optional<QString> report;
    QVERIFY(compiled(dir, source, &file, &report));
    // The search is run by itself first, so a failure tells whether the edit was not found or only
    // not worded. The row and the explanation below do their own search with the same interpreter.
    const std::optional<SignRepair> repair = findSignRepair(m_python, source, *report, 30000);
    QVERIFY2(repair, qPrintable(*report));
    QCOMPARE(repair->line + 1, line);
    // The checker's finding is given along to show that the row with the repair still comes first.
    const DiagnosticVector rows = ::firstReadRows(
        {finding(0, QStringLiteral("İfade bekleniyordu"))}, report, m_rows,
        [this](const QVariant &key) { return lookup(key); }, file, source, m_python);
    QVERIFY(!rows.empty());
    QVERIFY2(rows.front().message.startsWith(QStringLiteral("%1. satırda").arg(line)), qPrintable(rows.front().message));
    QVERIFY2(rows.front().message.contains(names), qPrintable(rows.front().message));
    // A bracket or a quote put in is named once, by the repair's sentence, in the row and in the
    // run's explanation alike.
    const QString sign = repair->inserted;
    // Only single brackets and quotes are counted. Repairs that insert a colon or a comma, or that
    // only take a sign out, leave this check aside.
    if (sign.size() == 1 && QStringLiteral("()[]{}\"'").contains(sign)) {
        const QString quoted = QStringLiteral("«%1»").arg(sign);
        // The repair's own sentence sets the number. If the row or the explanation holds the
        // quoted sign more often, the report's text has named it a second time.
        const int once = int(signRepairSentence(*repair, source).count(quoted));
        QVERIFY2(rows.front().message.count(quoted) == once, qPrintable(rows.front().message));
        const TracebackExplanation ex = explainRunReport(*report, m_rows, [this](const QVariant &key) { return lookup(key); },
                                                         file, source, m_python);
        QVERIFY2(ex.explanation.count(quoted) == once, qPrintable(ex.explanation));
        QVERIFY(ex.shown.endsWith(ex.explanation));
    }
}

// Slips whose only compiling one-token edits comment code out, swap a word or change an operator,
// and that no class's form fits: no repair is named, the report's explanation stays as it is.
void tst_SyntaxReport::signRepairOnlySafeEdits_data()
{
    QTest::addColumn<QString>("source");
    // Many words could stand before this condition, such as if or while, and both would compile.
    // Since the program does not tell which was meant, no edit is named.
    QTest::newRow("keyword dropped before a condition") << "x = 3\nx > 2:\n    print(x)\n";
    QTest::newRow("operator dropped") << "a = 2\nb = a a\nprint(b)\n";
    QTest::newRow("stray word") << "n = 5\nprint(n) ise\n";
    // Edits with which the file compiles that the learner hardly meant.
    QTest::newRow("a comma put into an index") << "k = input()\nprint(k[0 3])\n";
    QTest::newRow("a printed label compared") << "s = 3\nprint('Sonuç' = s)\n";
    // Without the brace the text would print the word toplam and not its value. The file compiles,
    // but the slip, a missing opening brace, would be hidden.
    QTest::newRow("a lone brace after a name taken out") << "toplam = 0\nfor i in range(1, 6):\n    toplam += i\nprint(f'Toplam: toplam}')\n";
    QTest::newRow("a list closed after its comma") << "l = ['a', 'b',\n     'c'\nprint(l)\n";
    QTest::newRow("a comma after a name never given") << "n = 3\nfor i in range(n):\n    print('*', en d='')\n";
    QTest::newRow("a comma after a method") << "k = 2\nprint('{} TL'.format k)\n";
    QTest::newRow("a comma before braces") << "k = 2\nprint(f'Karesi:' {k})\n";
    // With n = 3 the else prints 2, and an if made of the elif would then print 3 as well. The
    // branches would no longer exclude each other.
    QTest::newRow("an elif after else made an if")
        << "n = 3\nif n > 5:\n    print(1)\nelse:\n    print(2)\nelif n > 2:\n    print(3)\n";
    QTest::newRow("a method moved into the empty one above it")
        << "class H:\n    def a(self):\n    def b(self):\n        return 1\nprint(H().b())\n";
    // Taking the colon out would run the two numbers together: 1:11 becomes 111, and range(111)
    // counts to somewhere quite different.
    QTest::newRow("a sign between two numbers taken out") << "for i in range(1:11):\n    print(i)\n";
    QTest::newRow("a with statement's = made a comparison") << "with dosya = open('a.txt', 'w'):\n    dosya.write('x')\n";
    QTest::newRow("a comma after a text's own blank") << "ad = 'Ece'\nprint('Merhaba ' ad)\n";
    QTest::newRow("a comma between a sign's text and a number") << "print('-' 20)\n";
    QTest::newRow("a comma after a key in braces") << "d = {'a' 1}\nprint(d)\n";
    QTest::newRow("a text closed over the program's name") << "ad = 'Ece'\nmesaj = \"Merhaba + ad\nprint(mesaj)\n";
    QTest::newRow("a call closed before its comma, its values below") << "a = 2\nprint('Toplam:',\n      a + 1\nprint('bitti')\n";
    QTest::newRow("a list closed whose values go on below") << "s = [1, 2, 3,\n     4, 5\nprint(s)\n";
    // Python's message is about leading zeros, and dropping the zero compiles. The number would
    // then have lost a digit that belongs to it, which also holds for the code 007 below.
    QTest::newRow("zeros taken out of a phone number") << "telefon = 05321234567\nprint('Telefon:', telefon)\n";
    QTest::newRow("zeros taken out of a code") << "no = 007\nprint(no)\n";
    QTest::newRow("a backslash taken out between two texts") << "print('a' \\ 'b')\n";
    QTest::newRow("a quote closed before a comma after a word") << "ad = 'Ece'\nprint(\"Hoş geldin, ad)\n";
    QTest::newRow("a quote after the learner's escaped one") << "klasor = \"C:\\Belgeler\\\"\nprint(klasor)\n";
    QTest::newRow("a name of the program made a text") << "toplam = 5\nprint(\"Tutar: \", toplam\")\n";
    // Here 0,08 is meant as a decimal number. With the zero dropped it reads as the pair 0 and 8,
    // and kdv * 100 would repeat that pair to 200 items instead of giving 8.
    QTest::newRow("zeros after a decimal comma") << "kdv = 0,08\nprint(kdv * 100)\n";
    QTest::newRow("a call closed before its comma left so") << "ad = 'Ece'\nprint('Sayın', ad), 'hoş geldin')\n";
    QTest::newRow("a comma in a group calculated with") << "a = 3\nb = 4\nalan = (a b) / 2\nprint(alan)\n";
    QTest::newRow("a call closed whose end is on the next line") << "x = 2\nprint('Sonuç:'\nx)\nprint('son')\n";
    QTest::newRow("a line moved into a block of comments") << "x = 3\nif x < 0:\n    # uyar\nprint(x)\nprint('son')\n";
    QTest::newRow("a quote put in that pairs with the learner's text") << "print(\"-\" * 20\")\n";
    QTest::newRow("a text closed whose rest is on the next line") << "u = 'x'\nf = \"FİŞ\nÜrün: \" + u\nprint(f)\n";
    // Without the star the line is c = i, which compiles and quietly drops the multiplication.
    // starAfterEquals checks that the two signs are named as reversed.
    QTest::newRow("a sign after = taken out") << "c = 1\nfor i in range(1, 4):\n    c =* i\nprint(c)\n";
    QTest::newRow("= made == on a name never given") << "k = 'abc'\nif (u = len(k)) > 2:\n    print(u)\n";
    QTest::newRow("a comma after a number's dot") << "n = 5\nfor i in range(1. n):\n    print(i)\n";
    // Without its zero the date is a subtraction: 2001 - 8 - 15 gives 1978.
    QTest::newRow("the zeros of a date") << "d = 2001-08-15\nprint(d)\n";
    QTest::newRow("an elif in its if's body made an if")
        << "p = int(input())\nif p >= 85:\n    h = 'A'\n    elif p >= 70:\n        h = 'B'\n    else:\n        h = 'C'\nprint(h)\n";
    // The word litre stands after the closing quote, so the quote is in the wrong place. An edit
    // of one sign would make code of a word that belongs to the text.
    QTest::newRow("a word after an f-string that ends with its value")
        << "l = 4.0\ns = l / 50 * 100\nprint(f\"100 km'de {s:.2f}\" litre)\n";
    QTest::newRow("a comma in a condition's group") << "n = int(input())\nif (n >= 1 n <= 10):\n    print(n)\n";
    QTest::newRow("a comma before a name never given") << "isim = input()\nprint('B:', isim upper())\n";
    QTest::newRow("a comprehension's target with a comma too many") << "s = [1, 2]\nk = [x * x, for x in s]\nprint(k)\n";
    QTest::newRow("a comprehension's target in braces") << "a = ['x']\nb = [1]\nd = {i, j for i, j in zip(a, b)}\nprint(d)\n";
    // Closing print early leaves its result, None, to be joined with a text. The file would
    // compile and then fail on the same line when run.
    QTest::newRow("print closed before more code") << "y = 3\nprint('Yaş ' + str(y + 10)) + ' olacak')\n";
    QTest::newRow("a line from outside the head's loop moved into it")
        << "m = 1\nfor s in [3, 8]:\n    if s > m:\nprint(m)\n";
    // A bracket at the end of the line makes it compile but gives len two values. The 2 belongs to
    // round, so the bracket is missing after n.
    QTest::newRow("a function of one value given two") << "n = [1, 2]\no = round(sum(n) / len(n, 2)\nprint(o)\n";
    QTest::newRow("a comma between two numbers in a print")
        << "a = int(input())\nb = int(input())\nprint('Toplam:', a b)\n";
    QTest::newRow("a comma beside texts joined with +") << "a = 3\nprint('Depoda ' + str(a) ' adet')\n";
    QTest::newRow("two names after a label that ends with its colon")
        << "def al():\n    return 2.0\nen = al()\nboy = al()\nprint('Alan:', en boy)\n";
    QTest::newRow("a quote opened after a name never given") << "print(Tebrikler, sınav bitti.\")\n";
    QTest::newRow("a text closed over a built-in's call") << "k = 2.5\nprint(\"Faiz:, round(k, 2), \"TL\")\n";
    // Without the brackets the lambda takes two values, but sorted hands its key one item at a
    // time. The line would compile and fail in the call.
    QTest::newRow("a lambda's two parameters in brackets")
        << "d = {'a': 2}\nprint(sorted(d.items(), key=lambda (k, v): v))\n";
}

void tst_SyntaxReport::signRepairOnlySafeEdits()
{
    QFETCH(QString, source);
    QTemporaryDir dir;
    QString file;
    std::optional<QString> report;
    QVERIFY(compiled(dir, source, &file, &report));
    // Looks at the candidates before the interpreter has judged them, so an unwanted edit is
    // noticed even when it would not have compiled in this program.
    for (const SignRepair &r : signRepairCandidates(source, *report)) {
        if (r.slip == QLatin1String("message")) // the message's own edit may take out digits
            continue;
        for (const QString &piece : {r.removed, r.inserted}) {
            QVERIFY2(!piece.contains(QLatin1Char('#')), qPrintable(piece));
            // No letter, digit or underscore may be put in or taken out. Such an edit would change
            // a word or a number of the learner's, not a sign.
            QVERIFY2(!piece.contains(QRegularExpression(QStringLiteral("\\w"))), qPrintable(piece));
        }
    }
    // The search as a whole must also end without a result. This covers candidates made of signs
    // only that compile but change what the program does.
    QVERIFY(!findSignRepair(m_python, source, *report, 30000));
    const auto lookupKey = [this](const QVariant &key) { return lookup(key); };
    // The two calls differ only in the interpreter, that is, in whether edits are tried. Equal
    // messages show that the search left no trace in the text when it found nothing to offer.
    const DiagnosticVector with = ::firstReadRows({}, report, m_rows, lookupKey, file, source, m_python);
    const DiagnosticVector without = ::firstReadRows({}, report, m_rows, lookupKey, file, source);
    QVERIFY(!with.empty() && !without.empty());
    QCOMPARE(with.front().message, without.front().message);
}

// The edit the interpreter's message names, where the program tells of another reading: no
// line is offered or stated, and the row still names the slip.
void tst_SyntaxReport::messageEditWithOtherReading_data()
{
    QTest::addColumn<QString>("source");
    // Without its zero the comparison is between a text and the number 6, which is false for each
    // input. The learner more likely needs quotes around 06.
    QTest::newRow("zeros of a number compared with a text") << "k = input()\nif k[:2] == 06:\n    print('Ankara')\n";
    QTest::newRow("an import's comma whose names go on below") << "from math import floor,\n    sqrt\nprint(sqrt(4))\n";
    QTest::newRow("a backslash before n outside quotes") << "ad = 'Ece'\nprint('Ad:', ad, \\n, 'son')\n";
    QTest::newRow("one of two starred targets") << "a = [1, 2, 3]\n*b, *c = a\nprint(b, c)\n";
    QTest::newRow("a starred value in brackets given to a call") << "a = ['x', 'y']\nprint('A:', (*a))\n";
    // Without the star, s is a map object and len(s) fails on the next line, so the later use
    // speaks against the edit.
    QTest::newRow("a starred call after =") << "s = *map(int, '12')\nprint(len(s))\n";
    // After b = a both names mean the same list, so b.append(2) changes a too and the program
    // prints [1, 2] twice. The star hints that a copy was wanted.
    QTest::newRow("a starred list after = changed later") << "a = [1]\nb = *a\nb.append(2)\nprint(a, b)\n";
    QTest::newRow("del before a call of a list") << "n = [1, 2]\ndel n(0)\nprint(n)\n";
    // Without del the line only reads the value and throws it away. It compiles, but nothing is
    // removed from d any more.
    QTest::newRow("del before get") << "d = {'a': 1}\ndel d.get('a')\nprint(d)\n";
    // Without the default, the call s() gives an empty tuple and prints (), not the x the learner
    // had in mind.
    QTest::newRow("a starred parameter's default a call relies on") << "def s(*a='x'):\n    print(a)\ns()\n";
    // With the brackets put in, print would show the generator object itself and not the values it
    // goes through.
    QTest::newRow("a generator in its own brackets inside print") << "s = [1, 2]\nprint('Ç:', x for x in s)\n";
}

void tst_SyntaxReport::messageEditWithOtherReading()
{
    QFETCH(QString, source);
    QTemporaryDir dir;
    QString file;
    std::optional<QString> report;
    QVERIFY(compiled(dir, source, &file, &report));
    const std::optional<SignRepair> repair = findSignRepair(m_python, source, *report, 30000);
    // A repair is allowed as long as it speaks in words only. The longer expression after it is
    // for the failure text and reads the repair only when there is one.
    QVERIFY2(!repair || repair->wordsOnly, qPrintable(repair ? repair->slip + QStringLiteral(": ") + repairedLines(source, *repair).front().second : QString()));
    const auto lookupKey = [this](const QVariant &key) { return lookup(key); };
    const DiagnosticVector rows = ::firstReadRows({}, report, m_rows, lookupKey, file, source, m_python);
    QVERIFY(!rows.empty());
    QVERIFY2(!rows.front().message.contains(QStringLiteral("şöyle olmalı")), qPrintable(rows.front().message));
    // The edit behind a button comes from the record, so it must be missing there too and not only
    // in the sentence.
    QVERIFY(!rows.front().json.contains("proposal"));
}

// An interpreter that cannot be started, or none named: no repair, and no wait.
void tst_SyntaxReport::signRepairWithoutInterpreter()
{
    const QString source = QStringLiteral("print((1)\n");
    const QString report = QStringLiteral("  File \"odev.py\", line 1\n    print((1)\n         ^\nSyntaxError: '(' was never closed\n");
    // Shows first that there are edits to try for this report. The empty results that follow are
    // then due to the missing interpreter and not to a slip nobody could mend.
    QVERIFY(!signRepairCandidates(source, report).empty());
    QVERIFY(!findSignRepair(QString(), source, report));
    // A path that is named but cannot be started has to end as an empty path does, with no repair.
    // Nothing may be offered that no interpreter has compiled.
    QVERIFY(!findSignRepair(QStringLiteral("/yok/python3"), source, report));
    QVERIFY(!compilingTexts(QStringLiteral("/yok/python3"), {source}, 1000));
}

namespace {

// The edits of `record`'s proposal, as (0-based line, text).
std::vector<std::pair<int, QString>> proposalLines(const nlohmann::ordered_json &record)
{
    // Brings both forms of a proposal into one list for comparing with repairedLines. A record
    // without a proposal gives an empty list.
    std::vector<std::pair<int, QString>> lines;
    if (!record.contains("proposal"))
        return lines;
    const auto &p = record["proposal"];
    const auto one = [&lines](const nlohmann::ordered_json &e) {
        // A missing field becomes line -1 or an empty text, and neither fits a real edit. An
        // incomplete record therefore fails the comparison and does not throw.
        lines.push_back({e.value("line", -1), QString::fromStdString(e.value("text", std::string()))});
    };
    // One changed line is stored as a single object and several as an array. Both are read by the
    // same small function, in the order they are stored.
    if (p.is_array())
        for (const auto &e : p)
            one(e);
    else
        one(p);
    return lines;
}

} // namespace

// Each slip class: the slipped line, the edit the search names (the class and the line as it
// should read), the sentence, and the row that carries the edit as its proposal.
void tst_SyntaxReport::slipClasses_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("line");        // 1-based line the interpreter names
    QTest::addColumn<QString>("slip");    // the class
    QTest::addColumn<QString>("fixed");   // the slipped line as it should read
    // Counts every line the edit touches, not only the slipped one. Renaming `class` to `class_`
    // changes the line that sets it and the line that prints it, so 2.
    QTest::addColumn<int>("changed");     // how many lines the edit changes
    QTest::addColumn<QStringList>("names");
    // A keyword the statement's form needs between its parts.
    QTest::newRow("in left out of a for") << "ogrenciler = ['Ali']\nfor ogrenci ogrenciler:\n    print(ogrenci)\n" << 2
        << "keyword-missing" << "for ogrenci in ogrenciler:" << 1 << QStringList{"«in»"};
    QTest::newRow("import left out of a from-import") << "from math sqrt\nprint(sqrt(4))\n" << 1 << "keyword-missing"
        << "from math import sqrt" << 1 << QStringList{"«import»"};
    QTest::newRow("def left out") << "topla(a, b):\n    return a + b\nprint(topla(1, 2))\n" << 1 << "keyword-missing"
        << "def topla(a, b):" << 1 << QStringList{"«def»"};
    // A statement's parts in their order.
    QTest::newRow("import before from") << "import sqrt from math\nprint(sqrt(9))\n" << 1 << "import-order"
        << "from math import sqrt" << 1 << QStringList{"«from»", "«import»"};
    QTest::newRow("a value assigned the wrong way round") << "0 = toplam\nprint(toplam)\n" << 1 << "assignment-order"
        << "toplam = 0" << 1 << QStringList{"«toplam»", "«=»"};
    QTest::newRow("an update the wrong way round") << "n = 1\nn + 1 = n\nprint(n)\n" << 2 << "assignment-order"
        << "n = n + 1" << 1 << QStringList{"«n»"};
    QTest::newRow("a call assigned to") << "sayi = '4'\nint(sayi) = sayi\nprint(sayi + 1)\n" << 2 << "assignment-order"
        << "sayi = int(sayi)" << 1 << QStringList{"«sayi»"};
    // The value given by name moves to the end, and the plain ones keep their order among
    // themselves.
    QTest::newRow("plain values after one given by name") << "x = 3\nprint('Sonuç', sep=': ', x)\n" << 2
        << "argument-order" << "print('Sonuç', x, sep=': ')" << 1 << QStringList{"«sep=': '»"};
    // Here moving would be the longer way. ad is the first parameter and 19 belongs to the second,
    // so dropping `ad=` is enough, and sehir may stay named because it comes last.
    QTest::newRow("values given by name in the parameters' order")
        << "def ekle(ad, yas, sehir='Ankara'):\n    print(ad, yas, sehir)\nekle(ad='Can', 19, sehir='Bursa')\n" << 3
        << "argument-order" << "ekle('Can', 19, sehir='Bursa')" << 1 << QStringList{"«ad='Can'»"};
    QTest::newRow("a default before a plain parameter") << "def selamla(mesaj='Merhaba', ad):\n    print(mesaj, ad)\nselamla('Ece')\n"
        << 1 << "parameter-order" << "def selamla(ad, mesaj='Merhaba'):" << 1 << QStringList{"«mesaj='Merhaba'»", "«ad»"};
    // A Turkish word where a keyword must stand.
    QTest::newRow("eğer") << "puan = 60\neğer puan >= 50:\n    print('geçti')\n" << 2 << "turkish-keyword"
        << "if puan >= 50:" << 1 << QStringList{"«eğer»", "«if»"};
    QTest::newRow("eger without its Turkish letter") << "x = 3\neger x > 2:\n    print(x)\n" << 2 << "turkish-keyword"
        << "if x > 2:" << 1 << QStringList{"«eger»", "«if»"};
    QTest::newRow("Eğer with a capital, the colon left out too") << "x = 3\nEğer x > 2\n    print(x)\n" << 2
        << "turkish-keyword" << "if x > 2:" << 1 << QStringList{"«Eğer»", "«if»"};
    QTest::newRow("değilse") << "x = 1\nif x > 2:\n    print(1)\ndeğilse:\n    print(2)\n" << 4 << "turkish-keyword"
        << "else:" << 1 << QStringList{"«değilse»", "«else»"};
    QTest::newRow("yoksa eğer") << "x = 1\nif x > 2:\n    print(1)\nyoksa eğer x > 0:\n    print(2)\n" << 4
        << "turkish-keyword" << "elif x > 0:" << 1 << QStringList{"«yoksa eğer»", "«elif»"};
    QTest::newRow("iken") << "sayac = 0\niken sayac < 3:\n    sayac += 1\n" << 2 << "turkish-keyword"
        << "while sayac < 3:" << 1 << QStringList{"«iken»", "«while»"};
    // Two Turkish words on one line are changed together: with while alone, doğru would be left as
    // an unknown name.
    QTest::newRow("iken doğru") << "n = 0\niken doğru:\n    n += 1\n    break\n" << 2 << "turkish-keyword" << "while True:" << 1
        << QStringList{"«iken»", "«while»"};
    QTest::newRow("için") << "için i in range(3):\n    print(i)\n" << 1 << "turkish-keyword" << "for i in range(3):" << 1
        << QStringList{"«için»", "«for»"};
    QTest::newRow("tanımla") << "tanımla selamla(ad):\n    print(ad)\nselamla('Ece')\n" << 1 << "turkish-keyword"
        << "def selamla(ad):" << 1 << QStringList{"«tanımla»", "«def»"};
    QTest::newRow("sınıf") << "sınıf Kedi:\n    pass\n" << 1 << "turkish-keyword" << "class Kedi:" << 1
        << QStringList{"«sınıf»", "«class»"};
    QTest::newRow("döndür") << "def kare(n):\n    döndür n * n\nprint(kare(3))\n" << 2 << "turkish-keyword"
        << "    return n * n" << 1 << QStringList{"«döndür»", "«return»"};
    QTest::newRow("yazdır without brackets") << "ad = 'Ali'\nyazdır 'Merhaba', ad\n" << 2 << "turkish-keyword"
        << "print('Merhaba', ad)" << 1 << QStringList{"«yazdır»", "«print»", "parantez"};
    QTest::newRow("ve") << "a = 3\nb = 5\nif a > 1 ve b < 9:\n    print(a)\n" << 3 << "turkish-keyword"
        << "if a > 1 and b < 9:" << 1 << QStringList{"«ve»", "«and»"};
    QTest::newRow("veya") << "a = 3\nif a < 1 veya a > 2:\n    print(a)\n" << 2 << "turkish-keyword" << "if a < 1 or a > 2:" << 1
        << QStringList{"«veya»", "«or»"};
    QTest::newRow("değil") << "bitti = False\nif değil bitti:\n    print(1)\n" << 2 << "turkish-keyword" << "if not bitti:" << 1
        << QStringList{"«değil»", "«not»"};
    // A keyword one slip away, else forms.
    QTest::newRow("whiel") << "sayi = 3\nwhiel sayi > 0:\n    sayi -= 1\n" << 2 << "misspelt-keyword" << "while sayi > 0:" << 1
        << QStringList{"«whiel»", "«while»"};
    QTest::newRow("If with a capital") << "x = 3\nIf x > 2:\n    print(x)\n" << 2 << "misspelt-keyword" << "if x > 2:" << 1
        << QStringList{"«If»", "«if»"};
    QTest::newRow("esle") << "x = 3\nif x > 5:\n    print(1)\nesle:\n    print(2)\n" << 4 << "misspelt-keyword" << "else:" << 1
        << QStringList{"«esle»", "«else»"};
    QTest::newRow("else if") << "n = 4\nif n > 5:\n    print(1)\nelse if n > 2:\n    print(2)\n" << 4 << "else-if"
        << "elif n > 2:" << 1 << QStringList{"«else if»", "«elif»"};
    QTest::newRow("a condition after else") << "n = 4\nif n > 5:\n    print(1)\nelse n <= 5:\n    print(2)\n" << 4
        << "else-condition" << "elif n <= 5:" << 1 << QStringList{"«else»", "«elif»"};
    // Signs of other languages, and other slips of one token.
    QTest::newRow("= for : in a dictionary") << "fiyat = {'elma' = 12, 'armut' = 15}\nprint(fiyat['elma'])\n" << 1 << "dict-colon"
        << "fiyat = {'elma': 12, 'armut': 15}" << 1 << QStringList{"«=»", "(«:»)"};
    QTest::newRow("= for : in a dictionary over lines") << "notlar = {\n    'Ali' = 70,\n}\nprint(notlar)\n" << 2 << "dict-colon"
        << "    'Ali': 70," << 1 << QStringList{"«=»"};
    QTest::newRow("an assignment inside return") << "def alan(a, b):\n    return s = a * b\nprint(alan(2, 3))\n" << 2
        << "return-assignment" << "    return a * b" << 1 << QStringList{"«return»", "«s =»"};
    QTest::newRow("an assignment inside return to the function's name")
        << "def ortalama(n):\n    return ortalama = sum(n) / len(n)\nprint(ortalama([2, 4]))\n" << 2
        << "return-assignment" << "    return sum(n) / len(n)" << 1 << QStringList{"«return»", "«ortalama =»"};
    QTest::newRow("a keyword as a name") << "class = '9-A'\nprint('Şube:', class)\n" << 1 << "keyword-name" << "class_ = '9-A'" << 2
        << QStringList{"«class»", "«class_»", "satır 2"};
    QTest::newRow("a keyword as a parameter") << "def kare(lambda):\n    return lambda * lambda\nprint(kare(3))\n" << 1
        << "keyword-name" << "def kare(lambda_):" << 2 << QStringList{"«lambda»"};
    QTest::newRow("&&") << "a = 3\nif a > 1 && a < 5:\n    print(a)\n" << 2 << "operator-word" << "if a > 1 and a < 5:" << 1
        << QStringList{"«&&»", "«and»"};
    QTest::newRow("||") << "a = 3\nwhile a < 0 || a > 9:\n    a -= 1\n" << 2 << "operator-word" << "while a < 0 or a > 9:" << 1
        << QStringList{"«||»", "«or»"};
    QTest::newRow("!") << "bitti = True\nif !bitti:\n    print(1)\n" << 2 << "operator-word" << "if not bitti:" << 1
        << QStringList{"«!»", "«not»"};
    QTest::newRow("=>") << "puan = 70\nif puan => 50:\n    print('geçti')\n" << 2 << "comparison-sign" << "if puan >= 50:" << 1
        << QStringList{"«=>»", "«>=»"};
    QTest::newRow("++") << "sayac = 0\nsayac++\nprint(sayac)\n" << 2 << "increment" << "sayac += 1" << 1
        << QStringList{"«++»", "«+=»"};
    QTest::newRow("print without brackets") << "ad = 'Ece'\nprint 'Merhaba', ad\n" << 2 << "print-brackets"
        << "print('Merhaba', ad)" << 1 << QStringList{"parantez"};
    QTest::newRow("input without brackets") << "ad = input 'Adın: '\nprint(ad)\n" << 1 << "call-brackets"
        << "ad = input('Adın: ')" << 1 << QStringList{"«input»", "parantez"};
    QTest::newRow("def without brackets") << "def selamla:\n    print('merhaba')\nselamla()\n" << 1 << "def-brackets"
        << "def selamla():" << 1 << QStringList{"parantez"};
    // Inside a class the brackets cannot stay empty, since a method called on an object is given
    // that object. The line gets (self), unlike the plain function in the row before.
    QTest::newRow("a method without brackets") << "class K:\n    def ses:\n        print(1)\n" << 2 << "def-brackets"
        << "    def ses(self):" << 1 << QStringList{"self"};
    QTest::newRow("a name starting with a digit") << "2kat = 4 * 2\nprint(2kat)\n" << 1 << "name-digit" << "kat2 = 4 * 2" << 2
        << QStringList{"«2kat»", "«kat2»"};
    QTest::newRow("a name with a blank") << "ilk sayi = 5\nprint(ilk sayi + 1)\n" << 1 << "name-blank" << "ilk_sayi = 5" << 2
        << QStringList{"«ilk sayi»", "«_»", "boşluk"};
    QTest::newRow("smart quotes") << "print(“Merhaba”)\n" << 1 << "smart-quote" << "print(\"Merhaba\")" << 1
        << QStringList{"«“»", "tırnak"};
    QTest::newRow("a dash for minus") << "a = 5 – 2\nprint(a)\n" << 1 << "invalid-character" << "a = 5 - 2" << 1
        << QStringList{"«–»", "«-»"};
    QTest::newRow("a text closed with the other quote") << "print(\"Ben', 3, \"yaşında\")\n" << 1 << "mixed-quote"
        << "print(\"Ben\", 3, \"yaşında\")" << 1 << QStringList{"«\"»", "«'»"};
    QTest::newRow("an f-string's brace") << "ad = 'Ece'\nprint(f'Merhaba {ad, hoş geldin')\n" << 2 << "fstring-brace"
        << "print(f'Merhaba {ad}, hoş geldin')" << 1 << QStringList{"«}»"};
    QTest::newRow("an f-string's brace after a sum") << "i = 2\nprint(f'{i} x 3 = {i * 3')\n" << 2 << "fstring-brace"
        << "print(f'{i} x 3 = {i * 3}')" << 1 << QStringList{"«}»"};
    // The first statement of the inner block goes one step deeper than its if. The if stands at 4
    // blanks, so the line needs 8.
    QTest::newRow("a block's line not indented") << "for n in [1]:\n    if n > 0:\n    print(n)\n    else:\n        print(0)\n" << 3
        << "indent" << "        print(n)" << 1 << QStringList{"girinti", "8 boşluk"};
    QTest::newRow("a line indented where no block opens") << "a = 1\n    b = 2\nprint(a, b)\n" << 2 << "indent" << "b = 2" << 1
        << QStringList{"girinti"};
    // Both words come from one Turkish sentence form, eğer ... ise. The class is that of the extra
    // word, but the line as it should read has the keyword replaced too.
    QTest::newRow("ise after the condition") << "x = 6\neğer x > 5 ise:\n    print(x)\n" << 2 << "extra-word" << "if x > 5:" << 1
        << QStringList{"«ise»", "«eğer»", "«if»"};
    QTest::newRow("Turkish keywords throughout") << "x = 4\neğer x > 5:\n    yazdır('büyük')\ndeğilse:\n    yazdır('küçük')\n" << 2
        << "turkish-keyword" << "if x > 5:" << 4 << QStringList{"«eğer»", "satır 3, 4, 5"};
    QTest::newRow("a Turkish built-in on the keyword's line") << "l = [1, 2]\neğer uzunluk(l) > 1:\n    print(l)\n" << 2
        << "turkish-keyword" << "if len(l) > 1:" << 1 << QStringList{"«eğer»"};
    QTest::newRow("a dictionary's key without its colon") << "d = {'a': 1, 'b' 2}\nprint(d)\n" << 1 << "dict-colon"
        << "d = {'a': 1, 'b': 2}" << 1 << QStringList{"(«:»)"};
    QTest::newRow("an apostrophe in single quotes") << "print('Ali'nin kitabı')\n" << 1 << "apostrophe"
        << "print(\"Ali'nin kitabı\")" << 1 << QStringList{"«'»", "«\"»"};
    QTest::newRow("===") << "a = 1\nif a === 1:\n    print(a)\n" << 2 << "comparison-sign" << "if a == 1:" << 1
        << QStringList{"«===»", "«==»"};
    QTest::newRow("elseif") << "x = 4\nif x > 5:\n    print(1)\nelseif x > 3:\n    print(2)\n" << 4 << "other-language"
        << "elif x > 3:" << 1 << QStringList{"«elseif»", "«elif»"};
    QTest::newRow("var") << "var x = 5\nprint(x)\n" << 1 << "other-language" << "x = 5" << 1 << QStringList{"«var»"};
    QTest::newRow("elif without a condition") << "x = 4\nif x > 5:\n    print(1)\nelif:\n    print(2)\n" << 4 << "else-condition"
        << "else:" << 1 << QStringList{"«elif»", "«else»"};
    QTest::newRow("an import with brackets") << "from math import sqrt()\nprint(sqrt(4))\n" << 1 << "import-brackets"
        << "from math import sqrt" << 1 << QStringList{"«()»"};
    // One sign, the line as it should read with it.
    QTest::newRow("a colon") << "for i in range(3)\n    print(i)\n" << 1 << "sign" << "for i in range(3):" << 1
        << QStringList{"(«:») eksik"};
    // The bracket closes after u[0 and not at the end of the line, since f[0] and 'TL' are further
    // values of print and not part of the index.
    QTest::newRow("an index closed before its comma") << "u = ['a']\nf = [3]\nprint(0, u[0, f[0], 'TL')\n" << 3 << "sign"
        << "print(0, u[0], f[0], 'TL')" << 1 << QStringList{"(«]») eksik"};
    QTest::newRow("a text run on over its comma") << "s = {'a': 'x', 'b': 'y, 'c': 'z'}\nprint(s)\n" << 1 << "sign"
        << "s = {'a': 'x', 'b': 'y', 'c': 'z'}" << 1 << QStringList{"(«'») eksik"};
    QTest::newRow("a text's opening quote") << "print(Merhaba dünya\")\n" << 1 << "sign" << "print(\"Merhaba dünya\")" << 1
        << QStringList{"(«\"») eksik"};
    QTest::newRow("a one-line block's colon") << "for i in range(3) print(i)\n" << 1 << "sign" << "for i in range(3): print(i)" << 1
        << QStringList{"(«:») eksik"};
}

void tst_SyntaxReport::slipClasses()
{
    QFETCH(QString, source);
    QFETCH(int, line);
    QFETCH(QString, slip);
    QFETCH(QString, fixed);
    QFETCH(int, changed);
    QFETCH(QStringList, names);
    QTemporaryDir dir;
    QString file;
    std::optional<QString> report;
    QVERIFY(compiled(dir, source, &file, &report));
    const std::optional<SignRepair> repair = findSignRepair(m_python, source, *report, 30000);
    QVERIFY2(repair, qPrintable(*report));
    // A repair of one sign carries an empty class in the search's result, while the record spells
    // it "sign". The data rows use the record's word, so the empty one is translated here.
    QCOMPARE(repair->slip.isEmpty() ? QStringLiteral("sign") : repair->slip, slip);
    QCOMPARE(repair->line + 1, line);
    QVERIFY(!repair->wordsOnly);
    // Together these say that the edit can be shown as a line and that the whole file compiles
    // with it. twoSlips has the case where the second does not hold.
    QVERIFY(repair->compiles);
    const std::vector<std::pair<int, QString>> lines = repairedLines(source, *repair);
    QCOMPARE(int(lines.size()), changed);
    // The slipped line as it should read (a tab may stand a line above where the interpreter stops).
    const auto at = std::find_if(lines.begin(), lines.end(), [&fixed](const auto &l) { return l.second == fixed; });
    // The iterator is read again further down for its line number, so a missing line has to stop
    // the test here.
    QVERIFY2(at != lines.end(), qPrintable(lines.front().second));
    // With the edit the file compiles, as the search found.
    const std::optional<std::vector<int>> ok = compilingTexts(m_python, {repairedText(source, *repair)}, 30000);
    // The list names the texts that compiled. One text was handed in, so one entry means it did,
    // and an empty list would mean that the interpreter ran but refused it.
    QVERIFY(ok && ok->size() == 1);
    // The sentence names the class in the learner's words, with the line as it should read.
    const QString sentence = signRepairSentence(*repair, source);
    for (const QString &w : names)
        QVERIFY2(sentence.contains(w), qPrintable(w + QStringLiteral(" not in: ") + sentence));
    QVERIFY2(sentence.contains(QStringLiteral("şöyle olmalı: ") + fixed.trimmed()), qPrintable(sentence));
    // These words would tell the learner to put something in front of the statement, which is
    // wrong for a keyword that is only misspelt or written in Turkish.
    QVERIFY2(!sentence.contains(QStringLiteral("başına «")), qPrintable(sentence));
    // The row says it first and carries the edit: every changed line, and the class.
    const DiagnosticVector rows = ::firstReadRows({finding(0, QStringLiteral("İfade bekleniyordu"))}, report, m_rows,
                                                  [this](const QVariant &key) { return lookup(key); }, file, source, m_python);
    QVERIFY(!rows.empty());
    const Diagnostic &first = rows.front();
    QCOMPARE(first.start.line + 1, line);
    // The sentence comes first, but more may follow it. In slipInWordsOnly the two have to be
    // equal.
    QVERIFY2(first.message.startsWith(sentence), qPrintable(first.message));
    QCOMPARE(proposalLines(first.json), lines);
    // The class is read with an empty default, so a record whose slip lacks the field fails the
    // comparison and does not throw.
    QCOMPARE(QString::fromStdString(first.json["slip"].value("class", std::string())), slip);
    // The line number is the one of the edited line, from 0. It may differ from the row's own
    // line, so it is taken from the repair.
    QVERIFY(isNamedSlipEdit(first.json, at->first, fixed));
    // The run's explanation of the same report says the same, and gives the same edit for its row.
    std::optional<SignRepair> given;
    // `given` is filled in by the call. It must hold the same lines as the row's repair, or the
    // error list and the run would offer different edits for one slip.
    const TracebackExplanation ex = explainRunReport(*report, m_rows, [this](const QVariant &key) { return lookup(key); },
                                                     file, source, m_python, nullptr, &given);
    QVERIFY2(ex.explanation.startsWith(sentence), qPrintable(ex.explanation));
    QVERIFY(given);
    QCOMPARE(repairedLines(source, *given), lines);
    QCOMPARE(ex.shown, ex.errorValue + QLatin1Char('\n') + ex.explanation);
}

// Where the class is certain but not the code the learner meant (which value an else gives,
// which text goes in quotes, which variable an equation computes, which lines a block holds),
// the class is named without a line to write, and the row proposes none.
void tst_SyntaxReport::slipInWordsOnly_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("slip");
    QTest::addColumn<QStringList>("names");
    // The else and its value are missing, and no code on the page tells what y should be for an
    // odd x. The sentence can name the word but not the line.
    QTest::newRow("a conditional expression without its else") << "x = 4\ny = 'çift' if x % 2 == 0\nprint(y)\n" << 2
        << "conditional-else" << QStringList{"«else»", "«if x % 2 == 0»"};
    // Renamed on this line alone, the use in the f-string would get a name of its own.
    QTest::newRow("a keyword name used again in an f-string") << "not = int(input())\nprint(f'{not}')\n" << 1
        << "keyword-name" << QStringList{"«not»", "«not_»"};
    QTest::newRow("a text without quotes") << "print(Merhaba sevgili dünya)\n" << 1 << "unquoted-text"
        << QStringList{"«Merhaba sevgili dünya»", "tırnak"};
    // Solving for c would mean rewriting the equation the other way round. The sentence says which
    // side the name belongs on and leaves the calculation to the learner.
    QTest::newRow("an equation") << "f = 50.0\nc * 9 / 5 + 32 = f\nprint(c)\n" << 2 << "assignment-order"
        << QStringList{"«=»", "«c * 9 / 5 + 32»"};
    // Both print lines could belong to the loop, or only the first. Indenting either way compiles
    // and prints different things.
    QTest::newRow("which lines the block holds") << "for u in [1, 2]:\nprint(u)\nprint('bitti')\n" << 2 << "indent"
        << QStringList{"girinti"};
}

void tst_SyntaxReport::slipInWordsOnly()
{
    QFETCH(QString, source);
    QFETCH(int, line);
    QFETCH(QString, slip);
    QFETCH(QStringList, names);
    QTemporaryDir dir;
    QString file;
    std::optional<QString> report;
    QVERIFY(compiled(dir, source, &file, &report));
    const std::optional<SignRepair> repair = findSignRepair(m_python, source, *report, 30000);
    QVERIFY2(repair, qPrintable(*report));
    QCOMPARE(repair->slip, slip);
    QVERIFY(repair->wordsOnly);
    const QString sentence = signRepairSentence(*repair, source);
    for (const QString &w : names)
        QVERIFY2(sentence.contains(w), qPrintable(w + QStringLiteral(" not in: ") + sentence));
    QVERIFY2(!sentence.contains(QStringLiteral("şöyle olmalı")), qPrintable(sentence));
    const DiagnosticVector rows = ::firstReadRows({}, report, m_rows, [this](const QVariant &key) { return lookup(key); },
                                                  file, source, m_python);
    QVERIFY(!rows.empty());
    QCOMPARE(rows.front().start.line + 1, line);
    // Equality, not only the same beginning: for these classes the report's own explanation must
    // not be added after the sentence.
    QCOMPARE(rows.front().message, sentence);
    QVERIFY(rows.front().json.contains("slip"));
    QVERIFY(!rows.front().json.contains("proposal"));
    // Goes over the first four lines and offers each one unchanged. None may count as the named
    // edit, since the record has none. Past the end of the source an empty text is tried.
    for (int l = 0; l < 4; ++l)
        QVERIFY(!isNamedSlipEdit(rows.front().json, l, source.split(QLatin1Char('\n')).value(l)));
}

// The row writes the line its repair gives only where the button's check would offer that very
// line; else it names the slip's class in words, or for a sign keeps its general sentence. The
// search finds each edit (the file compiles with it), but the program run with it fails on the
// line again, or the edit is of another line than the row's, or it closes a bracket where its
// group orders nothing.
void tst_SyntaxReport::lineStatedOnlyWhereOffered_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("line");
    // Whether the line as it should read may be written out. One flag decides the wording, the
    // proposal in the record and the answer expected from the fix check, because the three have to
    // agree.
    QTest::addColumn<bool>("stated");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("a Turkish keyword") << "x = 3\neğer x > 2:\n    print(x)\n" << 2 << true << QStringList{"«eğer»", "«if»"};
    QTest::newRow("a colon") << "for i in range(3)\n    print(i)\n" << 1 << true << QStringList{"«:»"};
    // With if in place the file compiles, but the run stops at once with a NameError, since sayi
    // has no value. The keyword is still named, the finished line is not.
    QTest::newRow("a Turkish keyword before a name never given") << "eğer sayi > 3:\n    print('büyük')\n" << 1 << false
        << QStringList{"«eğer»", "«if»"};
    QTest::newRow("a colon before a name never given") << "for i in range(sayi)\n    print(i)\n" << 1 << false
        << QStringList();
    // The bracket closed at the line's end where its group would order nothing: where it closes is
    // the learner's to say.
    QTest::newRow("a group of the whole value") << "a = 4\nb = 6\nortalama = (a + b / 2\nprint(ortalama)\n" << 3 << false
        << QStringList{"«(a + b / 2)»", "«)»"};
    // The inner bracket is closed and print's is not, but (x + y * 2) changes no order of
    // calculation. The learner may have wanted the group to end after y, so its place is left
    // open.
    QTest::newRow("the learner's group before the call's end") << "x = 3\ny = 4\nprint((x + y * 2)\n" << 3 << false
        << QStringList{"«(x + y * 2)»"};
    // The group follows a multiplication, so it does change the result: 10 * (1 + 0.2). Closing it
    // at the end of the line is then a sound reading.
    QTest::newRow("a group after an operator") << "fiyat = 10\nkdv = 0.2\ntoplam = fiyat * (1 + kdv\nprint(toplam)\n" << 3
        << true << QStringList{"«)»"};
    QTest::newRow("a group of one operation") << "a = 4\nb = 6\ntoplam = (a + b\nprint(toplam)\n" << 3 << true
        << QStringList{"«)»"};
    QTest::newRow("a group whose order is its own") << "a = 4\nb = 6\nx = (a * b + 1\nprint(x)\n" << 3 << true
        << QStringList{"«)»"};
    // With 5 as input, a bracket at the end repeats the text and gives int('55'), that is 55,
    // while closing after input gives 5 * 2, that is 10. Both compile, so neither is stated.
    QTest::newRow("a conversion over a calculation with its input") << "sayi = int(input('Sayı: ') * 2\nprint(sayi)\n" << 1
        << false << QStringList{"«int»", "«input(...)»"};
    QTest::newRow("a conversion of the input alone") << "sayi = int(input('Sayı: ')\nprint(sayi)\n" << 1 << true
        << QStringList{"«)»"};
    // A closer too many before an operation that goes first: the learner's opener may be missing.
    QTest::newRow("a closer taken out before an operation that goes first") << "a = 4\nb = 6\nort = a + b) / 2\nprint(ort)\n"
        << 3 << false << QStringList{"«a + b»", "«(a + b)»"};
    // The learner's own group already orders the sum before the division, so the second closer is
    // simply one too many and the line can be given.
    QTest::newRow("a closer too many after the learner's own group") << "a = 4\nb = 6\nort = (a + b)) / 2\nprint(ort)\n"
        << 3 << true << QStringList{"«)»"};
    QTest::newRow("a closer too many after a calculation") << "kisa = 3\nuzun = 5\ncevre = 2 * kisa + uzun)\nprint(cevre)\n"
        << 3 << false << QStringList{"«2 * kisa + uzun»", "«(»"};
    // The bracket could also belong before the power. At the end of the line the result is 100.05,
    // and with (1 + 5 / 100) ** n it is 110.25.
    QTest::newRow("a group closed over operations it may order") << "a = 100\nn = 2\nt = a * (1 + 5 / 100 ** n\nprint(t)\n"
        << 3 << false << QStringList{"«(1 + 5 / 100 ** n)»"};
    QTest::newRow("a str closed over texts joined") << "s = 2\nprint(str(s + ' saat')\n" << 2 << false
        << QStringList{"«str»", "ilk değeri"};
    // A closer whose place has more than one reading, or that leaves a tuple calculated with.
    QTest::newRow("a length closed after its comparison") << "s = input()\nif len(s < 8:\n    print(1)\n" << 2 << false
        << QStringList{"«)»", "başka bir yere de"};
    // The slipped bracket leaves (1 + k / 100, 2), a pair, to be multiplied by a float. That
    // compiles and fails when run.
    QTest::newRow("a call closed that leaves a tuple calculated with") << "f = k = 1\nprint(round(f * (1 + k / 100, 2))\n" << 2
        << false << QStringList{"«)»"};
    QTest::newRow("two openers, the outer closed around all") << "a = b = 1\nm = ((a - b ** 2 + (a - b) ** 2) ** 0.5\nprint(m)\n"
        << 2 << false << QStringList{"«)»"};
    QTest::newRow("a group closed after one like its neighbours") << "u = [('a', 1), ('b', 2, ('c', 3)]\nprint(dict(u))\n" << 1
        << false << QStringList{"«)»"};
    QTest::newRow("a group of one operation closed") << "a = 100\nt = a * (1 + 5\nprint(t)\n" << 2 << true << QStringList{"«)»"};
    QTest::newRow("a month's zero") << "ay = 08\nprint(ay + 1)\n" << 1 << true << QStringList{"ay = 8"};
    QTest::newRow("a backslash before a value") << "a = 1\nt = a + \\ 2\nprint(t)\n" << 2 << true << QStringList{"t = a + 2"};
    // Controls of the doubtful edits: each of these stays stated.
    QTest::newRow("== after a name of Turkish letters") << "şifre = input()\nif şifre = 'gizli':\n    print(1)\n" << 2
                                                         << true << QStringList{"if şifre == 'gizli':"};
    QTest::newRow("a comma between numbers in a call inside a print")
        << "def f(a, b):\n    return a * b\nt = int(input())\ny = int(input())\nprint('Alan:', f(t y))\n" << 5 << true
        << QStringList{"f(t, y)"};
    // Here b is only printed, so it does not matter that it is the same list as a. With a later
    // b.append the same edit is held back, as messageEditWithOtherReading shows.
    QTest::newRow("a starred value alone") << "a = [1, 2]\nb = *a\nprint(b)\n" << 2 << true << QStringList{"b = a"};
    QTest::newRow("del before pop") << "n = [1, 2]\ndel n.pop()\nprint(n)\n" << 2 << true << QStringList{"n.pop()"};
    QTest::newRow("a starred parameter's default no call uses") << "def s(*a=0):\n    print(a)\ns(1, 2)\n" << 1 << true
        << QStringList{"def s(*a):"};
    QTest::newRow("a generator in its own brackets inside sum") << "s = [1, 2]\nprint(sum(x * 2 for x in s, 10))\n" << 2 << true
        << QStringList{"sum((x * 2 for x in s), 10)"};
    // Defaults before a plain parameter: reordered only where no call's values would move.
    QTest::newRow("parameters of a function never called") << "def f(a=1, b):\n    return a + b\n" << 1 << true
        << QStringList{"def f(b, a=1):"};
    // Both calls already put adet second: f(10, 3) means price 10 and count 3. With kdv last, they
    // do what they were written for.
    QTest::newRow("calls written for the new order")
        << "def f(fiyat, kdv=0.2, adet):\n    return fiyat * adet * (1 + kdv)\nprint(f(10, 3))\nprint(f(5, 2, kdv=0.1))\n" << 1
        << true << QStringList{"def f(fiyat, adet, kdv=0.2):"};
    QTest::newRow("calls that fit either order") << "class O:\n    def __init__(self, ad='', no):\n        self.no = no\nprint(O('Ece', 12).no)\n"
        << 2 << false << QStringList{"«ad=''»", "«no»", "sırayla"};
    // Reordered to ad, sehir, yas, the call t('Elif', 15, 'İzmir') would put 15 into sehir and
    // 'İzmir' into yas. The calls would have to change too, so only words are given.
    QTest::newRow("parameters the calls fill by place")
        << "def t(ad, yas=18, sehir):\n    print(ad, yas, sehir)\nt('Elif', 15, 'İzmir')\nt('Can', sehir='Van')\n" << 1 << false
        << QStringList{"«yas=18»", "«sehir»", "sırayla"};
    QTest::newRow("tabs with blanks: the edit is a line above") << "if True:\n\tx = 1\n        y = 2\nprint(x, y)\n" << 3
        << false << QStringList{"Tab", "boşlukla"};
}

void tst_SyntaxReport::lineStatedOnlyWhereOffered()
{
    QFETCH(QString, source);
    QFETCH(int, line);
    QFETCH(bool, stated);
    QFETCH(QStringList, names);
    QTemporaryDir dir;
    QString file;
    std::optional<QString> report;
    QVERIFY(compiled(dir, source, &file, &report));
    // The search itself finds the edit, with its line.
    const std::optional<SignRepair> repair = findSignRepair(m_python, source, *report, 30000);
    // A repair is expected for each row, also for those that state no line. What is tested is the
    // choice not to show it, not a failure to find it.
    QVERIFY2(repair, qPrintable(*report));
    const auto lookupKey = [this](const QVariant &key) { return lookup(key); };
    const DiagnosticVector rows = ::firstReadRows({}, report, m_rows, lookupKey, file, source, m_python);
    QVERIFY(!rows.empty());
    const Diagnostic &row = rows.front();
    QCOMPARE(row.start.line + 1, line);
    std::optional<SignRepair> given;
    const TracebackExplanation ex = explainRunReport(*report, m_rows, lookupKey, file, source, m_python, nullptr, &given);
    QCOMPARE(ex.positionLine, line);
    // The list and the run are held to the same wording, so a rule added to only one of them fails
    // here.
    for (const QString &text : {row.message, ex.explanation}) {
        QCOMPARE(text.contains(QStringLiteral("şöyle olmalı")), stated);
        for (const QString &w : names)
            QVERIFY2(text.contains(w), qPrintable(w + QStringLiteral(" not in: ") + text));
    }
    QCOMPARE(row.json.contains("proposal"), stated);
    QCOMPARE(ex.proposal.edits.empty(), !stated);
    // The run hands a repair on when it states a line or names the slip in words. The colon before
    // a name without a value has neither, as its empty list of words shows, so nothing is handed
    // on.
    QCOMPARE(bool(given), stated || !names.isEmpty());
    // What is stated is what the walk-through's check offers for that row.
    fixcheck::Question q;
    // Builds the question as the walk-through would for this row: the whole text, the row's line
    // and the edit read back from the row's record, not the one the search returned.
    q.text = source.split(QLatin1Char('\n'));
    q.line = row.start.line;
    q.reported = {q.line, QString(), QStringLiteral("error")};
    q.proposal = fixcheck::rowProposal(row.json);
    if (stated) {
        // Checked first, because the next line uses the edit. A stated line without a readable
        // proposal would be a promise no button can keep.
        QVERIFY(q.proposal && !q.proposal->edit().isNull());
        QCOMPARE(fixcheck::judge(fixcheck::programChecks(m_python, QString()), q, q.proposal->edit()),
                 fixcheck::Verdict::Offered);
    } else if (!row.json.contains("slip") || row.json["slip"].value("class", std::string()) != "sign") {
        // For a row that states nothing, the held-back edit is put to the check by hand and must
        // be refused. This shows that the row is silent for the check's own reason. Rows of the
        // class "sign" are left out of this half.
        const fixcheck::Edit raw{repair->line, repairedLines(source, *repair).front().second, false};
        q.proposal = fixcheck::RowProposal{raw.text, repair->slip, true, raw.line, false};
        QVERIFY(fixcheck::judge(fixcheck::programChecks(m_python, QString()), q, raw) != fixcheck::Verdict::Offered);
    }
}

// Inside an f-string the interpreter shows the expression it read apart: the row names the
// braces that hold it, among the line's others.
void tst_SyntaxReport::fstringBracesNamed_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("notNamed");
    // A value is missing after the +. The interpreter's report shows that expression on its own,
    // so the row has to find it again among the two pairs of braces on the line.
    QTest::newRow("the second braces") << "ad = 'Ece'\nyas = 3\nprint(f'Merhaba {ad}, {yas + } yaşında')\n" << "«{yas + }»"
                                       << "«{ad}»";
    QTest::newRow("the first braces") << "ad = 'Ece'\nyas = 3\nprint(f'{yas * } yıl, {ad}')\n" << "«{yas * }»" << "«{ad}»";
}

void tst_SyntaxReport::fstringBracesNamed()
{
    QFETCH(QString, source);
    QFETCH(QString, named);
    QFETCH(QString, notNamed);
    QTemporaryDir dir;
    QString file;
    std::optional<QString> report;
    QVERIFY(compiled(dir, source, &file, &report));
    // The test is about this one message. If a Python version reports the slip differently, it
    // stops here and not at a text that was made for another message.
    QVERIFY2(report->contains(QStringLiteral("f-string: invalid syntax")), qPrintable(*report));
    const DiagnosticVector rows = ::firstReadRows({}, report, m_rows, [this](const QVariant &key) { return lookup(key); },
                                                  file, source, m_python);
    QVERIFY(!rows.empty());
    QVERIFY2(rows.front().message.contains(named), qPrintable(rows.front().message));
    // Naming the good braces as well would leave the learner to guess which pair is meant.
    QVERIFY2(!rows.front().message.contains(notNamed), qPrintable(rows.front().message));
    QVERIFY2(rows.front().message.contains(QStringLiteral("f-metnin")), qPrintable(rows.front().message));
}

// A bracket left open whose values go on below is closed after the last of them, never on its own
// line; one whose line stands alone is closed there.
void tst_SyntaxReport::closerAfterValuesBelow_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("below");
    QTest::newRow("a list's values on the next line") << "s = [1, 2, 3,\n     4, 5\nprint(s)\n" << true;
    // The next line begins with a comma and stands deeper than print, so it still belongs to the
    // call although the line above looks complete.
    QTest::newRow("a call's value deeper below") << "a = 2\nprint('Toplam:'\n      , a\nprint('bitti')\n" << true;
    QTest::newRow("a call whose next line stands level") << "a = 2\nprint('Toplam:', a\nprint('bitti')\n" << false;
}

void tst_SyntaxReport::closerAfterValuesBelow()
{
    QFETCH(QString, source);
    QFETCH(bool, below);
    QTemporaryDir dir;
    QString file;
    std::optional<QString> report;
    QVERIFY(compiled(dir, source, &file, &report));
    QVERIFY2(report->contains(QStringLiteral("was never closed")), qPrintable(*report));
    const DiagnosticVector rows = ::firstReadRows({}, report, m_rows, [this](const QVariant &key) { return lookup(key); },
                                                  file, source, m_python);
    QVERIFY(!rows.empty());
    const QString text = rows.front().message;
    // Compares in both directions: the words must stand there when the values go on below and must
    // be missing when they do not.
    QVERIFY2(text.contains(QStringLiteral("alt satırda sürüyor")) == below, qPrintable(text));
    if (below)
        QVERIFY2(!text.contains(QStringLiteral("şöyle olmalı")), qPrintable(text));
}

// Python says "expected ':'" also where the line ends with its colon; the row never tells the
// learner that this line's colon is missing, with the interpreter or without it.
void tst_SyntaxReport::lineEndingWithColon_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("line");
    QTest::newRow("else if") << "n = 4\nif n > 5:\n    print(1)\nelse if n > 2:\n    print(2)\n" << 4;
    // The colon is there, but the word b stands where Python wanted it. The slip is the extra
    // word, and a text about a missing colon would send the learner to the wrong place.
    QTest::newRow("a word after a def's brackets") << "def f(a) b:\n    pass\n" << 1;
    QTest::newRow("a word after try") << "try x:\n    pass\nexcept ValueError:\n    pass\n" << 1;
    QTest::newRow("a condition after else") << "n = 4\nif n > 5:\n    print(1)\nelse n <= 5:\n    print(2)\n" << 4;
}

void tst_SyntaxReport::lineEndingWithColon()
{
    QFETCH(QString, source);
    QFETCH(int, line);
    QTemporaryDir dir;
    const QString file = writeProgram(dir, source);
    QVERIFY(!file.isEmpty());
    const std::optional<QString> report = compileReport(m_python, file);
    QVERIFY(report && report->contains(QStringLiteral("expected ':'")));
    const auto lookupKey = [this](const QVariant &key) { return lookup(key); };
    // The path without an interpreter has only the report's "expected ':'" to go by and would be
    // the first to repeat it, so both are held to the same rule.
    for (const QString &python : {m_python, QString()}) {
        const DiagnosticVector rows = ::firstReadRows({}, report, m_rows, lookupKey, file, source, python);
        QVERIFY(!rows.empty());
        const QString text = rows.front().message;
        QCOMPARE(rows.front().start.line + 1, line);
        // Three ways in which the texts say that a colon is missing. A new wording for the same
        // statement has to be added here and in the second loop.
        for (const char *colon : {"sonunda iki nokta", "(«:») eksik", "iki nokta (:) eksik"})
            QVERIFY2(!text.contains(QString::fromUtf8(colon)), qPrintable(text));
        // A row without text would also pass the checks before it, so it is ruled out.
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(*report));
        const TracebackExplanation ex = explainRunReport(*report, m_rows, lookupKey, file, source, python);
        for (const char *colon : {"sonunda iki nokta", "(«:») eksik", "iki nokta (:) eksik"})
            QVERIFY2(!ex.explanation.contains(QString::fromUtf8(colon)), qPrintable(ex.explanation));
    }
}

// A misspelt or Turkish keyword is that keyword written otherwise: the row never tells the learner
// to put another keyword in front of it, with the interpreter or without it; with it, the row
// names the keyword.
void tst_SyntaxReport::keywordWrittenOtherwise_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("keyword");
    QTest::newRow("eğer") << "x = 3\neğer x > 2:\n    print(x)\n" << "if";
    QTest::newRow("değilse") << "x = 3\nif x > 5:\n    print(1)\ndeğilse:\n    print(2)\n" << "else";
    QTest::newRow("yoksa") << "x = 3\nif x > 5:\n    print(1)\nyoksa:\n    print(2)\n" << "else";
    QTest::newRow("iken") << "x = 3\niken x > 0:\n    x -= 1\n" << "while";
    QTest::newRow("için") << "için harf in 'abc':\n    print(harf)\n" << "for";
    QTest::newRow("tanımla") << "tanımla f(x):\n    return x\n" << "def";
    QTest::newRow("sınıf") << "sınıf Kedi:\n    pass\n" << "class";
    QTest::newRow("whiel") << "x = 3\nwhiel x > 0:\n    x -= 1\n" << "while";
    QTest::newRow("esle") << "x = 3\nif x > 5:\n    print(1)\nesle:\n    print(2)\n" << "else";
    // The Turkish keyboard's capital İ and small ı.
    QTest::newRow("İf") << "x = 3\nİf x > 2:\n    print(x)\n" << "if";
    // The small ı stands where i belongs, so the word looks almost right on the screen. The row
    // must name while and not treat whıle as an unknown name.
    QTest::newRow("whıle") << "x = 3\nwhıle x > 0:\n    x -= 1\n" << "while";
}

void tst_SyntaxReport::keywordWrittenOtherwise()
{
    QFETCH(QString, source);
    QFETCH(QString, keyword);
    QTemporaryDir dir;
    QString file;
    std::optional<QString> report;
    QVERIFY(compiled(dir, source, &file, &report));
    const auto lookupKey = [this](const QVariant &key) { return lookup(key); };
    // The last check in the loop applies only when there is an interpreter, because naming the
    // right keyword needs the search. The two checks before it hold in both rounds.
    for (const QString &python : {QString(), m_python}) {
        const DiagnosticVector rows = ::firstReadRows({}, report, m_rows, lookupKey, file, source, python);
        QVERIFY(!rows.empty());
        const QString text = rows.front().message;
        QVERIFY2(!text.contains(QStringLiteral("başına «")), qPrintable(text));
        // Catches a suggested line such as "(if eğer", in which a keyword was put before the word
        // that already stands for it.
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\((if|for|while|def|elif) (eğer|değilse|yoksa|iken|için|tanımla|sınıf|whiel|esle)"))),
                 qPrintable(text));
        if (!python.isEmpty())
            QVERIFY2(text.contains(QStringLiteral("«%1»").arg(keyword)), qPrintable(text));
    }
}

// Two slips in one file: the interpreter stops at the first, and the edit of that one is named
// (the file does not compile with it alone, but the interpreter reads on past it).
void tst_SyntaxReport::twoSlips_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("slip");
    QTest::addColumn<QString>("fixed");
    QTest::newRow("a Turkish keyword, then for without in")
        << "x = 3\neğer x > 2:\n    print(x)\nfor i liste:\n    print(i)\n" << 2 << "turkish-keyword" << "if x > 2:";
    QTest::newRow("a colon, then yazdır") << "x = 3\nif x > 2\n    print(x)\nyazdır x\n" << 2 << "sign" << "if x > 2:";
    QTest::newRow("import order, then a name with a blank")
        << "import sqrt from math\nilk sayi = sqrt(4)\nprint(ilk sayi)\n" << 1 << "import-order" << "from math import sqrt";
}

void tst_SyntaxReport::twoSlips()
{
    QFETCH(QString, source);
    QFETCH(int, line);
    QFETCH(QString, slip);
    QFETCH(QString, fixed);
    QTemporaryDir dir;
    QString file;
    std::optional<QString> report;
    QVERIFY(compiled(dir, source, &file, &report));
    const std::optional<SignRepair> repair = findSignRepair(m_python, source, *report, 30000);
    QVERIFY2(repair, qPrintable(*report));
    QCOMPARE(repair->line + 1, line);
    QCOMPARE(repair->slip.isEmpty() ? QStringLiteral("sign") : repair->slip, slip);
    // The opposite of slipClasses: the edit is right, but the file still fails on the second slip.
    QVERIFY(!repair->compiles);
    QCOMPARE(repairedLines(source, *repair).front().second, fixed);
    const QString sentence = signRepairSentence(*repair, source);
    // The sentence must not say that the edit makes the file run, since it does not yet.
    QVERIFY2(!sentence.contains(QStringLiteral("bu dosyayı")), qPrintable(sentence));
    // The second slip is the interpreter's first once the first is mended.
    const std::optional<std::vector<int>> verdicts = compileVerdicts(m_python, {repairedText(source, *repair)}, 30000);
    QVERIFY(verdicts && verdicts->size() == 1);
    // A verdict here is the line at which reading stops. For the first row it has to be greater
    // than 2; a verdict of 2 would mean that the edit did not help.
    QVERIFY2(verdicts->front() > line, qPrintable(QString::number(verdicts->front())));
}

// The fix check may take a syntax row's edit for exactly the line its proposal names, and no
// other change of that line or another.
void tst_SyntaxReport::namedSlipEditOnly()
{
    const QString source = QStringLiteral("puan = 60\neğer puan >= 50:\n    print('geçti')\n");
    // The report is written out by hand, so the test does not depend on how the installed Python
    // places its caret. The search still uses the real interpreter.
    const QString report = QStringLiteral("  File \"odev.py\", line 2\n    eğer puan >= 50:\n          ^^^^\nSyntaxError: invalid syntax\n");
    const std::optional<SignRepair> repair = findSignRepair(m_python, source, report, 30000);
    QVERIFY(repair);
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    addRepairToRecord(record, *repair, source);
    QCOMPARE(QString::fromStdString(record["slip"].value("removed", std::string())), QStringLiteral("eğer"));
    QCOMPARE(QString::fromStdString(record["slip"].value("inserted", std::string())), QStringLiteral("if"));
    QVERIFY(isNamedSlipEdit(record, 1, QStringLiteral("if puan >= 50:")));
    // Blanks between the signs do not matter, so the same code with other spacing is taken as the
    // named edit.
    QVERIFY(isNamedSlipEdit(record, 1, QStringLiteral("if puan>=50 :")));
    QVERIFY(!isNamedSlipEdit(record, 1, QStringLiteral("if puan > 50:")));
    QVERIFY(!isNamedSlipEdit(record, 1, QStringLiteral("while puan >= 50:")));
    // Blanks at the start of the line do matter, because they decide which block the statement
    // belongs to.
    QVERIFY(!isNamedSlipEdit(record, 1, QStringLiteral("    if puan >= 50:")));
    QVERIFY(!isNamedSlipEdit(record, 0, QStringLiteral("if puan >= 50:")));
    QVERIFY(!isNamedSlipEdit(nlohmann::ordered_json::object(), 1, QStringLiteral("if puan >= 50:")));
    // The proposal is left in and only the slip's entry is removed. A line that matches the
    // proposal is not enough without a named class.
    nlohmann::ordered_json noSlip = record;
    noSlip.erase("slip");
    QVERIFY(!isNamedSlipEdit(noSlip, 1, QStringLiteral("if puan >= 50:")));
    // A rename: each line it changes, as it should read.
    const QString renamed = QStringLiteral("class = '9-A'\nprint('Şube:', class)\n");
    const QString classReport = QStringLiteral("  File \"odev.py\", line 1\n    class = '9-A'\n          ^\nSyntaxError: invalid syntax\n");
    const std::optional<SignRepair> rename = findSignRepair(m_python, renamed, classReport, 30000);
    QVERIFY(rename);
    nlohmann::ordered_json both = nlohmann::ordered_json::object();
    addRepairToRecord(both, *rename, renamed);
    // Two lines change, so the proposal is a list. Each of them must be accepted by itself, under
    // its own line number.
    QVERIFY(both["proposal"].is_array());
    QVERIFY(isNamedSlipEdit(both, 0, QStringLiteral("class_ = '9-A'")));
    QVERIFY(isNamedSlipEdit(both, 1, QStringLiteral("print('Şube:', class_)")));
    // The colon inside the text is gone here. The name is right, but the edit would also change
    // what is printed, so it is refused.
    QVERIFY(!isNamedSlipEdit(both, 1, QStringLiteral("print('Şube', class_)")));
}

// The interpreter may count the caret's place in bytes: a line with Turkish letters before the
// caret is read at the token the caret is under.
void tst_SyntaxReport::caretCountedInBytes()
{
    const QString program = QStringLiteral("eğer puan >= 50:\n");
    // The shown line has 4 blanks before the code. In characters «puan» starts at 9, and in bytes
    // at 10, because ğ takes two. Both carets must lead to column 5 of the program's own line.
    for (const QString &caret : {QStringLiteral("          ^^^^"), QStringLiteral("         ^^^^")}) {
        const QString report = QStringLiteral("  File \"odev.py\", line 1\n    eğer puan >= 50:\n%1\nSyntaxError: invalid syntax\n").arg(caret);
        const ReportPlace place = reportPlace(report, program.split(QLatin1Char('\n')));
        QCOMPARE(place.line, 0);
        QCOMPARE(place.column, 5);
        const QString hint = syntaxPositionHint(QStringLiteral("    eğer puan >= 50:"), caret, QStringLiteral("SyntaxError: invalid syntax"));
        QVERIFY2(hint.contains(QStringLiteral("«puan»")), qPrintable(hint));
    }
}

// "Perhaps you forgot a comma?" marks both values whole: the row names the two tokens where they
// meet, not the first and the last of the mark.
void tst_SyntaxReport::commaPlaceNamed()
{
    const QString error = QStringLiteral("SyntaxError: invalid syntax. Perhaps you forgot a comma?");
    // In the first case the mark runs from `sayi` to `10`, but the comma's place is between 1 and
    // the second sayi. In the third, the quoted text counts as one token and is named with its
    // quotes.
    const struct {
        const char *line, *caret, *pair;
    } cases[] = {{"    if (sayi >= 1 sayi <= 10):", "        ^^^^^^^^^^^^^^^^^^^^", "«1» ile «sayi»"},
                 {"    print(a b)", "          ^^^", "«a» ile «b»"},
                 {"    print(\"Toplam:\" a + b)", "          ^^^^^^^^^^^^^^^", "«\"Toplam:\"» ile «a»"}};
    for (const auto &c : cases) {
        const QString hint = syntaxPositionHint(QString::fromUtf8(c.line), QString::fromUtf8(c.caret), error);
        QVERIFY2(hint.contains(QString::fromUtf8(c.pair)), qPrintable(hint));
    }
}

// The search stays within its bound: at most `limit` edits, the classes the line's form points to
// first.
void tst_SyntaxReport::searchBounded()
{
    QString line = QStringLiteral("if a > 0");
    // Sixty more conditions give sixty signs to change, more than the bound of 40. Edits made sign
    // by sign would go over it.
    for (int i = 0; i < 60; ++i)
        line += QStringLiteral(" && a < %1").arg(i);
    const QString source = QStringLiteral("a = 1\n") + line + QStringLiteral(":\n    print(a)\n");
    const QString report = QStringLiteral("  File \"odev.py\", line 2\n    %1:\n             ^\nSyntaxError: invalid syntax\n").arg(line);
    QVERIFY(signRepairCandidates(source, report).size() <= 40);
    const std::vector<SignRepair> one = signRepairCandidates(source, report, 1);
    // With room for one edit, the one kept shows which class is tried first. It has to be the
    // class of the && on the line, since later ones would be cut off.
    QCOMPARE(one.size(), std::size_t(1));
    QCOMPARE(one.front().slip, QStringLiteral("operator-word"));
    // One edit replaces all sixty signs together; changing only the first would leave a line that
    // still does not compile.
    QVERIFY(!repairedLines(source, one.front()).front().second.contains(QStringLiteral("&&")));
}

// A value left out after a sign: the one name the program gives a value and never reads may go
// there, never the name the line itself is giving its value.
void tst_SyntaxReport::valueLeftOut_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("named");
    QTest::newRow("the line's own name") << "fiyat = 4\nindirimli = fiyat - fiyat * 25%\nprint(f'{indirimli:.2f}')\n" << QString();
    // The value is missing after x *. y is given 2 and not used anywhere, so it is the likely one,
    // while x already stands on the line and sonuc is only being given its value.
    QTest::newRow("a name never read") << "x = 4\ny = 2\nsonuc = x * \nprint(sonuc)\n" << "«y»";
}

void tst_SyntaxReport::valueLeftOut()
{
    QFETCH(QString, program);
    QFETCH(QString, named);
    const QString hint = slipShapeHint(program, 2, QStringLiteral("SyntaxError: invalid syntax"));
    // An empty name does not mean an empty hint. Other help may be given, but not the phrase that
    // says which name goes there.
    if (named.isEmpty())
        QVERIFY2(!hint.contains(QStringLiteral("buraya o gelecek")), qPrintable(hint));
    else
        QVERIFY2(hint.contains(named), qPrintable(hint));
}

// "=*" written for "*=" is named as the signs reversed; a starred value alone is not.
void tst_SyntaxReport::starAfterEquals()
{
    const QString error = QStringLiteral("SyntaxError: can't use starred expression here");
    // The line index counts from 0, so 2 is the third line, `c =* i`. The hint must give the signs
    // in their right order and the line's own names with them.
    const QString reversed = slipShapeHint(QStringLiteral("c = 1\ni = 2\nc =* i\nprint(c)\n"), 2, error);
    QVERIFY2(reversed.contains(QStringLiteral("«*=»")) && reversed.contains(QStringLiteral("c *= i")), qPrintable(reversed));
    QVERIFY(!slipShapeHint(QStringLiteral("a = [1]\nx = 2\nb = *a\n"), 2, error).contains(QStringLiteral("«*=»")));
}

// The rows are read off the GUI thread too: two readings at once each name their own program's
// words (a pattern shared between them once crashed the program).
void tst_SyntaxReport::hintsFromThreads()
{
    const QString split = QStringLiteral("metin = 'a b'\nkelimeler = metin.split()\nx = .split()\nprint(x, kelimeler)\n");
    const QString upper = QStringLiteral("ad = 'ece'\nbuyuk = ad.upper()\ny = .upper()\nprint(y, buyuk)\n");
    const QString error = QStringLiteral("SyntaxError: invalid syntax");
    // Both readings are tried alone first. If they succeed here and fail below, the cause is the
    // threads running at once and not the hint itself.
    QVERIFY(slipShapeHint(split, 2, error).contains(QStringLiteral("metin.split")));
    QVERIFY(slipShapeHint(upper, 2, error).contains(QStringLiteral("ad.upper")));
    std::atomic<int> wrong{0};
    // Counts instead of checking with QVERIFY, which would only leave the lambda and let the test
    // go on. The counter is atomic because several threads add to it.
    const auto read = [&](const QString &program, const QString &owner) {
        for (int i = 0; i < 1500; ++i)
            if (!slipShapeHint(program, 2, error).contains(owner))
                ++wrong;
    };
    std::vector<std::thread> threads;
    // Threads 0 and 2 read one program, 1 and 3 the other. At 1500 rounds each that is 6000
    // readings, with two different programs in work at the same time.
    for (int i = 0; i < 4; ++i)
        threads.emplace_back(read, i % 2 ? upper : split, i % 2 ? QStringLiteral("ad.upper") : QStringLiteral("metin.split"));
    // The threads hold references to locals of this test, so they must all have ended before it
    // returns. Only then is the count final.
    for (std::thread &t : threads)
        t.join();
    QCOMPARE(wrong.load(), 0);
}

void tst_SyntaxReport::invalidSyntaxHint_data()
{
    QTest::addColumn<QString>("line");
    // Compared whole, including the blank in front and the full stop at the end. An empty text
    // means that the line gives no hint.
    QTest::addColumn<QString>("hint");
    QTest::newRow("arrow") << "if puan => 50:" << " It has => for >=.";
    QTest::newRow("arrow the other way") << "while kalan =< 0:" << " It has =< for <=.";
    // Signs inside a text or a comment are not code. Here the real slip is the missing comma
    // before x, and a hint about the arrow would be wrong.
    QTest::newRow("arrow inside a text") << "print('a => b' x)" << "";
    QTest::newRow("arrow in a comment") << "x = 1 y # => yorum" << "";
    QTest::newRow("ampersands") << "if a > 1 && b:" << " It has && for and.";
    QTest::newRow("bars") << "if a || b:" << " It has || for or.";
    QTest::newRow("bang") << "if !bitti:" << " It has ! for not.";
    // The ! of != belongs to a valid operator, so it must not be taken for a "not" from another
    // language.
    QTest::newRow("not equal is no bang") << "if a != b c:" << "";
    QTest::newRow("increment") << "sayac++" << " It has ++ for += 1.";
    QTest::newRow("decrement") << "kalan--" << " It has -- for -= 1.";
    QTest::newRow("else if") << "else if x > 2:" << " It has else if for elif.";
    QTest::newRow("swapped letters") << "whiel x > 0:" << " It has the keyword 'while' misspelt as 'whiel'.";
    QTest::newRow("letter dropped") << "fr i in range(3):" << " It has the keyword 'for' misspelt as 'fr'.";
    QTest::newRow("capital") << "If x:" << " It has the keyword 'if' misspelt as 'If'.";
    // toplam resembles no keyword closely enough. Without this row a matching rule that is too
    // generous would go unnoticed.
    QTest::newRow("an ordinary name") << "toplam x" << "";
}

void tst_SyntaxReport::invalidSyntaxHint()
{
    QFETCH(QString, line);
    QFETCH(QString, hint);
    QCOMPARE(::invalidSyntaxHint(line), hint);
}

// An exception family's own row says in Turkish what kind of error it is and where to look; it
// never quotes the interpreter's English report.
void tst_SyntaxReport::catchAllsDoNotQuote()
{
    // Counts the family rows seen. If their naming changed, the loop would skip them all and the
    // test would pass without looking at one.
    int families = 0;
    for (const RuntimeErrorRow &row : m_rows) {
        if (!row.at(1).toString().startsWith(QLatin1String("family_")))
            continue;
        ++families;
        QVERIFY2(!row.at(2).toString().contains(QStringLiteral("<TEXT>")), qPrintable(row.at(1).toString()));
    }
    QVERIFY(families >= 40);
}

void tst_SyntaxReport::rowOfRealReport_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("key");
    QTest::newRow("power of a text") << "kenar = '4'\nprint(kenar ** 2)\n" << "pow_str";
    // append changes the list and returns None, so liste is None on the last line. The key has to
    // be the one for None and not the general one for values without `in`.
    QTest::newRow("in on the None append gives") << "liste = [1]\nliste = liste.append(2)\nprint(2 in liste)\n" << "in_none";
    QTest::newRow("in on a number") << "adet = 5\nprint(2 in adet)\n" << "in_not_container";
    QTest::newRow("class body not indented") << "class Kedi:\ndef miyav(self):\n    pass\n" << "indented_block_after_class";
    // The comma ends the value 12, so 5 is read as the next key, and a key needs a colon. The
    // learner meant 12.5.
    QTest::newRow("decimal comma in a dict") << "fiyat = {'elma': 12,5}\n" << "dict_key_colon";
    // Python reads \U in the path as the start of a Unicode escape, and the letters after it are
    // not the digits it needs. The doubled backslashes here are C++ and reach the file as single
    // ones.
    QTest::newRow("Windows path") << "f = open('C:\\Users\\ad.txt')\n" << "syntax_unicode_escape";
    QTest::newRow("arrow") << "puan = 3\nif puan => 2:\n    pass\n" << "syntax_arrow_ge";
    QTest::newRow("or bars") << "a = 1\nif a < 0 || a > 9:\n    pass\n" << "syntax_or_or";
    QTest::newRow("misspelt keyword") << "for i in range(2):\n    pass\nfro j in range(2):\n    pass\n"
                                      << "syntax_misspelt_keyword";
}

// Programs written for the test, run for real (a throwaway folder, stdin closed): the row that
// explains the interpreter's report.
void tst_SyntaxReport::rowOfRealReport()
{
    QFETCH(QString, source);
    QFETCH(QString, key);
    QTemporaryDir dir;
    const QString file = writeProgram(dir, source);
    QVERIFY(!file.isEmpty());
    QProcess p;
    p.setWorkingDirectory(dir.path());
    // With -I Python runs isolated: environment settings and the user's own packages are left out,
    // so the result does not depend on the machine's setup.
    p.start(m_python, {QStringLiteral("-I"), file});
    QVERIFY(p.waitForStarted());
    // With its input closed, a program that reads from the keyboard gets an end of file and does
    // not wait until the time runs out.
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(30000));
    const QString report = QString::fromUtf8(p.readAllStandardError());
    // A program that ends well has nothing to explain. The report is shown in the failure, since
    // it is then often empty or only a warning.
    QVERIFY2(p.exitCode() != 0, qPrintable(report));
    const TracebackExplanation ex =
        explainTraceback(report, m_rows, [this](const QVariant &k) { return lookup(k); }, file, source);
    QVERIFY2(ex.key.toString() == key, qPrintable(ex.key.toString() + QStringLiteral(": ") + report));
    // Two words of Python's English messages. The row's key may be right while its text still
    // quotes the report, so both are checked.
    QVERIFY2(!ex.explanation.contains(QStringLiteral("expected")) && !ex.explanation.contains(QStringLiteral("invalid")),
             qPrintable(ex.explanation));
}

void tst_SyntaxReport::guessPassedOnOnlyWhenItExists_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("passedOn");
    // The names differ in one letter, ı and i, which is easy to miss. The guess stands in the
    // program, so the learner can find it and it is worth passing on.
    QTest::newRow("the guess stands in the program") << "sayı = 3\nprint(sayi)\n" << true;
    QTest::newRow("the guess is a built-in") << "print(lenn([1]))\n" << true;
    // Python would hardly guess a name that is nowhere in the program. The report is therefore
    // made by hand, and the explanation has to check the guess against the program itself.
    QTest::newRow("the guess is nowhere") << "print(sayi)\n" << false;
}

// Python's "Did you mean" is passed on only for a name the learner can find.
void tst_SyntaxReport::guessPassedOnOnlyWhenItExists()
{
    QFETCH(QString, program);
    QFETCH(bool, passedOn);
    const QString name = program.contains(QStringLiteral("lenn")) ? QStringLiteral("lenn") : QStringLiteral("sayi");
    const QString guess = name == QLatin1String("lenn") ? QStringLiteral("len") : QStringLiteral("sayı");
    // Both places of %1 take the misspelt name and %2 the guess. The file name matches the one
    // passed to explainTraceback below.
    const QString report = QStringLiteral("Traceback (most recent call last):\n  File \"/ödev/p.py\", line 1, in <module>\n"
                                          "    print(%1)\nNameError: name '%1' is not defined. Did you mean: '%2'?\n")
                               .arg(name, guess);
    const TracebackExplanation ex = explainTraceback(
        report, m_rows, [this](const QVariant &key) { return lookup(key); }, QStringLiteral("/ödev/p.py"), program);
    // The guess may stand in plain or in angled quotes, depending on which sentence carries it.
    // Comparing with the flag checks both that it appears and that it is left out.
    QCOMPARE(ex.explanation.contains(QStringLiteral("'%1'").arg(guess)) || ex.explanation.contains(QStringLiteral("«%1»").arg(guess)),
             passedOn);
    QVERIFY2(!ex.explanation.contains(QStringLiteral("Did you mean")), qPrintable(ex.explanation));
}

// Runs the tests without a graphical application, so no display is needed. The .moc file is
// included afterwards because the class with Q_OBJECT stands in this source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_SyntaxReport)
#include "tst_SyntaxReport.moc"

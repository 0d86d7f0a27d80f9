#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include "diagnostic.h"
#include "runtimeerrortable.h"
#include "sqlitedb.h"
#include "checkerplain.h"
#include "syntaxreport.h"
#include "testhome.h"
#include "syntaxhint.h"
#include "tracebackexplainer.h"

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
    void signRepairWithoutInterpreter();
    void invalidSyntaxHint_data();
    void invalidSyntaxHint();
    void catchAllsDoNotQuote();
    void rowOfRealReport_data();
    void rowOfRealReport();
    void guessPassedOnOnlyWhenItExists_data();
    void guessPassedOnOnlyWhenItExists();

private:
    QString m_python;
    RuntimeErrorList m_rows;
    std::unique_ptr<SqliteDb> m_db;
    QString lookup(const QVariant &key) const;
};

namespace {

// The program as the learner's file "odev.py" in `dir`; empty when it cannot be written.
QString writeProgram(const QTemporaryDir &dir, const QString &source)
{
    const QString file = dir.filePath(QStringLiteral("odev.py"));
    QFile f(file);
    if (!dir.isValid() || !f.open(QIODevice::WriteOnly) || f.write(source.toUtf8()) != source.toUtf8().size())
        return QString();
    return file;
}

Diagnostic finding(int line, const QString &message, const QString &rule = QString())
{
    Diagnostic d;
    d.file = QStringLiteral("/ödev/p.py");
    d.severity = QStringLiteral("error");
    d.message = message;
    d.start.line = line;
    d.end.line = line;
    if (!rule.isEmpty())
        d.rule = rule;
    return d;
}

// A JavaScript string literal's text (the bundle's JSON.parse('...') arguments).
QString unescapeJs(const QString &raw)
{
    QString out;
    out.reserve(raw.size());
    for (int i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c != QLatin1Char('\\') || i + 1 >= raw.size()) {
            out += c;
            continue;
        }
        const QChar n = raw[++i];
        if (n == QLatin1Char('x') && i + 2 < raw.size()) {
            out += QChar(raw.mid(i + 1, 2).toUShort(nullptr, 16));
            i += 2;
        } else if (n == QLatin1Char('u') && i + 4 < raw.size()) {
            out += QChar(raw.mid(i + 1, 4).toUShort(nullptr, 16));
            i += 4;
        } else if (n == QLatin1Char('n')) {
            out += QLatin1Char('\n');
        } else if (n == QLatin1Char('t')) {
            out += QLatin1Char('\t');
        } else {
            out += n;
        }
    }
    return out;
}

} // namespace

void tst_SyntaxReport::initTestCase()
{
    m_python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QVERIFY2(!m_python.isEmpty(), "python3 is needed");
    const QString db = TestHome::buildHome() + QStringLiteral("Config/error_texts.db");
    m_rows = readRuntimeErrorRows(db);
    transformRuntimeErrorRows(m_rows);
    m_db = std::make_unique<SqliteDb>(db, SqliteDb::Mode::ReadOnly);
}

QString tst_SyntaxReport::lookup(const QVariant &key) const
{
    const auto found = m_db->query(QStringLiteral("select * from errorMessage where hash = ?"), {key});
    if (found.isEmpty())
        throw DiagnosticsError(QStringLiteral("yok"));
    return found.first().at(0).toString();
}

// The "Diagnostic" and "DiagnosticAddendum" tables of every message catalogue bundled in the
// checker's script, in that order.
static std::vector<nlohmann::json> pinnedCatalogues(const QString &bundle)
{
    std::vector<nlohmann::json> catalogues;
    QFile f(bundle);
    if (!f.open(QIODevice::ReadOnly))
        return catalogues;
    const QString text = QString::fromUtf8(f.readAll());
    const QString opening = QStringLiteral("exports=JSON.parse('");
    for (int at = int(text.indexOf(opening)); at >= 0; at = int(text.indexOf(opening, at + 1))) {
        const int start = at + int(opening.size());
        const int end = int(text.indexOf(QStringLiteral("')"), start));
        if (end < 0)
            break;
        const auto j = nlohmann::json::parse(unescapeJs(text.mid(start, end - start)).toStdString(), nullptr, false);
        if (!j.is_discarded() && j.is_object() && j.contains("Diagnostic")) {
            catalogues.push_back(j["Diagnostic"]);
            // The detail lines' table follows its catalogue's main table.
            catalogues.push_back(j.value("DiagnosticAddendum", nlohmann::json::object()));
        }
    }
    return catalogues;
}

// Whether one of the catalogues holds `text` under `key` (a plain text or an object's message).
static bool catalogueHolds(const std::vector<nlohmann::json> &catalogues, const QString &key, const QString &text)
{
    const std::string k = key.toStdString();
    for (const nlohmann::json &cat : catalogues) {
        if (!cat.contains(k))
            continue;
        const nlohmann::json &v = cat[k];
        const std::string value = v.is_object() ? v.value("message", "") : v.get<std::string>();
        if (QString::fromStdString(value) == text)
            return true;
    }
    return false;
}

// Every corrected text is still the pinned checker's: its English and its shipped Turkish stand
// in the checker's catalogues under the key. A new checker version that changes them fails here.
void tst_SyntaxReport::correctionsMatchPinnedCatalogue()
{
    const QString bundle = TestHome::buildHome() + QStringLiteral("Bin/typecheck/node_modules/pyright/dist/pyright-internal.js");
    if (!QFile::exists(bundle))
        QSKIP("the type checker is not laid out (run npm ci in tools/typecheck)");
    const std::vector<nlohmann::json> catalogues = pinnedCatalogues(bundle);
    QVERIFY2(catalogues.size() >= 2, qPrintable(QString::number(catalogues.size())));
    for (const CheckerTextCorrection &c : checkerTextCorrections()) {
        const bool english = catalogueHolds(catalogues, c.key, c.english);
        const bool shipped = catalogueHolds(catalogues, c.key, c.shipped);
        QVERIFY2(english, qPrintable(c.key + QStringLiteral(": English text changed")));
        QVERIFY2(shipped, qPrintable(c.key + QStringLiteral(": Turkish text changed")));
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
    const auto text = [](const nlohmann::json &v) {
        return QString::fromStdString(v.is_object() ? v.value("message", "") : v.is_string() ? v.get<std::string>() : "");
    };
    const auto holding = [&](const QString &undefined) -> const nlohmann::json * {
        for (const nlohmann::json &cat : catalogues)
            if (cat.contains("symbolIsUndefined") && text(cat["symbolIsUndefined"]) == undefined)
                return &cat;
        return nullptr;
    };
    const nlohmann::json *english = holding(QStringLiteral("\"{name}\" is not defined"));
    const nlohmann::json *turkish = holding(QStringLiteral("\"{name}\" tanımlanmadı"));
    QVERIFY(english && turkish);
    int checked = 0;
    // The main texts, then their detail lines (the table after each), which stand indented.
    for (const int table : {0, 1}) {
        const nlohmann::json &en = *(english + table);
        const nlohmann::json &tr = *(turkish + table);
        for (auto it = en.begin(); it != en.end(); ++it) {
            const QString e = text(it.value());
            if (e.isEmpty() || (tr.contains(it.key()) && text(tr[it.key()]) != e))
                continue;
            ++checked;
            // Filled in as the checker fills it: every {mark} by a value.
            // A detail line as the checker indents it, with no-break spaces.
            QString shown = (table ? QStringLiteral("ad\n\u00a0\u00a0\u00a0\u00a0") : QString()) + e;
            shown.replace(QRegularExpression(QStringLiteral("\\{\\w+\\}")), QStringLiteral("x"));
            const QString corrected = ::correctCheckerText(shown);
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
        << "\"rang\" tanımlanmadı" << QStringList{"'rang'", "'range'"};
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
    const QString text = ::plainCheckerText(message, line, column, program, m_rows,
                                            [this](const QVariant &k) { return lookup(k); },
                                            QStringLiteral("/tmp/odev/program.py"));
    for (const QString &w : says)
        QVERIFY2(text.contains(w), qPrintable(w + QStringLiteral(" not in: ") + text));
    for (const char *notation : {"Literal[", "list[int]", "türleri için", "ConvertibleToInt", "alt simgeleştirilebilir",
                                 "Overload[", "bekleniyordu", "erişilemiyor"})
        QVERIFY2(!text.contains(QLatin1String(notation)), qPrintable(text));
}

void tst_SyntaxReport::correctCheckerText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    const QString iterable = QStringLiteral("\"int\" türündeki değerin öğeleri tek tek dolaşılamaz (yinelenebilir değil); "
                                            "for döngüsünde ya da in ile bir liste, metin, sözlük veya range() kullanın");
    QTest::newRow("not iterable") << QStringLiteral("\"int\" yeniden kullanılamaz") << iterable;
    QTest::newRow("with the checker's detail line")
        << QStringLiteral("\"int\" yeniden kullanılamaz\n  \"__iter__\" yöntemi tanımlanmadı")
        << iterable + QStringLiteral("\n  \"__iter__\" yöntemi tanımlanmadı");
    QTest::newRow("a right text stays") << QStringLiteral("\"x\" tanımlanmamış") << QStringLiteral("\"x\" tanımlanmamış");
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
    const QString marker = dir.filePath(QStringLiteral("calisti.txt"));
    const QString good = dir.filePath(QStringLiteral("iyi program.py"));
    const QString bad = dir.filePath(QStringLiteral("hatalı.py"));
    QFile g(good);
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write(QStringLiteral("open(r'%1', 'w').write('x')\n").arg(marker).toUtf8());
    g.close();
    QFile b(bad);
    QVERIFY(b.open(QIODevice::WriteOnly));
    b.write(QStringLiteral("open(r'%1', 'w').write('x')\nif 3 > 2\n    print('büyük')\n").arg(marker).toUtf8());
    b.close();

    const std::optional<QString> clean = compileReport(m_python, good);
    QVERIFY(clean.has_value());
    QVERIFY2(clean->isEmpty(), qPrintable(*clean));
    const std::optional<QString> report = compileReport(m_python, bad);
    QVERIFY(report.has_value());
    QVERIFY2(report->contains(QStringLiteral("SyntaxError")), qPrintable(*report));
    QVERIFY2(report->contains(QStringLiteral("line 2")), qPrintable(*report));
    QVERIFY(!QFileInfo::exists(marker));
    QVERIFY(!compileReport(dir.filePath(QStringLiteral("yok/python3")), bad).has_value());
    // A byte-order mark, which a run accepts, is no syntax error.
    const QString bom = dir.filePath(QStringLiteral("bom.py"));
    QFile m(bom);
    QVERIFY(m.open(QIODevice::WriteOnly));
    m.write("\xEF\xBB\xBFprint('merhaba')\n");
    m.close();
    const std::optional<QString> withMark = compileReport(m_python, bom);
    QVERIFY(withMark.has_value());
    QVERIFY2(withMark->isEmpty(), qPrintable(*withMark));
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
    QTest::newRow("the opener of a closer") << "print 5)\n" << 1 << "açan bir «(»";
    QTest::newRow("the quote of an open text") << "ad = 'Ece\nprint(ad)\n" << 1 << "aynı tırnakla («'»)";
    QTest::newRow("the token of a report no row names") << "sayi = 5\nkopya = *sayi\n" << 2 << "«*» işaretinde";
}

// The rows the pass lists for a program that does not compile: the interpreter's report, on its
// line, explained in Turkish without quoting Python's English text.
void tst_SyntaxReport::firstReadRows()
{
    QFETCH(QString, source);
    QFETCH(int, line);
    QFETCH(QString, names);
    QTemporaryDir dir;
    const QString file = writeProgram(dir, source);
    QVERIFY(!file.isEmpty());
    const std::optional<QString> report = compileReport(m_python, file);
    QVERIFY(report && !report->isEmpty());
    // The checker's parse finding names another line and another slip.
    const DiagnosticVector checker{finding(0, QStringLiteral("İfade bekleniyordu"))};
    const DiagnosticVector rows = ::firstReadRows(
        checker, report, m_rows, [this](const QVariant &key) { return lookup(key); }, file, source);
    QVERIFY(!rows.empty());
    const Diagnostic &first = rows.front();
    QVERIFY2(first.rule.has_value(), qPrintable(first.message));
    QCOMPARE(first.start.line + 1, line);
    QVERIFY2(first.message.contains(names), qPrintable(first.message));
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
    QTest::newRow("closing bracket of a call before :") << "x = 3\nif abs(x > 2:\n    print(x)\n" << 2 << "(«)») eksik";
    QTest::newRow("colon dropped") << "for i in range(3)\n    print(i)\n" << 1 << "(«:») eksik";
    QTest::newRow("extra closing bracket") << "n = 4\nprint(n))\n" << 2 << "fazla bir kapatma işareti («)»)";
    QTest::newRow("closing quote dropped") << "ad = 'Ece\nprint(ad)\n" << 1 << "(«'») eksik";
    QTest::newRow("wrong closing bracket") << "l = [1, 2)\nprint(l)\n" << 1 << "«)» yerine «]»";
    QTest::newRow("comma forgotten") << "a = 1\nb = 2\nprint(a b)\n" << 3 << "(«,») eksik";
    QTest::newRow("opening bracket of a call left out") << "n = 4\nprint n)\n" << 2 << "«print» sonrasına «(»";
}

void tst_SyntaxReport::signRepairNamesTheSign()
{
    QFETCH(QString, source);
    QFETCH(int, line);
    QFETCH(QString, names);
    QTemporaryDir dir;
    const QString file = writeProgram(dir, source);
    QVERIFY(!file.isEmpty());
    const std::optional<QString> report = compileReport(m_python, file);
    QVERIFY(report && !report->isEmpty());
    const std::optional<SignRepair> repair = findSignRepair(m_python, source, *report, 30000);
    QVERIFY2(repair, qPrintable(*report));
    QCOMPARE(repair->line + 1, line);
    const DiagnosticVector rows = ::firstReadRows(
        {finding(0, QStringLiteral("İfade bekleniyordu"))}, report, m_rows,
        [this](const QVariant &key) { return lookup(key); }, file, source, m_python);
    QVERIFY(!rows.empty());
    QVERIFY2(rows.front().message.startsWith(QStringLiteral("%1. satırda").arg(line)), qPrintable(rows.front().message));
    QVERIFY2(rows.front().message.contains(names), qPrintable(rows.front().message));
    // A bracket or a quote put in is named once, by the repair's sentence, in the row and in the
    // run's explanation alike.
    const QString sign = repair->inserted;
    if (sign.size() == 1 && QStringLiteral("()[]{}\"'").contains(sign)) {
        const QString quoted = QStringLiteral("«%1»").arg(sign);
        const int once = int(signRepairSentence(*repair, source).count(quoted));
        QVERIFY2(rows.front().message.count(quoted) == once, qPrintable(rows.front().message));
        const TracebackExplanation ex = explainRunReport(*report, m_rows, [this](const QVariant &key) { return lookup(key); },
                                                         file, source, m_python);
        QVERIFY2(ex.explanation.count(quoted) == once, qPrintable(ex.explanation));
        QVERIFY(ex.shown.endsWith(ex.explanation));
    }
}

// Slips whose only compiling one-token edits comment code out, swap a word or change an operator:
// no repair is named, the report's explanation stays as it is.
void tst_SyntaxReport::signRepairOnlySafeEdits_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("keyword dropped before a condition") << "x = 3\nx > 2:\n    print(x)\n";
    QTest::newRow("keyword misspelt") << "sayi = 3\nwhiel sayi > 0:\n    sayi -= 1\n";
    QTest::newRow("operator dropped") << "a = 2\nb = a a\nprint(b)\n";
    QTest::newRow("stray word") << "n = 5\nprint(n) ise\n";
}

void tst_SyntaxReport::signRepairOnlySafeEdits()
{
    QFETCH(QString, source);
    QTemporaryDir dir;
    const QString file = writeProgram(dir, source);
    QVERIFY(!file.isEmpty());
    const std::optional<QString> report = compileReport(m_python, file);
    QVERIFY(report && !report->isEmpty());
    for (const SignRepair &r : signRepairCandidates(source, *report)) {
        for (const QString &piece : {r.removed, r.inserted}) {
            QVERIFY2(!piece.contains(QLatin1Char('#')), qPrintable(piece));
            QVERIFY2(!piece.contains(QRegularExpression(QStringLiteral("\\w"))), qPrintable(piece));
        }
    }
    QVERIFY(!findSignRepair(m_python, source, *report, 30000));
    const auto lookupKey = [this](const QVariant &key) { return lookup(key); };
    const DiagnosticVector with = ::firstReadRows({}, report, m_rows, lookupKey, file, source, m_python);
    const DiagnosticVector without = ::firstReadRows({}, report, m_rows, lookupKey, file, source);
    QVERIFY(!with.empty() && !without.empty());
    QCOMPARE(with.front().message, without.front().message);
}

// An interpreter that cannot be started, or none named: no repair, and no wait.
void tst_SyntaxReport::signRepairWithoutInterpreter()
{
    const QString source = QStringLiteral("print((1)\n");
    const QString report = QStringLiteral("  File \"odev.py\", line 1\n    print((1)\n         ^\nSyntaxError: '(' was never closed\n");
    QVERIFY(!signRepairCandidates(source, report).empty());
    QVERIFY(!findSignRepair(QString(), source, report));
    QVERIFY(!findSignRepair(QStringLiteral("/yok/python3"), source, report));
    QVERIFY(!compilingTexts(QStringLiteral("/yok/python3"), {source}, 1000));
}

void tst_SyntaxReport::invalidSyntaxHint_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("hint");
    QTest::newRow("arrow") << "if puan => 50:" << " It has => for >=.";
    QTest::newRow("arrow the other way") << "while kalan =< 0:" << " It has =< for <=.";
    QTest::newRow("arrow inside a text") << "print('a => b' x)" << "";
    QTest::newRow("arrow in a comment") << "x = 1 y # => yorum" << "";
    QTest::newRow("ampersands") << "if a > 1 && b:" << " It has && for and.";
    QTest::newRow("bars") << "if a || b:" << " It has || for or.";
    QTest::newRow("bang") << "if !bitti:" << " It has ! for not.";
    QTest::newRow("not equal is no bang") << "if a != b c:" << "";
    QTest::newRow("increment") << "sayac++" << " It has ++ for += 1.";
    QTest::newRow("decrement") << "kalan--" << " It has -- for -= 1.";
    QTest::newRow("else if") << "else if x > 2:" << " It has else if for elif.";
    QTest::newRow("swapped letters") << "whiel x > 0:" << " It has the keyword 'while' misspelt as 'whiel'.";
    QTest::newRow("letter dropped") << "fr i in range(3):" << " It has the keyword 'for' misspelt as 'fr'.";
    QTest::newRow("capital") << "If x:" << " It has the keyword 'if' misspelt as 'If'.";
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
    QTest::newRow("in on the None append gives") << "liste = [1]\nliste = liste.append(2)\nprint(2 in liste)\n" << "in_none";
    QTest::newRow("in on a number") << "adet = 5\nprint(2 in adet)\n" << "in_not_container";
    QTest::newRow("class body not indented") << "class Kedi:\ndef miyav(self):\n    pass\n" << "indented_block_after_class";
    QTest::newRow("decimal comma in a dict") << "fiyat = {'elma': 12,5}\n" << "dict_key_colon";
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
    p.start(m_python, {QStringLiteral("-I"), file});
    QVERIFY(p.waitForStarted());
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(30000));
    const QString report = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(p.exitCode() != 0, qPrintable(report));
    const TracebackExplanation ex =
        explainTraceback(report, m_rows, [this](const QVariant &k) { return lookup(k); }, file, source);
    QVERIFY2(ex.key.toString() == key, qPrintable(ex.key.toString() + QStringLiteral(": ") + report));
    QVERIFY2(!ex.explanation.contains(QStringLiteral("expected")) && !ex.explanation.contains(QStringLiteral("invalid")),
             qPrintable(ex.explanation));
}

void tst_SyntaxReport::guessPassedOnOnlyWhenItExists_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("passedOn");
    QTest::newRow("the guess stands in the program") << "sayı = 3\nprint(sayi)\n" << true;
    QTest::newRow("the guess is a built-in") << "print(lenn([1]))\n" << true;
    QTest::newRow("the guess is nowhere") << "print(sayi)\n" << false;
}

// Python's "Did you mean" is passed on only for a name the learner can find.
void tst_SyntaxReport::guessPassedOnOnlyWhenItExists()
{
    QFETCH(QString, program);
    QFETCH(bool, passedOn);
    const QString name = program.contains(QStringLiteral("lenn")) ? QStringLiteral("lenn") : QStringLiteral("sayi");
    const QString guess = name == QLatin1String("lenn") ? QStringLiteral("len") : QStringLiteral("sayı");
    const QString report = QStringLiteral("Traceback (most recent call last):\n  File \"/ödev/p.py\", line 1, in <module>\n"
                                          "    print(%1)\nNameError: name '%1' is not defined. Did you mean: '%2'?\n")
                               .arg(name, guess);
    const TracebackExplanation ex = explainTraceback(
        report, m_rows, [this](const QVariant &key) { return lookup(key); }, QStringLiteral("/ödev/p.py"), program);
    QCOMPARE(ex.explanation.contains(QStringLiteral("'%1'").arg(guess)), passedOn);
    QVERIFY2(!ex.explanation.contains(QStringLiteral("Did you mean")), qPrintable(ex.explanation));
}

QTEST_GUILESS_MAIN(tst_SyntaxReport)
#include "tst_SyntaxReport.moc"

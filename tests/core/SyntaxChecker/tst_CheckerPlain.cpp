/*
 * Tests that findings of the type checker pyright reach the learner as plain Turkish rows, without
 * type notation or known English phrases. initTestCase() does the shared work: it loads the error
 * texts, writes each program of realCases() into its own folder and runs the checker once over the
 * lot, keeping the findings by case name. realFindings() and rowsKeepTheirOrder() feed those
 * findings to firstReadRows() and are skipped when the checker is not there. The two catalogue
 * tests read the templates straight from the checker's script, so they need that script but not
 * the run. The tests of type words and guessed names work on fixed strings alone.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <map>

#include "SyntaxCheck.h"
#include "checkercatalogue.h"
#include "checkerplain.h"
#include "diagnostic.h"
#include "plaintype.h"
#include "runtimeerrortable.h"
#include "sqlitedb.h"
#include "syntaxreport.h"
#include "checkerbundle.h"
#include "testhome.h"

// The checker's findings as the learner reads them first: every template of the pinned checker's
// catalogue that can carry a type or a special method in plain words, the interpreter's own
// guess at a misspelt name, and the code the words propose, carried as the row's proposal.
class tst_CheckerPlain : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots and runs none of them if it fails. Each slot
    // ending in _data fills the rows for the slot of the same name.
    void initTestCase();
    void typeWords_data();
    void typeWords();
    void catalogueTableIsPinned();
    void everyTemplateReadsPlain();
    void guessedName_data();
    void guessedName();
    void realFindings_data();
    void realFindings();
    void rowsKeepTheirOrder();

private:
    QString m_python;
    RuntimeErrorList m_rows;
    // Opened in initTestCase(); lookup() dereferences it without a check, so it must not be called
    // earlier.
    std::unique_ptr<SqliteDb> m_db;
    QString lookup(const QVariant &key) const;
    std::function<QString(const QVariant &)> lookupFn() const
    {
        // The function holds this object's pointer and reads the database at call time, so it must
        // not outlive the test object.
        return [this](const QVariant &k) { return lookup(k); };
    }
    // The pinned checker's findings for every program of realFindings, by the program's row name.
    std::map<QString, DiagnosticVector> m_found;
    // Absolute path of each program under the same key as m_found. The paths must be absolute
    // because initTestCase() matches them with the files named in the checker's report.
    std::map<QString, QString> m_files;
    // Holds the programs for the whole run, since rowsKeepTheirOrder() reads them back from disk;
    // the folder goes with the test object.
    QTemporaryDir m_dir;
    // Set as the last step of initTestCase(), so true means that the checker ran and its findings
    // are sorted by case. The tests that need m_found skip while it is false.
    bool m_checker = false;
};

namespace {

const QString kBundle = QStringLiteral("Bin/typecheck/node_modules/pyright/dist/pyright-internal.js");

// A catalogue entry is either a plain string or an object with the text under "message". Anything
// else, null for a missing key included, gives an empty string.
QString messageOf(const nlohmann::json &v)
{
    return QString::fromStdString(v.is_object() ? v.value("message", "") : v.is_string() ? v.get<std::string>() : "");
}

// The English and the Turkish catalogue of the pinned checker (main texts and detail lines).
struct Catalogues {
    nlohmann::json english;
    nlohmann::json turkish;
    bool ok() const { return english.is_object() && turkish.is_object(); }
};

// Picks the two languages out of all the catalogues in the checker's script by the wording of one
// message, symbolIsUndefined. If that wording changes in either language, the catalogue stays
// null, ok() is false and both catalogue tests fail at once.
Catalogues pinned()
{
    Catalogues c;
    for (const nlohmann::json &j : checkerbundle::catalogues(TestHome::buildHome() + kBundle)) {
        // The catalogue is const here, so operator[] cannot add a missing key: each one must have
        // a "Diagnostic" table. Only the entry inside it may be missing, which value() turns into
        // null.
        const QString undefined = messageOf(j["Diagnostic"].value("symbolIsUndefined", nlohmann::json()));
        if (undefined == QStringLiteral("\"{name}\" is not defined"))
            c.english = j;
        else if (undefined == QStringLiteral("\"{name}\" tanımlanmadı"))
            c.turkish = j;
    }
    return c;
}

// A template that can carry a type or a special method: a {mark}, or notation in its own words.
bool carries(const QString &english, const QString &shown)
{
    // A mark is a name in braces that the checker replaces with a value, such as {type}.
    static const QRegularExpression mark(QStringLiteral("\\{\\w+\\}"));
    static const QRegularExpression notation(QStringLiteral("Literal\\[|Supports|__|\\||\\w\\["));
    // The marks are taken out of the shown text first, so that only its fixed words are searched
    // for notation. A text such as "use Literal[...]" counts even without a mark.
    return mark.match(english).hasMatch() || notation.match(QString(shown).remove(mark)).hasMatch();
}

// What the learner must never read: the checker's type notation.
QString notationIn(const QString &text)
{
    // Gives the first piece of notation found, or an empty string for none, so callers can test it
    // and print it. A bracket counts only after a listed type name or a capitalised word:
    // "list[int]" gives "list[", while "notlar[0]" passes, because proposed code has to be allowed
    // in a message.
    static const QRegularExpression notation(QStringLiteral(
        "Literal\\[|Supports|__|\\||->|\\w@\\w|\\b(list|dict|set|frozenset|tuple|type|map|filter|zip|enumerate|reversed|"
        "Iterable|Iterator|Sequence|Mapping|Generator|Callable|Optional|Union|Overload|slice|Generic|Protocol)\\[|"
        "\\b[A-Z]\\w*\\["));
    const auto m = notation.match(text);
    return m.hasMatch() ? m.captured(0) : QString();
}

// English the learner must not read first: Python's or the checker's words.
bool english(const QString &text)
{
    // A list of typical phrases rather than a language test: English outside it goes unnoticed.
    // The match is case-sensitive and on whole words, so that quoted code with similar letters
    // does not trip it.
    static const QRegularExpression words(QStringLiteral(
        "\\b(is not defined|was never closed|invalid syntax|expected|unexpected|object is not|has no attribute|"
        "positional argument|Did you mean|unterminated|unmatched|not supported|cannot be|must be|takes \\d|is not|"
        "out of range|not subscriptable|not callable|not iterable|could not|is unknown|is incompatible)\\b"));
    return words.match(text).hasMatch();
}

// Marks whose value is a type. A mark left out of this list is filled with names by samplesFor(),
// and its template is then never tried with type notation.
const QStringList &typeMarkNames()
{
    static const QStringList marks = QStringLiteral(
        "type leftType rightType returnType argType paramType sourceType destType classType testType fieldType "
        "yieldType expectedType metadataType baseType exprType operandType boolReturnType overrideType parentType "
        "exceptionType srcType baseClass subclass")
                                         .split(QLatin1Char(' '));
    return marks;
}

// Sample values for a mark, by what it carries.
QStringList samplesFor(const QString &mark)
{
    // One sample for each shape of type the words must cope with: unions, literals, protocols,
    // type variables, callables, classes and modules. The longest list here sets how many rounds
    // everyTemplateReadsPlain() makes for a template with a type mark, so a new sample is tried in
    // all of those templates.
    static const QStringList types{
        QStringLiteral("int | None"),       QStringLiteral("Literal['a']"),    QStringLiteral("LiteralString"),
        QStringLiteral("SupportsIndex"),    QStringLiteral("list[int]"),       QStringLiteral("dict[str, int]"),
        QStringLiteral("map[int]"),         QStringLiteral("SupportsAbs[_T@abs]"),
        QStringLiteral("Iterable[_SupportsSumNoDefaultT@sum]"), QStringLiteral("(x: int, /) -> str"),
        QStringLiteral("type[Ogrenci]"),    QStringLiteral("tuple[int, ...]"), QStringLiteral("Ogrenci*"),
        QStringLiteral("Literal[1, 2] | str | None"), QStringLiteral("Overload[(sep: str | None = None) -> list[str]]"),
        QStringLiteral("Module(\"math\")"), QStringLiteral("ConvertibleToInt"), QStringLiteral("Sized")};
    // An ordinary name stands beside the special methods, since the same mark can carry either.
    static const QStringList names{QStringLiteral("sayi"), QStringLiteral("__getitem__"), QStringLiteral("__call__"),
                                   QStringLiteral("__index__"), QStringLiteral("__init__")};
    if (typeMarkNames().contains(mark))
        return types;
    // This mark carries several types in one text, separated by commas, so the sample has to be
    // split as well as translated.
    if (mark == QLatin1String("types"))
        return {QStringLiteral("Literal[29], list[int], int | None, LiteralString")};
    // Marks that carry a count, an index or a version; a name in their place would make a message
    // the checker never gives.
    static const QStringList numbers{QStringLiteral("expected"), QStringLiteral("received"), QStringLiteral("index"),
                                     QStringLiteral("count"), QStringLiteral("entry"), QStringLiteral("prevIndex"),
                                     QStringLiteral("newIndex"), QStringLiteral("depth"), QStringLiteral("baseCount"),
                                     QStringLiteral("overrideCount"), QStringLiteral("version")};
    if (numbers.contains(mark))
        return {QStringLiteral("2")};
    if (mark == QLatin1String("operator"))
        return {QStringLiteral("+"), QStringLiteral("<"), QStringLiteral("+="), QStringLiteral("not")};
    // The fallback for every other mark, so a mark unknown to this function is still filled and no
    // braces stay in the text.
    return names;
}

// Each program gets a folder of its own because they all bear the file name odev.py. An empty
// result means the file could not be opened, which also covers a folder that could not be made.
QString programFile(const QTemporaryDir &dir, const QString &name, const QString &source)
{
    QDir().mkpath(dir.filePath(name));
    const QString file = dir.filePath(name + QStringLiteral("/odev.py"));
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(source.toUtf8());
    // The buffered text reaches the disk when f is closed on return, so the caller may start a
    // process on the path at once.
    return QFileInfo(file).absoluteFilePath();
}

// The edits of a row's proposal applied to the learner's program.
QString applied(const QString &source, const nlohmann::ordered_json &proposal)
{
    // Edits count lines from 0, as the indexes of this list do; a replaced line must exist in the
    // program.
    QStringList lines = source.split(QLatin1Char('\n'));
    std::vector<nlohmann::ordered_json> edits;
    if (proposal.is_array())
        for (const auto &e : proposal)
            edits.push_back(e);
    else
        edits.push_back(proposal);
    std::sort(edits.begin(), edits.end(), [](const auto &a, const auto &b) { return a["line"].template get<int>() > b["line"].template get<int>(); });
    for (const auto &e : edits) {
        const int line = e["line"].get<int>();
        const QString text = QString::fromStdString(e["text"].get<std::string>());
        // An insertion puts the text before the given line and keeps that line; without the flag
        // the whole line is replaced.
        if (e.value("insert", false))
            lines.insert(line, text);
        else
            lines[line] = text;
    }
    return lines.join(QLatin1Char('\n'));
}

// Programs with one slip each, the row the learner reads first for them and what it must say.
struct RealCase {
    // Also the key in m_files and m_found, so it must be unique: two cases of one name would mix
    // their findings.
    const char *name;
    QString source;
    QString input; // the program's input when it runs with the proposal
    int line;      // 1-based line of the first row
    // Each of these must stand in the first error's message.
    QStringList says;
    // None of these may stand in the message; they are mostly the words of a wrong explanation or
    // a wrong guess.
    QStringList never;
    bool proposes; // the row carries code, which then runs
};

// The single source for both the checker's run in initTestCase() and the rows of realFindings(). A
// case whose program calls input() needs a line in its input field if it proposes code, since the
// mended program is run with it. One expected text begins with "atır" so that it matches both
// "Satır" and "satır".
const std::vector<RealCase> &realCases()
{
    static const std::vector<RealCase> cases{
        {"a list called with parentheses", QStringLiteral("notlar = [70, 85, 90]\nprint(\"İlk not:\", notlar(0))\n"), {}, 2,
         {QStringLiteral("«notlar» bir liste (list)"), QStringLiteral("notlar[0]")}, {QStringLiteral("başka bir ad")}, true},
        {"a dictionary called with parentheses", QStringLiteral("fiyat = {\"elma\": 5}\nprint(fiyat(\"elma\"))\n"), {}, 2,
         {QStringLiteral("bir sözlük (dict)"), QStringLiteral("fiyat[\"elma\"]")}, {}, true},
        {"a float as an index", QStringLiteral("sayilar = [3, 1, 2, 5]\norta = sayilar[len(sayilar) / 2]\nprint(orta)\n"), {}, 2,
         {QStringLiteral("bir ondalıklı sayı (float)"), QStringLiteral("sayilar[len(sayilar) // 2]")}, {}, true},
        {"a position read by input()",
         QStringLiteral("isimler = [\"Ece\", \"Can\"]\nsira = input(\"Sıra: \")\nprint(isimler[sira])\n"), QStringLiteral("1\n"), 3,
         {QStringLiteral("bir metin (str)"), QStringLiteral("sira = int(input(\"Sıra: \"))")}, {QStringLiteral("sözlüğün")}, true},
        {"a dictionary walked without items()",
         QStringLiteral("notlar = {\"Ece\": 80, \"Can\": 70}\ntoplam = 0\nfor ad, puan in notlar:\n    toplam = toplam + puan\n"
                        "print(toplam)\n"),
         {}, 4, {QStringLiteral("Satır 3'teki döngü"), QStringLiteral("for ad, puan in notlar.items():")}, {}, true},
        {"a key read by input()",
         QStringLiteral("menu = {1: \"Çay\", 2: \"Kahve\"}\nsecim = input(\"Seçim: \")\nprint(menu[secim])\n"),
         QStringLiteral("1\n"), 3, {QStringLiteral("satır 2'de input()"), QStringLiteral("secim = int(input(\"Seçim: \"))")}, {},
         true},
        {"a module not imported", QStringLiteral("r = 3\nprint(math.pi * r * r)\n"), {}, 2, {QStringLiteral("import math")},
         {QStringLiteral("'max'")}, true},
        {"self left out of a method",
         QStringLiteral("class Sayac:\n    def __init__(self):\n        self.deger = 0\n\n    def artir():\n"
                        "        self.deger += 1\n\n\ns = Sayac()\ns.artir()\nprint(s.deger)\n"),
         {}, 6, {QStringLiteral("satır 5"), QStringLiteral("def artir(self):")}, {QStringLiteral("'set'")}, true},
        {"a misspelt name on two lines", QStringLiteral("toplam = 0\nfor n in [1, 2, 3]:\n    toplam = toplm + n\nprint(toplm)\n"),
         {}, 3, {QStringLiteral("«toplam» yazmak mı istediniz?")}, {}, true},
        {"no guess from a text", QStringLiteral("print(\"Toplam:\", toplm)\n"), {}, 1, {QStringLiteral("toplm")},
         {QStringLiteral("'Toplam'")}, false},
        {"no guess from a comment", QStringLiteral("# ortalama hesabı\nnotlar = [1, 2]\nprint(ortalma)\n"), {}, 3,
         {QStringLiteral("ortalma")}, {QStringLiteral("'ortalama'")}, false},
        {"a kurucu metot misspelt",
         QStringLiteral("class Kedi:\n    def _init_(self, ad):\n        self.ad = ad\n\n\nk = Kedi(\"Pamuk\")\nprint(k.ad)\n"), {}, 6,
         {QStringLiteral("satır 2"), QStringLiteral("def __init__(self, ad):")}, {}, true},
        {"a value that may be None",
         QStringLiteral("sayilar = [3, 5]\nen_buyuk = None\nfor s in sayilar:\n    if en_buyuk is None or s > en_buyuk:\n"
                        "        en_buyuk = s\nprint(en_buyuk + 1)\n"),
         {}, 6, {QStringLiteral("«en_buyuk» None olabilir"), QStringLiteral("satır 2'de None verildi")}, {}, false},
        {"a function that may return nothing",
         QStringLiteral("def yarisi(x):\n    if x > 0:\n        return x / 2\n\n\nprint(yarisi(3) + 1)\n"), {}, 6,
         {QStringLiteral("None olabilir"), QStringLiteral("«yarisi» fonksiyonu (satır 1)")}, {}, false},
        {"a list where its element was meant",
         QStringLiteral("notlar = [60, 70]\nfor i in range(len(notlar)):\n    notlar[i] = notlar + 5\nprint(notlar)\n"), {}, 3,
         {QStringLiteral("notlar[i] + 5")}, {QStringLiteral("append")}, true},
        {"remove() given a position",
         QStringLiteral("kuyruk = [\"Ayşe\", \"Can\"]\nkuyruk.remove(0)\nprint(kuyruk)\n"), {}, 2,
         {QStringLiteral("kuyruk.pop(0)")}, {}, true},
        {"sum() of texts", QStringLiteral("harfler = [\"k\", \"e\"]\nkelime = sum(harfler)\nprint(kelime)\n"), {}, 2,
         {QStringLiteral("«harfler»"), QStringLiteral("join()")}, {QStringLiteral("input()")}, false},
        {"a keyword the function lacks",
         QStringLiteral("def selam(ad, soyad):\n    print(ad, soyad)\n\n\nselam(isim=\"Ece\", soyad=\"Kaya\")\n"), {}, 5,
         {QStringLiteral("«isim»"), QStringLiteral("ad=\"Ece\"")}, {}, true},
        {"randint() given one value", QStringLiteral("import random\nrandom.seed(1)\nzar = random.randint(6)\nprint(zar > 0)\n"), {}, 3,
         {QStringLiteral("random.randint(1, 6)")}, {}, true},
        {"a dotted import used through its module",
         QStringLiteral("import random.choice\n\nrandom.seed(2)\nprint(random.choice([1, 2]) > 0)\n"), {}, 1,
         {QStringLiteral("import random")}, {}, true},
        {"a dotted import used alone", QStringLiteral("import math.factorial\n\nprint(factorial(4))\n"), {}, 3,
         {QStringLiteral("atır 1'deki import math.factorial"), QStringLiteral("from math import factorial")}, {}, true},
        {"a match that may be None",
         QStringLiteral("import re\nmetin = \"yok\"\neslesme = re.match(r\"\\d+\", metin)\nprint(eslesme.group())\n"), {}, 4,
         {QStringLiteral("«eslesme» None olabilir"), QStringLiteral("re.match()")}, {QStringLiteral("return")}, false},
        {"a map read by position",
         QStringLiteral("sayilar = map(int, \"3 4\".split())\nprint(sayilar[0])\n"), {}, 2,
         {QStringLiteral("sayilar = list(map(int, \"3 4\".split()))")}, {}, true},
        {"a range of a list", QStringLiteral("notlar = [78, 92]\nfor i in range(notlar):\n    print(i)\n"), {}, 2,
         {QStringLiteral("«notlar»")}, {}, false},
        {"a number read by position", QStringLiteral("sayi = 2024\nprint(sayi[0])\n"), {}, 2, {QStringLiteral("«sayi»")}, {},
         false},
    };
    return cases;
}

} // namespace

void tst_CheckerPlain::initTestCase()
{
    // Needed by firstReadRows() in realFindings() and to run the mended programs.
    m_python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QVERIFY2(!m_python.isEmpty(), "python3 is needed");
    const QString db = TestHome::buildHome() + QStringLiteral("Config/error_texts.db");
    m_rows = readRuntimeErrorRows(db);
    // The rows are changed in place, once, before any test hands them to firstReadRows().
    transformRuntimeErrorRows(m_rows);
    m_db = std::make_unique<SqliteDb>(db, SqliteDb::Mode::ReadOnly);

    // The pinned checker over every program of realFindings at once, as the pass runs it.
    QVERIFY(m_dir.isValid());
    const QString home = TestHome::buildHome();
    // Without the launcher this is no failure: m_checker stays false and only the tests on real
    // findings are skipped.
    if (!QFile::exists(home + QStringLiteral("Bin/pyright-linux")))
        return;
    // The way back from a path in the report to the case it belongs to.
    QHash<QString, QString> byFile;
    for (const RealCase &c : realCases()) {
        const QString name = QString::fromLatin1(c.name);
        // The number is the count of files stored so far, so the first program lands in p0, the
        // second in p1. It must be taken before the next line adds an entry.
        const QString folder = QStringLiteral("p%1").arg(m_files.size());
        m_files[name] = programFile(m_dir, folder, c.source);
        QVERIFY(!m_files[name].isEmpty());
        byFile.insert(m_files[name], name);
    }
    // pyright takes the folder of its configuration as the project root. The copy beside p0, p1
    // and the rest makes it check these programs and not the folder of the build.
    QVERIFY(QFile::copy(home + QStringLiteral("Bin/pyrightconfig.json"), m_dir.filePath(QStringLiteral("pyrightconfig.json"))));
    QProcess checker;
    checker.setProcessEnvironment(checkerEnvironment());
    checker.setWorkingDirectory(m_dir.path());
    checker.start(home + QStringLiteral("Bin/pyright-linux"),
                  {QStringLiteral("--typeshed-path=") + home + QStringLiteral("Bin/typeshed-fallback"), QStringLiteral("--outputjson"),
                   QStringLiteral("-p"), m_dir.filePath(QStringLiteral("pyrightconfig.json"))});
    // Only the end of the run is checked, not its exit code: pyright exits with 1 when it reports
    // errors, and these programs are written to cause them.
    QVERIFY(checker.waitForFinished(180000));
    const DiagnosticsResult all = decodeCheckerReport(checker.readAllStandardOutput());
    for (const Diagnostic &d : *all.diagnostics) {
        const QString name = byFile.value(QFileInfo(d.file).absoluteFilePath());
        // A finding for a file that is not one of the programs means the checker looked elsewhere
        // or the paths do not match, so the run is of no use.
        QVERIFY2(!name.isEmpty(), qPrintable(d.file));
        // Appending keeps the report's order within each program, which rowsKeepTheirOrder()
        // relies on.
        m_found[name].push_back(d);
    }
    m_checker = true;
}

// Returns the first column of the first row under that hash. A missing key throws instead of
// giving an empty text, so the code that calls this must be ready for DiagnosticsError.
QString tst_CheckerPlain::lookup(const QVariant &key) const
{
    const auto found = m_db->query(QStringLiteral("select * from errorMessage where hash = ?"), {key});
    if (found.isEmpty())
        throw DiagnosticsError(QStringLiteral("yok"));
    return found.first().at(0).toString();
}

// "name" is the bare wording and "noun" the form for use in a sentence, mostly with "bir" before
// it. In a union each member gets its own article, but None gets none.
void tst_CheckerPlain::typeWords_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("noun");
    QTest::newRow("union with None") << "int | None" << "tam sayı (int) ya da None" << "bir tam sayı (int) ya da None";
    QTest::newRow("literal text") << "Literal['a']" << "metin (str)" << "bir metin (str)";
    QTest::newRow("literal string") << "LiteralString" << "metin (str)" << "bir metin (str)";
    // One Literal can hold values of several kinds; 1 and 'a' become two members joined by "ya
    // da".
    QTest::newRow("literals of two kinds") << "Literal[1, 'a']" << "tam sayı (int) ya da metin (str)"
                                           << "bir tam sayı (int) ya da bir metin (str)";
    QTest::newRow("float") << "float" << "ondalıklı sayı (float)" << "bir ondalıklı sayı (float)";
    QTest::newRow("list") << "list[int]" << "liste (list)" << "bir liste (list)";
    QTest::newRow("dictionary") << "dict[str, int]" << "sözlük (dict)" << "bir sözlük (dict)";
    QTest::newRow("map") << "map[int]" << "map nesnesi (map)" << "bir map nesnesi (map)";
    QTest::newRow("protocol of an index") << "SupportsIndex" << "tam sayı (int)" << "bir tam sayı (int)";
    QTest::newRow("protocol with a type variable") << "SupportsAbs[_T@abs]" << "sayı" << "bir sayı";
    // The checker's trailing star is dropped, and a class of the program is called an object of
    // that class.
    QTest::newRow("a class of the program") << "Ogrenci*" << "Ogrenci" << "bir Ogrenci nesnesi";
    // A class itself, like a module below, is one definite thing, so both forms are the same and
    // have no "bir".
    QTest::newRow("the class itself") << "type[Ogrenci]" << "Ogrenci sınıfının kendisi" << "Ogrenci sınıfının kendisi";
    QTest::newRow("a function") << "(x: int, /) -> str" << "fonksiyon" << "bir fonksiyon";
    QTest::newRow("overloads") << "Overload[(sep: str | None = None) -> list[str]]" << "fonksiyon" << "bir fonksiyon";
    QTest::newRow("a module") << "Module(\"math\")" << "math modülü" << "math modülü";
    // Two literals of the same kind fold into one: 'a' and 'b' are both texts, so "metin (str)" is
    // said once.
    QTest::newRow("the same kind once") << "Literal['a'] | Literal['b'] | None" << "metin (str) ya da None"
                                        << "bir metin (str) ya da None";
}

void tst_CheckerPlain::typeWords()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QString, noun);
    QCOMPARE(plaintype::name(type), name);
    QCOMPARE(plaintype::noun(type), noun);
    // Looks at the expected text, which the comparison above has shown equal to the result; it
    // keeps notation out of the data rows too.
    QVERIFY(notationIn(name).isEmpty());
}

// The table the findings are read by is the pinned checker's, whole: every template it holds
// stands in the catalogue under its key as it is written there, and every template of the
// catalogue that can carry a type or a special method is in it. A new checker version fails here.
void tst_CheckerPlain::catalogueTableIsPinned()
{
    // This looks for the checker's script, not its launcher, so the test can run even where the
    // checker itself was not run.
    if (!QFile::exists(TestHome::buildHome() + kBundle))
        QSKIP("the type checker is not laid out (run npm ci in tools/typecheck)");
    const Catalogues c = pinned();
    QVERIFY(c.ok());
    QSet<QString> inTable;
    for (const CatalogueTemplate &t : checkerCatalogue()) {
        // A key may stand in both tables, so the table's name is part of every lookup and of the
        // entries in inTable.
        const char *table = t.detail ? "DiagnosticAddendum" : "Diagnostic";
        const std::string key = t.key.toStdString();
        QVERIFY2(c.english[table].contains(key), qPrintable(t.key));
        QCOMPARE(messageOf(c.english[table][key]), t.english);
        const nlohmann::json &tr = c.turkish[table];
        // A key without a Turkish text is shown in English, so the English text is then the one
        // expected.
        QCOMPARE(tr.contains(key) ? messageOf(tr[key]) : t.english, t.shown);
        inTable << QString::fromLatin1(table) + QLatin1Char(':') + t.key;
    }
    int carrying = 0;
    for (const char *table : {"Diagnostic", "DiagnosticAddendum"}) {
        for (auto it = c.english[table].begin(); it != c.english[table].end(); ++it) {
            const QString english = messageOf(it.value());
            const nlohmann::json &tr = c.turkish[table];
            const QString shown = tr.contains(it.key()) ? messageOf(tr[it.key()]) : english;
            if (!carries(english, shown))
                continue;
            ++carrying;
            QVERIFY2(inTable.contains(QString::fromLatin1(table) + QLatin1Char(':') + QString::fromStdString(it.key())),
                     qPrintable(QString::fromStdString(it.key())));
        }
    }
    // The loop above proves that nothing is missing from the table. Equal counts add the other
    // direction: an entry listed twice, or one that carries neither mark nor notation, makes the
    // table larger than the count.
    QCOMPARE(int(checkerCatalogue().size()), carrying);
}

// Every template of the pinned catalogue that can carry a type or a special method, filled with
// sample types (unions, Literal[...], LiteralString, protocols, type parameters, callables) and
// special methods, as the checker would give it, reads without the notation in the row the
// learner reads first; and never in English.
void tst_CheckerPlain::everyTemplateReadsPlain()
{
    if (!QFile::exists(TestHome::buildHome() + kBundle))
        QSKIP("the type checker is not laid out (run npm ci in tools/typecheck)");
    const Catalogues c = pinned();
    QVERIFY(c.ok());
    const QString program = QStringLiteral("sayi = 5\nprint(sayi)\n");
    static const QRegularExpression mark(QStringLiteral("\\{(\\w+)\\}"));
    int rendered = 0;
    for (const char *table : {"Diagnostic", "DiagnosticAddendum"}) {
        const bool detail = QLatin1String(table) == QLatin1String("DiagnosticAddendum");
        for (auto it = c.english[table].begin(); it != c.english[table].end(); ++it) {
            const QString english = messageOf(it.value());
            const nlohmann::json &tr = c.turkish[table];
            const QString shown = tr.contains(it.key()) ? messageOf(tr[it.key()]) : english;
            if (!carries(english, shown))
                continue;
            // Marks are read from the shown text, since that is the text being filled. A mark used
            // twice is listed twice, which does no harm: the first replacement already fills both
            // places.
            QStringList marks;
            auto m = mark.globalMatch(shown);
            while (m.hasNext())
                marks << m.next().captured(1);
            // As many rounds as the longest sample list needs, and one for a template without
            // marks.
            int rounds = 1;
            for (const QString &k : marks)
                rounds = std::max(rounds, int(samplesFor(k).size()));
            for (int round = 0; round < rounds; ++round) {
                const auto fillIn = [&](QString text) {
                    for (const QString &k : marks) {
                        const QStringList s = samplesFor(k);
                        // Shorter lists start again. With {type} (18 samples) and {name} (5),
                        // round 7 pairs SupportsAbs[_T@abs] with sample 7 % 5 = 2, which is
                        // __call__.
                        text.replace(QLatin1Char('{') + k + QLatin1Char('}'), s[round % s.size()]);
                    }
                    return text;
                };
                const QString filled = fillIn(shown);
                // A detail line stands indented, with the checker's no-break spaces, under a finding
                // said in plain words.
                const QString message =
                    detail ? QStringLiteral("Tür ek açıklaması bu deyim için desteklenmiyor\n\u00a0\u00a0") + filled : filled;
                // A finding may come with or without a rule name, and the plain wording must hold
                // either way.
                for (const bool withRule : {true, false}) {
                    Diagnostic d;
                    d.file = QStringLiteral("/ödev/odev.py");
                    d.severity = QStringLiteral("error");
                    d.message = message;
                    d.start.line = d.end.line = 1;
                    d.start.character = 6;
                    d.end.character = 10;
                    if (withRule)
                        d.rule = QStringLiteral("reportGeneralTypeIssues");
                    const DiagnosticVector rows =
                        firstReadRows({d}, std::nullopt, m_rows, lookupFn(), d.file, program);
                    // The finding must be reworded, neither dropped nor split, or front() below
                    // would not be its row.
                    QCOMPARE(rows.size(), std::size_t(1));
                    const QString text = rows.front().message;
                    const QString at = QStringLiteral("%1 %2: %3 -> %4")
                                           .arg(QString::fromStdString(it.key()), withRule ? QStringLiteral("rule") : QString(),
                                                message, text);
                    QVERIFY2(notationIn(text).isEmpty(), qPrintable(notationIn(text) + QStringLiteral(" in ") + at));
                    // The local variable english hides the function of that name, hence the
                    // leading colons.
                    QVERIFY2(!::english(text), qPrintable(QStringLiteral("English: ") + at));
                    ++rendered;
                }
            }
        }
    }
    // Guards against an empty pass: if the catalogues were read but hardly any template was
    // picked, the checks above would prove nothing.
    QVERIFY(rendered > 700);
}

// An empty guess means that no name may be proposed.
void tst_CheckerPlain::guessedName_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("line"); // 1-based line of the name
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("guess");
    // Two swapped letters still count as a near miss.
    QTest::newRow("a misspelt variable") << "toplam = 0\nprint(topalm)\n" << 2 << "topalm" << "toplam";
    QTest::newRow("a built-in") << "for i in rang(3):\n    print(i)\n" << 1 << "rang" << "range";
    QTest::newRow("a built-in's capital") << "Print('merhaba')\n" << 1 << "Print" << "print";
    QTest::newRow("an imported name") << "from math import sqrt\nprint(sqrtt(4))\n" << 2 << "sqrtt" << "sqrt";
    QTest::newRow("a parameter in its function") << "def alan(uzunluk):\n    return uzunlk * 2\n" << 2 << "uzunlk"
                                                 << "uzunluk";
    // Never a word of a text or a comment.
    QTest::newRow("a word inside a text") << "print(\"Sonuç:\", Sonuc)\n" << 1 << "Sonuc" << "";
    QTest::newRow("a word of a text, the name near it") << "print(\"Toplam:\", toplm)\n" << 1 << "toplm" << "";
    QTest::newRow("a word of a comment") << "# ortalama hesabı\nnotlar = [1, 2]\nprint(ortalma)\n" << 3 << "ortalma" << "";
    // Never a module for a module not imported; never a name for one the program gives a value.
    QTest::newRow("a module not imported") << "print(math.sqrt(4))\n" << 1 << "math" << "";
    QTest::newRow("a name given its value further down") << "print(adet)\nadet = 3\n" << 1 << "adet" << "";
    QTest::newRow("a function's own variable outside it") << "def f():\n    deger = 1\nprint(degr)\n" << 3 << "degr" << "";
    QTest::newRow("self in a method without it") << "class A:\n    def f():\n        print(self)\n" << 3 << "self" << "";
    QTest::newRow("a rare built-in is no guess") << "print(adet2)\n" << 1 << "adet2" << "";
}

void tst_CheckerPlain::guessedName()
{
    QFETCH(QString, program);
    QFETCH(int, line);
    QFETCH(QString, name);
    QFETCH(QString, guess);
    // The rows count lines from 1 and the function from 0. The colons reach the function under
    // test, which the slot of the same name hides.
    QCOMPARE(::guessedName(name, program, line - 1), guess);
}

void tst_CheckerPlain::realFindings_data()
{
    QTest::addColumn<int>("index");
    // Only the index travels through the data row, as RealCase is not a type registered for Qt
    // Test columns.
    for (size_t i = 0; i < realCases().size(); ++i)
        QTest::newRow(realCases()[i].name) << int(i);
}

void tst_CheckerPlain::realFindings()
{
    QFETCH(int, index);
    const RealCase &c = realCases()[size_t(index)];
    const QString &source = c.source;
    const QString &input = c.input;
    const int line = c.line;
    const QStringList &says = c.says;
    const QStringList &never = c.never;
    const bool proposes = c.proposes;
    if (!m_checker)
        QSKIP("the type checker is not laid out (run npm ci in tools/typecheck)");
    const QString name = QString::fromLatin1(c.name);
    const QString file = m_files[name];
    // The interpreter's path is given here, unlike in rowsKeepTheirOrder().
    const DiagnosticVector rows = firstReadRows(m_found[name], QString(), m_rows, lookupFn(), file, source, m_python);
    const Diagnostic *first = nullptr;
    for (const Diagnostic &d : rows)
        if (d.severity == QLatin1String("error")) {
            // Points into rows, which must stay unchanged as long as first is used. Warnings and
            // other rows above the first error are passed over.
            first = &d;
            break;
        }
    QVERIFY2(first, "no error found");
    // The row's line counts from 0, the case's from 1.
    QCOMPARE(first->start.line + 1, line);
    for (const QString &w : says)
        QVERIFY2(first->message.contains(w), qPrintable(w + QStringLiteral(" not in: ") + first->message));
    for (const QString &w : never)
        QVERIFY2(!first->message.contains(w), qPrintable(w + QStringLiteral(" in: ") + first->message));
    // The kurucu metot's name, and its misspelling named, are code the learner writes.
    QVERIFY2(notationIn(QString(first->message).remove(QStringLiteral("__init__")).remove(QStringLiteral("__int__"))).isEmpty(),
             qPrintable(first->message));
    QVERIFY2(!english(first->message), qPrintable(first->message));
    // Checked both ways: a case marked as having no proposal fails if the row carries one, for a
    // wrong proposal misleads more than none.
    QCOMPARE(first->json.contains("proposal"), proposes);
    if (!proposes)
        return;
    // The code the row proposes is stated by its text (what it changes of the line), and the
    // program with it runs.
    const nlohmann::ordered_json &proposal = first->json["proposal"];
    // Only the first edit has to be stated in the message, though applied() below carries out all
    // of them.
    const nlohmann::ordered_json one = proposal.is_array() ? proposal[0] : proposal;
    const QString wanted = QString::fromStdString(one["text"].get<std::string>());
    // An inserted line has no old line to compare with, so its whole text, without the
    // indentation, must be in the message.
    QString stated = wanted.trimmed();
    if (!one.value("insert", false)) {
        const QString old = source.split(QLatin1Char('\n')).value(one["line"].get<int>());
        int head = 0;
        // The changed part is what remains once the shared start and end are cut off. For "zar =
        // random.randint(6)" turned into "zar = random.randint(1, 6)" the start runs up to the
        // bracket and the end is "6)", which leaves "1, ".
        while (head < old.size() && head < wanted.size() && old[head] == wanted[head])
            ++head;
        int tail = 0;
        // Taking head off both lengths keeps the end from overlapping the start. Without it, "aa"
        // against "aaa" would count the same letters twice and give a negative length.
        while (tail < old.size() - head && tail < wanted.size() - head
               && old[old.size() - 1 - tail] == wanted[wanted.size() - 1 - tail])
            ++tail;
        stated = wanted.mid(head, wanted.size() - head - tail);
    }
    QVERIFY2(first->message.contains(stated), qPrintable(stated + QStringLiteral(" not stated in: ") + first->message));
    QTemporaryDir run;
    const QString fixedFile = programFile(run, QStringLiteral("fix"), applied(source, proposal));
    QProcess p;
    // -I runs Python in isolated mode, so environment variables and the user's own packages cannot
    // change the outcome.
    p.start(m_python, {QStringLiteral("-I"), fixedFile});
    QVERIFY(p.waitForStarted());
    p.write(input.toUtf8());
    // Ends the program's input. An input() too many then fails with EOFError instead of waiting
    // until the time limit.
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(20000));
    // An uncaught exception makes Python exit with 1, and its traceback becomes the failure text.
    // What the program prints is not compared.
    QVERIFY2(p.exitCode() == 0, qPrintable(QString::fromUtf8(p.readAllStandardError())));
}

// Before any run the checker's rows stand as the checker gave them, in its order, one row for
// each finding; only their words change.
void tst_CheckerPlain::rowsKeepTheirOrder()
{
    if (!m_checker)
        QSKIP("the type checker is not laid out (run npm ci in tools/typecheck)");
    // Covers whatever findings the checker gave for a program, warnings too, not just the first
    // error as in realFindings().
    for (const auto &[name, found] : m_found) {
        const QString source = [&] {
            QFile f(m_files[name]);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        }();
        const DiagnosticVector rows = firstReadRows(found, QString(), m_rows, lookupFn(), m_files[name], source);
        // Must come before the loop, which uses one index for both lists.
        QCOMPARE(rows.size(), found.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            // Place, rule and severity must be untouched; the message is left out on purpose, as
            // it is the one part meant to differ.
            QCOMPARE(rows[i].start.line, found[i].start.line);
            QCOMPARE(rows[i].start.character, found[i].start.character);
            QCOMPARE(rows[i].rule, found[i].rule);
            QCOMPARE(rows[i].severity, found[i].severity);
        }
    }
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_CheckerPlain)
#include "tst_CheckerPlain.moc"

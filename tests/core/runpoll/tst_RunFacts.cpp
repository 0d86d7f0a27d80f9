/*
 * Runs short failing Python programs through the launcher in a temporary home and checks the facts
 * they leave, then gives the parser hand-made JSON for damage no sound run would produce. init()
 * points TMPDIR into a fresh home and builds m_errorFile from it; run() hands that path to the
 * launcher, takes the report away and reads the facts from the path derived from it. The larger
 * test of the learner's files starts its processes itself, because it compares a launched run with
 * a plain one. cleanup() drops the home, so no row sees the files of another.
 */
#include "consolecommand.h"
#include "diagnostic.h"
#include "errorfile.h"
#include "runfacts.h"
#include "shippedtexts.h"
#include "testhome.h"
#include "tracebackexplainer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

// The facts of a failed run: the launcher of the program folder (Bin/run) run for real on failing
// programs, its facts read back by the reader the poll uses; and the reader on damaged files. A
// failed run shows the learner what "python3 FILE" shows, whatever files of the learner's stand
// beside the program: the launcher runs none of them again.
class tst_RunFacts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void factsOfFailingPrograms_data();
    void factsOfFailingPrograms();
    void learnersCodeNeverRuns_data();
    void learnersCodeNeverRuns();
    void noFactsWithoutRunId();
    void learnersFilesNeverRunAgain_data();
    void learnersFilesNeverRunAgain();
    void linkInPlaceIsReplaced();

    void damagedFilesAreNoFacts_data();
    void damagedFilesAreNoFacts();
    void takeReadsOnceAndNeverALink();
    void queries();

private:
    // The standard modules the launcher imports for a failure, named by the interpreter's own
    // import log (-X importtime) of a failing run, with those the failure path ever used.
    QStringList failurePathModules(const QString &python);

    // Runs `source` through the launcher with the run id; the facts it left (taken), or none.
    std::optional<RunFacts> run(const QByteArray &source, QByteArray *report = nullptr, const QString &runId = QStringLiteral("kosu-9"));

    // The real interpreter, found once for all tests. The launcher is itself called python3, so it
    // is told through the environment which program to run.
    QString m_python;
    // Made anew for every test row.
    std::unique_ptr<TestHome> m_home;
    // Built from TMPDIR in init(), so it changes with the home; the paths of the marks and of the
    // facts are derived from it.
    QString m_errorFile;
    // TMPDIR as it stood before the first test.
    QByteArray m_oldTmp;
};

void tst_RunFacts::initTestCase()
{
    QProcess probe;
    // Asks the interpreter for its own path instead of searching PATH, where python3 may be a link
    // or a wrapper.
    probe.start(QStringLiteral("python3"), {QStringLiteral("-c"), QStringLiteral("import sys; print(sys.executable)")});
    QVERIFY(probe.waitForFinished(30000));
    m_python = QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed();
    QVERIFY(QFileInfo(m_python).isExecutable());
    m_oldTmp = qgetenv("TMPDIR");
}

void tst_RunFacts::init()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    // Must be set before errorFilePath() is called below, since the path is built from it.
    qputenv("TMPDIR", QFile::encodeName(m_home->file(QStringLiteral("tmp"))));
    QVERIFY(QDir().mkpath(m_home->file(QStringLiteral("tmp"))));
    QString error;
    // The same id that run() hands to the launcher by default and asks for when it takes the
    // facts.
    m_errorFile = errorfile::errorFilePath(QStringLiteral("kosu-9"), &error);
    QVERIFY2(!m_errorFile.isEmpty(), qPrintable(error));
}

void tst_RunFacts::cleanup()
{
    m_home.reset();
    qputenv("TMPDIR", m_oldTmp);
}

// No facts can mean several things: the program could not be written, the launcher took over a
// minute, the facts showed on the console, or take() accepted nothing. Callers that expect none
// therefore look at the report as well. `report` is left untouched when the launcher did not
// finish.
std::optional<RunFacts> tst_RunFacts::run(const QByteArray &source, QByteArray *report, const QString &runId)
{
    const QString dir = m_home->file(QStringLiteral("work"));
    // Succeeds when the folder is already there, so one test can call run() several times.
    QDir().mkpath(dir);
    const QString program = dir + QStringLiteral("/program.py");
    QFile f(program);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(source) != source.size())
        return std::nullopt;
    // Closed before the start, so the interpreter finds the whole source on disk.
    f.close();
    const QString launcher = m_home->file(QStringLiteral("Bin/run/python3"));
    QProcess p;
    // Without a run id the mark paths are empty as well, but the error file is still named, so a
    // report can be written with no facts beside it.
    p.setProcessEnvironment(consolecommand::runEnvironment(
        QProcessEnvironment::systemEnvironment(), QFileInfo(launcher).absolutePath(), m_python, m_errorFile,
        runId.isEmpty() ? QString() : errorfile::startMarkPath(m_errorFile),
        runId.isEmpty() ? QString() : errorfile::endMarkPath(m_errorFile), runId));
    p.setWorkingDirectory(dir);
    p.start(launcher, {program});
    if (!p.waitForFinished(60000))
        return std::nullopt;
    // Nothing of the facts reaches the console.
    const QByteArray shown = p.readAllStandardError() + p.readAllStandardOutput();
    QFile r(m_errorFile);
    // A missing report reads as an empty one, which is how a run without failure shows.
    const QByteArray copied = r.open(QIODevice::ReadOnly) ? r.readAll() : QByteArray();
    r.close();
    // Removed so that the next run() of the same test cannot pick up an old report.
    QFile::remove(m_errorFile);
    if (report)
        *report = copied;
    // Both are keys of the facts' JSON with their quotes, which no program in these tests prints.
    // Checking here covers every run made through this method.
    if (shown.contains("\"values\"") || shown.contains("\"expr\"")) {
        qWarning("the console showed the facts: %s", shown.constData());
        return std::nullopt;
    }
    // Asked for under kosu-9 even when the launcher was given no id.
    return runfacts::take(runfacts::factsPath(m_errorFile), QStringLiteral("kosu-9"));
}

using Expect = QHash<QString, QString>; // expr -> "type|repr|len" ("-" for none)

// Only the expressions a row names are checked; others among the facts do not fail it. The
// expected values are split at the bar, so a repr with a bar in it would shift the length.
void tst_RunFacts::factsOfFailingPrograms_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("exception");
    QTest::addColumn<Expect>("values");
    QTest::addColumn<QStringList>("absent"); // expressions that must have no value
    QTest::addColumn<QString>("missed");     // "index 5 of 3 at l[i]" / "key 'x' of 2 at d[k]" / empty
    QTest::addColumn<QString>("assigned");   // "name=line,..." of the names checked

    // yas is assigned twice and the later line counts. The text literal is an expression with a
    // value too; its length of 5 counts characters, though ş takes two bytes in UTF-8.
    QTest::newRow("names: a text and a number")
        << QByteArray("yas = input  # not called\nyas = 'on yedi'\nsayi = 3\nprint('Yaş: ' + sayi + yas)\n") << 4
        << "TypeError"
        << Expect{{"sayi", "int|3|-"}, {"yas", "str|'on yedi'|7"}, {"'Yaş: '", "str|'Yaş: '|5"}} << QStringList()
        << QString() << "yas=2,sayi=3";
    // The object itself gives its type alone, while both of its attributes are told in full.
    QTest::newRow("attributes of a plain object")
        << QByteArray("class Nokta:\n    def __init__(self):\n        self.x = 'bir'\n        self.y = 2\n"
                      "n = Nokta()\nprint(n.x + n.y)\n")
        << 6 << "TypeError" << Expect{{"n.x", "str|'bir'|3"}, {"n.y", "int|2|-"}, {"n", "Nokta|-|-"}} << QStringList()
        << QString() << "n=5";
    QTest::newRow("index out of range, in a function")
        << QByteArray("notlar = [70, 80, 90]\ndef al(liste, i):\n    toplam = 0\n    return liste[i] + toplam\n"
                      "print(al(notlar, 5))\n")
        << 4 << "IndexError" << Expect{{"liste", "list|[70, 80, 90]|3"}, {"i", "int|5|-"}}
        << QStringList{QStringLiteral("liste[i]")} << "index 5 of 3 at liste[i] in liste" << "liste=2,i=2,toplam=3";
    // The keys are listed as Python writes them, quotes included, and the count of 2 is the dict's
    // length.
    QTest::newRow("missing key, keys listed")
        << QByteArray("fiyat = {'elma': 5, 'armut': 7}\nmeyve = 'muz'\nprint(fiyat[meyve] * 2)\n") << 3 << "KeyError"
        << Expect{{"fiyat", "dict|{'elma': 5, 'armut': 7}|2"}, {"meyve", "str|'muz'|3"}} << QStringList()
        << "key 'muz' of 2 at fiyat[meyve] in fiyat ['elma','armut']" << "fiyat=1,meyve=2";
    // The repr stops after six elements; the length still tells the full million.
    QTest::newRow("a huge list: short repr, its length")
        << QByteArray("sayilar = list(range(1000000))\nprint(sayilar + 1)\n") << 2 << "TypeError"
        << Expect{{"sayilar", "list|[0, 1, 2, 3, 4, 5, ...]|1000000"}} << QStringList() << QString() << "sayilar=1";
    // Two quotes, 74 letters and three dots make 79 characters, within the 80 the test allows,
    // while the length stays 5000.
    QTest::newRow("a long text is cut")
        << QByteArray("metin = 'a' * 5000\nprint(metin + 1)\n") << 2 << "TypeError"
        << Expect{{"metin", QStringLiteral("str|'%1'...|5000").arg(QString(74, QLatin1Char('a')))}}
        << QStringList() << QString() << QString();
    // k raises in its own __repr__. kocaman has 5001 digits, and Pythons with a limit on
    // converting integers to text refuse more than 4300 by default.
    QTest::newRow("a value whose repr would raise: its type only")
        << QByteArray("class Kutu:\n    def __repr__(self):\n        raise ValueError('olmaz')\n"
                      "k = Kutu()\nkocaman = 10 ** 5000\nprint(k + 1, kocaman)\n")
        << 6 << "TypeError" << Expect{{"k", "Kutu|-|-"}, {"kocaman", "int|-|-"}} << QStringList() << QString() << "k=4";
    // A list's repr is made of its elements' reprs, so the objects inside cost the whole list its
    // repr but not its length.
    QTest::newRow("a list holding an object: no repr, its length")
        << QByteArray("class A:\n    pass\nl = [A(), A()]\nprint(l + 1)\n") << 4 << "TypeError"
        << Expect{{"l", "list|-|2"}} << QStringList() << QString() << QString();
    // Eight letters, a space and the emoji make 10, as Python counts. QString would say 11, since
    // it stores the emoji as two units.
    QTest::newRow("unicode names and texts")
        << QByteArray("şehir = 'İstanbul 🙂'\nsayı = 3\nprint(şehir + sayı)\n") << 3 << "TypeError"
        << Expect{{QStringLiteral("şehir"), QStringLiteral("str|'İstanbul 🙂'|10")}, {QStringLiteral("sayı"), "int|3|-"}}
        << QStringList() << QString() << QStringLiteral("şehir=1,sayı=2");
    QTest::newRow("None from a method")
        << QByteArray("liste = [3, 1]\nsirali = liste.sort()\nprint(sirali[0])\n") << 3 << "TypeError"
        << Expect{{"sirali", "NoneType|None|-"}} << QStringList() << QString() << "sirali=2";
    // The module's repr is a short form without the place it was loaded from, so the row holds on
    // any machine. The method is looked up but not called, and gives its type.
    QTest::newRow("a module's attribute, a method not bound")
        << QByteArray("import math\nl = [1]\nprint(math.pi + l.append)\n") << 3 << "TypeError"
        << Expect{{"math.pi", "float|3.141592653589793|-"}, {"math", "module|<module 'math'>|-"},
                  {"l.append", "builtin_function_or_method|-|-"}}
        << QStringList() << QString() << "math=1,l=2";
    QTest::newRow("a recursion error: the innermost frame")
        << QByteArray("def f(n):\n    return f(n + 1)\nf(0)\n") << 2 << "RecursionError"
        << Expect{{"f", "function|<function f>|-"}} << QStringList() << QString() << "f=1,n=1";
    // Working out either expression would mean running something, so both must be absent while the
    // plain name in them is told.
    QTest::newRow("never a call, never a slice")
        << QByteArray("l = [1, 2, 3]\nprint(len(l) + l[0:2] + 'x')\n") << 2 << "TypeError"
        << Expect{{"l", "list|[1, 2, 3]|3"}} << QStringList{QStringLiteral("len(l)"), QStringLiteral("l[0:2]")}
        << QString() << QString();
}

void tst_RunFacts::factsOfFailingPrograms()
{
    QFETCH(QByteArray, source);
    QFETCH(int, line);
    QFETCH(QString, exception);
    QFETCH(Expect, values);
    QFETCH(QStringList, absent);
    QFETCH(QString, missed);
    QFETCH(QString, assigned);
    QByteArray report;
    const std::optional<RunFacts> facts = run(source, &report);
    // The report is the message of the failure, which shows what the program really did.
    QVERIFY2(facts, report.constData());
    QCOMPARE(facts->runId, QStringLiteral("kosu-9"));
    QCOMPARE(facts->line, line);
    QCOMPARE(facts->exception, exception);
    QVERIFY(report.contains(exception.toUtf8()));
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const RunValue *v = facts->value(it.key());
        QVERIFY2(v, qPrintable(it.key()));
        const QStringList want = it.value().split(QLatin1Char('|'));
        QCOMPARE(v->type, want.at(0));
        // The dash stands for an absent repr, so a row can demand that there is none.
        QCOMPARE(v->repr.value_or(QStringLiteral("-")), want.at(1));
        QCOMPARE(v->length ? QString::number(*v->length) : QStringLiteral("-"), want.at(2));
        // toUcs4 counts code points as Python's len does; QString::size would count an emoji
        // twice.
        QVERIFY(!v->repr || v->repr->toUcs4().size() <= 80);
    }
    for (const QString &expr : absent)
        QVERIFY2(!facts->value(expr), qPrintable(expr));
    if (missed.isEmpty()) {
        // No miss at all and a miss without an expression both pass as none.
        QVERIFY(!facts->missed || facts->missed->expr.isEmpty());
    } else {
        QVERIFY(facts->missed);
        const RunMiss &m = *facts->missed;
        // The index is read only for the index kind, where the parser demands one. A length that
        // is not there shows as -1 and so fails the comparison.
        QString seen = m.kind == QLatin1String("index")
            ? QStringLiteral("index %1 of %2 at %3 in %4").arg(*m.index).arg(m.length.value_or(-1)).arg(m.expr, m.container)
            : QStringLiteral("key %1 of %2 at %3 in %4").arg(m.key).arg(m.length.value_or(-1)).arg(m.expr, m.container);
        // Only misses that list keys get the bracketed part, so index rows are written without it.
        if (!m.keys.isEmpty())
            seen += QStringLiteral(" [%1]").arg(m.keys.join(QLatin1Char(',')));
        QCOMPARE(seen, missed);
    }
    // An empty text gives no pairs, so rows without assignments check nothing here.
    for (const QString &pair : assigned.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        // A name that was never assigned answers 0, which no row expects.
        QCOMPARE(facts->lastAssignedLine(name), pair.section(QLatin1Char('='), 1).toInt());
    }
}

// In the rows with an expression that would run the learner's code, it stands after the failing
// part. Python works from left to right, so print(a + 1, a.p) raises before it reaches a.p, and a
// "ran" file can only come from the gathering of facts.
void tst_RunFacts::learnersCodeNeverRuns_data()
{
    QTest::addColumn<QByteArray>("source");
    // Each would write the file "ran" if the facts ran the learner's code.
    const QByteArray mark = "        open('ran', 'w').close()\n";
    // Four spaces for the body of a top-level function; the mark above has eight, for a method's
    // body.
    const QByteArray topMark = "    open('ran', 'w').close()\n";
    QTest::newRow("a property") << "class A:\n    @property\n    def p(self):\n" + mark +
                                       "        return 1\na = A()\nprint(a + 1, a.p)\n";
    QTest::newRow("__getattr__") << "class A:\n    def __getattr__(self, n):\n" + mark +
                                        "        return 1\na = A()\nprint(a + 1, a.yok)\n";
    QTest::newRow("__getattribute__") << "class A:\n    def __getattribute__(self, n):\n" + mark +
                                             "        return 1\na = A()\nprint(1 + '', a.x)\n";
    // A plain list may be indexed for its value, but here the indexing belongs to the learner's
    // class.
    QTest::newRow("__getitem__ of a list subclass") << "class L(list):\n    def __getitem__(self, i):\n" + mark +
                                                           "        return 1\nl = L([1])\nprint(1 + '', l[0])\n";
    // The TypeError of a + 1 names the type only, so Python itself needs neither method.
    QTest::newRow("__len__ and __repr__") << "class A:\n    def __len__(self):\n" + mark +
                                                 "        return 1\n    def __repr__(self):\n" + mark +
                                                 "        return 'a'\na = A()\nprint(a + 1)\n";
    // K hashes like 'x', so looking up d['x'] has to compare the two and would call __eq__.
    // Building the dict with a single key compares nothing.
    QTest::newRow("__eq__ of a key") << "class K:\n    def __hash__(self):\n        return hash('x')\n"
                                            "    def __eq__(self, o):\n" + mark +
                                            "        return False\nd = {K(): 1}\nprint(1 + '', d['x'])\n";
    // Reading a.d through the object would call __get__, although d looks like a plain class
    // attribute.
    QTest::newRow("a descriptor of the class") << "class D:\n    def __get__(self, o, t):\n" + mark +
                                                      "        return 1\nclass A:\n    d = D()\na = A()\nprint(a + 1, a.d)\n";
    // Every module that calls isinstance by its plain name now reaches the learner's function,
    // code outside the program included.
    QTest::newRow("a built-in rebound for every module") << "import builtins\n_real = isinstance\n"
                                                            "def mine(o, t):\n" + topMark + "    return _real(o, t)\n"
                                                            "builtins.isinstance = mine\nl = [1]\nprint(l + 1)\n";
    // These names are rebound in the program's own globals only; code that looked built-ins up
    // there would write the mark or call None.
    QTest::newRow("built-ins rebound by the program") << "def repr(x):\n" + topMark + "def len(x):\n" + topMark +
                                                             "type = None\nisinstance = None\nl = [1]\nprint(l + 1)\n";
}

void tst_RunFacts::learnersCodeNeverRuns()
{
    QFETCH(QByteArray, source);
    QByteArray report;
    const std::optional<RunFacts> facts = run(source, &report);
    // Asked first: a program that did not fail would leave no "ran" file either, and the next
    // check would prove nothing.
    QVERIFY2(!report.isEmpty(), "the program did not fail");
    // run() starts the program with work as its current folder, so the relative name lands there.
    QVERIFY2(!QFile::exists(m_home->file(QStringLiteral("work/ran"))), report.constData());
    QVERIFY(facts); // the rest of the line is still told
}

void tst_RunFacts::noFactsWithoutRunId()
{
    // A syntax error stops before any frame of the learner's: no facts.
    QByteArray report;
    // The bracket is never closed, so the source does not compile and no line of it runs.
    QVERIFY(!run("print('a'\n", &report));
    QVERIFY(report.contains("SyntaxError"));
    QVERIFY(!QFile::exists(runfacts::factsPath(m_errorFile)));
    // Ctrl+C is no failure to explain; a clean run leaves nothing.
    QVERIFY(!run("print('tamam')\n", &report));
    // run() overwrites the earlier SyntaxError text with an empty one only once the launcher has
    // finished, so this also shows that the program ran.
    QVERIFY(report.isEmpty());
    // Without a run id (a template that names no marks) only the report is written.
    QVERIFY(!run("x = 1/0\n", &report, QString()));
    QVERIFY(report.contains("ZeroDivisionError"));
    QVERIFY(!QFile::exists(runfacts::factsPath(m_errorFile)));
}

// Joins a fixed list with the names found in the log of one failing run. Every failure on the way
// returns an empty list. site is not in the fixed list, so the caller can tell by it whether the
// log was read.
QStringList tst_RunFacts::failurePathModules(const QString &python)
{
    QStringList names{QStringLiteral("random"), QStringLiteral("json"), QStringLiteral("keyword"), QStringLiteral("token"),
                      QStringLiteral("tokenize"), QStringLiteral("textwrap"), QStringLiteral("shutil"), QStringLiteral("tempfile"),
                      QStringLiteral("traceback"), QStringLiteral("weakref"), QStringLiteral("ast"), QStringLiteral("linecache"),
                      QStringLiteral("re"), QStringLiteral("enum"), QStringLiteral("collections"), QStringLiteral("functools"),
                      QStringLiteral("types"), QStringLiteral("contextlib"), QStringLiteral("operator"), QStringLiteral("reprlib"),
                      QStringLiteral("fnmatch"), QStringLiteral("bisect"), QStringLiteral("warnings"), QStringLiteral("importlib")};
    // A folder apart from work with nothing but the probe in it, so the imports logged are not of
    // the learner's files.
    const QString dir = m_home->file(QStringLiteral("probe"));
    QDir().mkpath(dir);
    QFile f(dir + QStringLiteral("/deneme.py"));
    // Adds a number and a text inside a function, so the run goes down the failure path with a
    // frame of the program's own.
    if (!f.open(QIODevice::WriteOnly) || f.write("def f(x):\n    return x + ''\nprint(f(1))\n") <= 0)
        return QStringList();
    f.close();
    const QString launcher = m_home->file(QStringLiteral("Bin/run/python3"));
    QProcessEnvironment env = consolecommand::runEnvironment(
        QProcessEnvironment::systemEnvironment(), QFileInfo(launcher).absolutePath(), python, m_errorFile,
        errorfile::startMarkPath(m_errorFile), errorfile::endMarkPath(m_errorFile), QStringLiteral("kosu-9"));
    // The environment's form of -X importtime; the launcher is started with the program alone, so
    // no option can be passed to the interpreter. The log goes to standard error.
    env.insert(QStringLiteral("PYTHONPROFILEIMPORTTIME"), QStringLiteral("1"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir);
    p.start(launcher, {f.fileName()});
    if (!p.waitForFinished(60000))
        return QStringList();
    for (const QByteArray &line : p.readAllStandardError().split('\n')) {
        if (!line.startsWith("import time:"))
            continue;
        // The module stands after the last bar, indented by import depth. A line ending in "|
        // collections.abc" gives collections, since one file beside the program stands in for the
        // whole package.
        const QString module = QString::fromUtf8(line.mid(line.lastIndexOf('|') + 1)).trimmed().section(QLatin1Char('.'), 0, 0);
        if (!module.isEmpty() && module != QLatin1String("module") && !names.contains(module))
            names << module;
    }
    // Both files go, because the caller checks that a plain run leaves no error file.
    QFile::remove(m_errorFile);
    QFile::remove(runfacts::factsPath(m_errorFile));
    return names;
}

// Each row is a failing program and the words its explanation must hold. An empty `says` means
// that no wording is demanded.
void tst_RunFacts::learnersFilesNeverRunAgain_data()
{
    QTest::addColumn<QString>("name");       // the program's file
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("random");  // the learner's random.py beside it; empty: one like the others
    QTest::addColumn<QStringList>("says");   // in the explanation of the run's error
    QTest::addColumn<bool>("beside");        // the learner's files beside the program

    QTest::newRow("a misspelt name") << "odev.py" << QByteArray("yas = 15\nprint('Yaşın:', yass)\n") << QByteArray()
        << QByteArray() << QStringList{QStringLiteral("«yas» yazmak mı istediniz?")} << true;
    // The typed line answers the prompt, and the number 1 then makes the addition fail inside
    // topla.
    QTest::newRow("a text added in a function, after a prompt")
        << "odev.py" << QByteArray("def topla(a, b):\n    return a + b\nad = input('Adın: ')\nprint(topla(ad, 1))\n")
        << QByteArray("Ece\n") << QByteArray() << QStringList() << true;
    // __str__ prints each time it is called, so asking the exception for its text more often than
    // Python does shows on the console.
    QTest::newRow("an exception whose text the program writes")
        << "odev.py"
        << QByteArray("class Hata(Exception):\n    def __str__(self):\n        print('__str__ çalıştı')\n"
                      "        return 'kendi hatam'\nraise Hata()\n")
        << QByteArray() << QByteArray() << QStringList() << true;
    // The same program without the other files, so the result cannot hang on their presence.
    QTest::newRow("an exception whose text the program writes, alone in its folder")
        << "odev.py"
        << QByteArray("class Hata(Exception):\n    def __str__(self):\n        print('__str__ çalıştı')\n"
                      "        return 'kendi hatam'\nraise Hata()\n")
        << QByteArray() << QByteArray() << QStringList() << false;
    // The import finds the program itself and runs it a second time as the module random, which
    // has no randint yet. Spare lines are typed in, so a further run would read one and print one
    // more prompt.
    QTest::newRow("the program named random.py, reading a name")
        << "random.py" << QByteArray("import random\nad = input('Adın: ')\nprint(ad, random.randint(1, 6))\n")
        << QByteArray("Ali\nVeli\nCan\n") << QByteArray()
        << QStringList{QStringLiteral("Programınızın adı «random.py»"), QStringLiteral("adını değiştirin")} << true;
    // tokenize is among the modules of the failure path, so an import of it from this folder would
    // run the program again.
    QTest::newRow("the program named tokenize.py") << "tokenize.py" << QByteArray("kelimeler = 'bir iki'.split()\nprint(kelimeler[2])\n")
        << QByteArray() << QByteArray() << QStringList() << true;
    // The learner's file prints a line and defines nothing, so randint is missing from it.
    QTest::newRow("a random.py of the learner's beside the program")
        << "zar.py" << QByteArray("import random\nprint('Zar:', random.randint(1, 6))\n") << QByteArray()
        << QByteArray("print('benim random dosyam')\n")
        << QStringList{QStringLiteral("kendi dosyanız «random.py»"), QStringLiteral("adını değiştirin")} << true;
    // json.py is one of the files laid beside every such program; it has no dumps.
    QTest::newRow("the learner's json.py, imported by the program")
        << "kayit.py" << QByteArray("import json\nprint(json.dumps({'ad': 'Ece'}))\n") << QByteArray() << QByteArray()
        << QStringList{QStringLiteral("kendi dosyanız «json.py»"), QStringLiteral("adını değiştirin")} << true;
    // Here the import statement itself fails, not the later use of an attribute.
    QTest::newRow("a function imported from the learner's random.py")
        << "zar.py" << QByteArray("from random import randint\nprint('Zar:', randint(1, 6))\n") << QByteArray()
        << QByteArray("print('benim random dosyam')\n")
        << QStringList{QStringLiteral("kendi dosyanız «random.py»"), QStringLiteral("adını değiştirin")} << true;
}

void tst_RunFacts::learnersFilesNeverRunAgain()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, random);
    QFETCH(QStringList, says);
    QFETCH(bool, beside);
    // Debian's interpreter imports the least at start-up: the most names are free to stand in.
    const QString python = QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable() ? QStringLiteral("/usr/bin/python3") : m_python;
    // Gathered before any file of the learner's is written.
    const QStringList modules = failurePathModules(python);
    QVERIFY(modules.contains(QStringLiteral("site"))); // the import log was read

    // The folder: the program, and a file of the learner's for every module the failure path
    // touches, each saying so when it runs.
    const QString dir = m_home->file(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(dir));
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    };
    const QString program = dir + QLatin1Char('/') + name;
    QVERIFY(write(program, source));
    for (const QString &m : beside ? modules : QStringList()) {
        const QString file = dir + QLatin1Char('/') + m + QStringLiteral(".py");
        // For random.py and tokenize.py the program's own file has a module's name and must not be
        // overwritten.
        if (file == program)
            continue;
        // Each file prints its own name, so a single import too many appears as one more line of
        // output and tells which module it was.
        const QByteArray own = m == QLatin1String("random") && !random.isEmpty()
            ? random : QStringLiteral("print('öğrencinin %1.py dosyası çalıştı')\n").arg(m).toUtf8();
        QVERIFY(write(file, own));
    }

    const QString launcher = m_home->file(QStringLiteral("Bin/run/python3"));
    // Both runs below get this same environment, so only the command differs between them.
    const QProcessEnvironment env = consolecommand::runEnvironment(
        QProcessEnvironment::systemEnvironment(), QFileInfo(launcher).absolutePath(), python, m_errorFile,
        errorfile::startMarkPath(m_errorFile), errorfile::endMarkPath(m_errorFile), QStringLiteral("kosu-9"));
    struct Console {
        // Stays -1 when the process did not start or finish, which cannot pass for the expected 1.
        int exitCode = -1;
        QByteArray out, err;
    };
    const auto runIt = [&](const QString &command, const QStringList &args) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir);
        p.start(command, args);
        Console c;
        if (!p.waitForStarted(30000))
            return c;
        p.write(typed);
        // Ends the input, so a program that asks for more than was typed gets an end of file
        // instead of waiting.
        p.closeWriteChannel();
        if (!p.waitForFinished(60000)) {
            // The process is waited for after the kill, so it is gone before p is destroyed.
            p.kill();
            p.waitForFinished();
            return c;
        }
        c.exitCode = p.exitCode();
        c.out = p.readAllStandardOutput();
        c.err = p.readAllStandardError();
        return c;
    };
    // The yardstick for the launched run. It goes first, so the check that follows also shows that
    // the interpreter by itself writes no error file.
    const Console plain = runIt(python, {program});
    // Python exits with 1 after an exception nobody caught.
    QCOMPARE(plain.exitCode, 1);
    QVERIFY(!QFile::exists(m_errorFile));
    const Console launched = runIt(launcher, {program});

    // The console shows what python3 FILE shows: no learner's file runs once more.
    QCOMPARE(launched.exitCode, plain.exitCode);
    QCOMPARE(QString::fromUtf8(launched.out), QString::fromUtf8(plain.out));
    QCOMPARE(QString::fromUtf8(launched.err), QString::fromUtf8(plain.err));
    // The report is the text the interpreter printed ("Did you mean" included), and the facts came.
    QFile r(m_errorFile);
    QVERIFY(r.open(QIODevice::ReadOnly));
    const QByteArray report = r.readAll();
    r.close();
    QVERIFY2(report.startsWith("Traceback (most recent call last):\n"), report.constData());
    // The end only, since the program may have written to standard error before the traceback.
    QVERIFY(plain.err.endsWith(report));
    const std::optional<RunFacts> facts = runfacts::take(runfacts::factsPath(m_errorFile), QStringLiteral("kosu-9"));
    QVERIFY(facts);
    // A module's value names the file it came from: here the learner's, in place of the standard one.
    if (const RunValue *m = facts->value(QStringLiteral("random")); m && m->type == QLatin1String("module")) {
        // Canonical paths, so a link somewhere in the temporary folder's path makes no difference.
        QCOMPARE(QFileInfo(m->file).canonicalFilePath(), QFileInfo(dir + QStringLiteral("/random.py")).canonicalFilePath());
        // True although the file is the learner's: the name belongs to a standard module, and the
        // two together show that it is being replaced.
        QCOMPARE(m->standard, std::optional<bool>(true));
    }
    // Hidden files are listed too, since a leftover with .hata. in its name begins with a dot.
    const QStringList left = QDir(QFileInfo(m_errorFile).absolutePath()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(!left.join(QLatin1Char(' ')).contains(QLatin1String(".hata.")), qPrintable(left.join(QLatin1Char(' '))));

    // The row of the run's error: a learner's file in place of a standard module is named as the cause.
    TracebackExplanation ex;
    // When no row fits, ex stays empty and the checks on its text below pass with nothing to look
    // at.
    try {
        ex = explainTraceback(QString::fromUtf8(report), shippedtexts::rows(), shippedtexts::lookup, program,
                              QString::fromUtf8(source), &*facts);
    } catch (const DiagnosticsError &) {
        QVERIFY(says.isEmpty()); // a program's own exception has no row
    }
    for (const QString &w : says)
        QVERIFY2(ex.explanation.contains(w), qPrintable(w + QStringLiteral(" not in: ") + ex.explanation));
    // The last wanted word tells the rows apart. Rows that ask for a rename must not also get the
    // wording about a module's contents; the others must not blame a file for replacing a module.
    if (says.isEmpty() || !says.last().contains(QLatin1String("değiştirin")))
        QVERIFY2(!ex.explanation.contains(QLatin1String("yerine geçiyor")), qPrintable(ex.explanation));
    else
        QVERIFY2(!ex.explanation.contains(QLatin1String("modülünde")), qPrintable(ex.explanation));
}

void tst_RunFacts::linkInPlaceIsReplaced()
{
    // A link planted where the facts go is replaced, never written through.
    const QString target = m_home->file(QStringLiteral("hedef.txt"));
    // The target exists and is empty beforehand, so anything written through the link would show
    // in it.
    QVERIFY(QFile(target).open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(target, runfacts::factsPath(m_errorFile)));
    // take() does not read links, so getting facts here means that a regular file now stands at
    // the path.
    QVERIFY(run("x = 1\nprint(x + '')\n"));
    QFile t(target);
    QVERIFY(t.open(QIODevice::ReadOnly));
    QCOMPARE(t.readAll(), QByteArray());
}

void tst_RunFacts::damagedFilesAreNoFacts_data()
{
    QTest::addColumn<QByteArray>("json");
    // Most rows are this text with one thing changed.
    const QByteArray good = R"({"format": 1, "run": "r1", "file": "/a.py", "line": 3, "exception": "TypeError",)"
                            R"( "values": [{"expr": "a", "type": "str", "repr": "'x'", "len": 1}]})";
    // Accepted as it stands, so a changed copy is refused for its change and not for something
    // else in it.
    QVERIFY(runfacts::parse(good, QStringLiteral("r1")));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("{\"format\": 1,");
    QTest::newRow("an array") << QByteArray("[1, 2]");
    // replace() works in place, hence the copy of the constant text in every row.
    QTest::newRow("another format") << QByteArray(good).replace("\"format\": 1", "\"format\": 2");
    QTest::newRow("another run") << QByteArray(good).replace("r1", "r2");
    QTest::newRow("a line of 0") << QByteArray(good).replace("\"line\": 3", "\"line\": 0");
    QTest::newRow("a line as text") << QByteArray(good).replace("\"line\": 3", "\"line\": \"3\"");
    // The second replacement closes the added brace, so the text stays valid JSON and only the
    // type of values is wrong.
    QTest::newRow("values not a list") << QByteArray(good).replace("\"values\": [", "\"values\": {\"a\": [").replace("]}", "]}}");
    QTest::newRow("a value without type") << QByteArray(good).replace("\"type\": \"str\", ", "");
    // One character more than the 80 a repr may have.
    QTest::newRow("a repr too long") << QByteArray(good).replace("'x'", QByteArray(81, 'x'));
    QTest::newRow("a negative length") << QByteArray(good).replace("\"len\": 1", "\"len\": -1");
    QTest::newRow("a length as a float") << QByteArray(good).replace("\"len\": 1", "\"len\": 1.5");
    // Well-formed JSON; the nesting alone is what gets it refused.
    QTest::newRow("too deep") << QByteArray(good).replace("\"len\": 1", "\"len\": 1, \"x\": [[[[[1]]]]]");
    QTest::newRow("nested to the stack's end") << QByteArray(good).replace("\"len\": 1", "\"x\": " + QByteArray(20000, '[') + QByteArray(20000, ']'));
    // Builds 65 complete values, each of them acceptable, so their number is what counts. The
    // comma goes before every value but the first.
    QByteArray many = "{\"format\": 1, \"run\": \"r1\", \"file\": \"/a.py\", \"line\": 3, \"exception\": \"E\", \"values\": [";
    for (int i = 0; i < 65; ++i)
        many += QByteArray(i ? "," : "") + "{\"expr\": \"a\", \"type\": \"int\"}";
    QTest::newRow("too many values") << many + "]}";
    QTest::newRow("oversized") << QByteArray(good).replace("/a.py", QByteArray(70000, 'a'));
    // The closing "]}" occurs once in the text, so this replacement ends the values and adds one
    // more member after them.
    QTest::newRow("a miss of another kind")
        << QByteArray(good).replace("]}", R"(], "missed": {"kind": "attr", "expr": "a"}})");
    QTest::newRow("an index miss without index")
        << QByteArray(good).replace("]}", R"(], "missed": {"kind": "index", "expr": "a[1]"}})");
    // 21 times "a" and one "b" make 22 keys.
    QTest::newRow("too many keys")
        << QByteArray(good).replace("]}", R"(], "missed": {"kind": "key", "key": "'k'", "keys": [)" +
                                               QByteArray("\"a\",").repeated(21) + "\"b\"]}}");
    QTest::newRow("an assignment below the line")
        << QByteArray(good).replace("]}", R"(], "assigned": {"a": 9}})");
    // A second sound text, for the members that a module's value carries: its file and the std
    // flag.
    const QByteArray module = R"({"format": 1, "run": "r1", "file": "/a.py", "line": 3, "exception": "AttributeError",)"
                              R"( "values": [{"expr": "random", "type": "module", "file": "/random.py", "std": true}]})";
    QVERIFY(runfacts::parse(module, QStringLiteral("r1")));
    QTest::newRow("a module's file too long") << QByteArray(module).replace("/random.py", "/" + QByteArray(1100, 'r'));
    QTest::newRow("a module's file not a text") << QByteArray(module).replace("\"/random.py\"", "7");
    QTest::newRow("std not a truth value") << QByteArray(module).replace("true", "1");
    // The end column 2 lies before the start column 5.
    QTest::newRow("columns the wrong way") << QByteArray(good).replace("]}", R"(], "col": 5, "end_col": 2})");
    // The bytes ff and fe occur nowhere in valid UTF-8.
    QTest::newRow("invalid UTF-8") << QByteArray(good).replace("'x'", "'\xff\xfe'");
}

void tst_RunFacts::damagedFilesAreNoFacts()
{
    QFETCH(QByteArray, json);
    QVERIFY(!runfacts::parse(json, QStringLiteral("r1")));
    // The same through the file, which goes in any case.
    const QString path = m_home->file(QStringLiteral("bozuk.facts"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(json);
    f.close();
    QVERIFY(!runfacts::take(path, QStringLiteral("r1")));
    QVERIFY(!QFile::exists(path));
}

void tst_RunFacts::takeReadsOnceAndNeverALink()
{
    // An empty list of values is still a sound set of facts.
    const QByteArray good = R"({"format": 1, "run": "r1", "file": "/a.py", "line": 3, "exception": "E", "values": []})";
    const QString path = m_home->file(QStringLiteral("a.facts"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(good);
    f.close();
    QVERIFY(runfacts::take(path, QStringLiteral("r1")));
    QVERIFY(!runfacts::take(path, QStringLiteral("r1"))); // taken once
    // A link to a sound file is not read, and goes itself.
    const QString real = m_home->file(QStringLiteral("real.facts"));
    QFile r(real);
    QVERIFY(r.open(QIODevice::WriteOnly));
    r.write(good);
    r.close();
    // The first take removed the file, which leaves the path free; QFile::link does not replace an
    // existing file.
    QVERIFY(QFile::link(real, path));
    QVERIFY(!runfacts::take(path, QStringLiteral("r1")));
    // isSymLink looks at the path itself, so it shows that the link is gone and not just unread.
    QVERIFY(!QFileInfo(path).isSymLink());
    QVERIFY(QFile::exists(real));
}

void tst_RunFacts::queries()
{
    const std::optional<RunFacts> facts = runfacts::parse(
        R"({"format": 1, "run": "r1", "file": "/a.py", "line": 7, "exception": "TypeError", "col": 6, "end_col": 18,)"
        R"( "values": [{"expr": "a + b", "type": "str"}, {"expr": "l", "type": "list", "repr": "[1]", "len": 1},)"
        R"( {"expr": "x[ 1 ]", "type": "int"}], "assigned": {"l": 3}})");
    QVERIFY(facts);
    // Spaces do not count on either side: the stored "a + b" is found as "a+b", and the stored "x[
    // 1 ]" further down as "x[1]".
    QCOMPARE(facts->typeOf(QStringLiteral("a+b")), QStringLiteral("str"));
    QCOMPARE(facts->typeOf(QStringLiteral("  a   + b ")), QStringLiteral("str"));
    QCOMPARE(facts->typeOf(QStringLiteral("x[1]")), QStringLiteral("int"));
    // An unknown expression gives an empty type rather than an error.
    QCOMPARE(facts->typeOf(QStringLiteral("y")), QString());
    QCOMPARE(facts->reprOf(QStringLiteral("l")), std::optional<QString>(QStringLiteral("[1]")));
    QCOMPARE(facts->lengthOf(QStringLiteral("l")), std::optional<qint64>(1));
    QCOMPARE(facts->lastAssignedLine(QStringLiteral("l")), 3);
    // 0 stands for never assigned; it cannot be mistaken for a line, as lines begin at 1.
    QCOMPARE(facts->lastAssignedLine(QStringLiteral("m")), 0);
    // Read from col and end_col, which here run the right way round, 6 to 18.
    QCOMPARE(facts->column, std::optional<int>(6));
    QCOMPARE(facts->endColumn, std::optional<int>(18));
}

QTEST_GUILESS_MAIN(tst_RunFacts)
#include "tst_RunFacts.moc"

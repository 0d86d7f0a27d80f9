// Every name a beginner meets gets an answer of its own: the names are taken from the interpreter
// (the built-ins, keywords and error classes, the public methods of str, list, dict, set and
// tuple) and from a fixed list of the modules' common functions. Each is asked in two ways, as
// the chat panel answers a typed message, and the answer must name it and show it in code. The
// examples of the name answers run; a message no row knows gets the way to ask.
#include "Messages.h"
#include "chatbot_engine.h"
#include "chatbotanswer.h"
#include "chatdata.h"
#include "chatlearnercases.h"
#include "chatreport.h"
#include "testhome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace chat;

namespace {

// The common functions and constants of the course's modules; the rest of each module is left out.
const char *const kModuleNames[][2] = {
    {"math", "sqrt"}, {"math", "pow"}, {"math", "floor"}, {"math", "ceil"}, {"math", "trunc"},
    {"math", "fabs"}, {"math", "factorial"}, {"math", "gcd"}, {"math", "lcm"}, {"math", "log"},
    {"math", "log10"}, {"math", "log2"}, {"math", "exp"}, {"math", "sin"}, {"math", "cos"}, {"math", "tan"},
    {"math", "radians"}, {"math", "degrees"}, {"math", "hypot"}, {"math", "isqrt"}, {"math", "prod"},
    {"math", "fsum"}, {"math", "comb"}, {"math", "perm"}, {"math", "isclose"}, {"math", "pi"}, {"math", "e"},
    {"math", "inf"}, {"random", "random"}, {"random", "randint"}, {"random", "randrange"},
    {"random", "choice"}, {"random", "choices"}, {"random", "shuffle"}, {"random", "sample"},
    {"random", "uniform"}, {"random", "seed"}, {"random", "gauss"}, {"datetime", "datetime"},
    {"datetime", "date"}, {"datetime", "timedelta"}, {"datetime", "now"}, {"datetime", "today"},
    {"datetime", "strftime"}, {"datetime", "strptime"}, {"time", "time"}, {"time", "sleep"},
    {"time", "perf_counter"}, {"time", "localtime"}, {"time", "strftime"}, {"time", "ctime"},
    {"time", "monotonic"}, {"string", "ascii_letters"}, {"string", "ascii_lowercase"},
    {"string", "ascii_uppercase"}, {"string", "digits"}, {"string", "punctuation"}, {"string", "whitespace"},
    {"string", "printable"}, {"string", "hexdigits"}, {"string", "capwords"}};

// The Turkish word of each type, any of which names the type in an answer.
const QHash<QString, QStringList> &typeWords()
{
    static const QHash<QString, QStringList> words{{"str", {"str", "metin", "string"}},
                                                   {"list", {"list", "liste"}},
                                                   {"dict", {"dict", "sözlük"}},
                                                   {"set", {"set", "küme"}},
                                                   {"tuple", {"tuple", "demet"}}};
    return words;
}

struct Asked
{
    QString message;
    QString name;        // the answer must hold it as a word
    QString type;        // a type whose word the answer must hold too, or empty
};

// Lines "family name [type]" printed by the pinned interpreter.
QStringList interpreterNames(QString *error)
{
    const char *script = R"(
import builtins, keyword
for n in dir(builtins):
    if n.startswith('_'):
        continue
    v = getattr(builtins, n)
    fam = 'error' if isinstance(v, type) and issubclass(v, BaseException) else 'builtin'
    print(fam, n)
for n in keyword.kwlist + [k for k in keyword.softkwlist if k != '_']:
    print('keyword', n)
tables = {}
for t in (str, list, dict, set, tuple):
    for n in dir(t):
        if not n.startswith('_'):
            tables.setdefault(n, []).append(t.__name__)
for n, ts in sorted(tables.items()):
    for t in ts:
        print('method', n, t, len(ts))
)";
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-I"), QStringLiteral("-c"), QString::fromUtf8(script)});
    if (!py.waitForFinished(60000) || py.exitCode() != 0) {
        *error = QString::fromUtf8(py.readAllStandardError());
        return {};
    }
    return QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QVector<Asked> askedMessages(QString *error)
{
    QVector<Asked> out;
    for (const QString &line : interpreterNames(error)) {
        const QStringList f = line.split(QLatin1Char(' '));
        const QString &family = f.at(0);
        const QString &name = f.at(1);
        if (family == QLatin1String("builtin") || family == QLatin1String("keyword")) {
            out.append({name + QStringLiteral(" nedir"), name, {}});
            out.append({name + QStringLiteral(" ne işe yarar"), name, {}});
        } else if (family == QLatin1String("error")) {
            out.append({name + QStringLiteral(" nedir"), name, {}});
            out.append({name + QStringLiteral(" hatası ne demek"), name, {}});
        } else {
            const QString &type = f.at(2);
            const bool shared = f.at(3).toInt() > 1;
            out.append({type + QLatin1Char('.') + name + QStringLiteral(" nedir"), name, shared ? type : QString()});
            out.append({name + QStringLiteral(" metodu ne işe yarar"), name, {}});
        }
    }
    for (const auto &mn : kModuleNames) {
        const QString qualified = QStringLiteral("%1.%2").arg(QLatin1String(mn[0]), QLatin1String(mn[1]));
        out.append({qualified + QStringLiteral(" nedir"), QLatin1String(mn[1]), {}});
        out.append({qualified + QStringLiteral(" nasıl kullanılır"), QLatin1String(mn[1]), {}});
    }
    return out;
}

// The text the learner reads: tags gone, the entities of code decoded.
QString readText(QString s)
{
    static const QRegularExpression tag(QStringLiteral("<[a-zA-Z/][^>]*>"));
    s.remove(tag);
    s.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    return s.replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// An answer on the name says it at once; a menu of a topic names it somewhere in its list.
const int kNamedWithin = 120;

bool holdsWord(const QString &text, const QString &word)
{
    const QRegularExpression re(QStringLiteral("(?<![\\w])%1(?![\\w])").arg(QRegularExpression::escape(word)),
                                QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return re.match(text).hasMatch();
}

QString panelAnswer(const QString &message)
{
    ChatbotAnswer nav(message);
    return nav.robotBalloonMessage() ? *nav.robotBalloonMessage() : ChatbotEngine(message).robotBalloonMessage();
}

} // namespace

class tst_ChatCoverage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyNameHasItsAnswer();
    void nameExamplesRun();
    void noRowIsAskedAgain_data();
    void noRowIsAskedAgain();

private:
    std::unique_ptr<TestHome> m_home;
    QStringList m_reports;
};

void tst_ChatCoverage::initTestCase()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    setReportSink([this](const QString &l) { m_reports.append(l); });
    clearChatTables();
    const ChatLoadResult load = loadChatData();
    QVERIFY2(load.ok, qPrintable(load.error));
}

void tst_ChatCoverage::cleanupTestCase()
{
    setReportSink({});
    clearChatTables();
}

void tst_ChatCoverage::everyNameHasItsAnswer()
{
    QString error;
    const QVector<Asked> asked = askedMessages(&error);
    QVERIFY2(asked.size() > 600, qPrintable(error));
    QStringList misses;
    QSet<QString> names;
    QSet<QString> withExample; // names whose answer ends in an example of whole lines
    QStringList inlineOnly;
    static const QRegularExpression example(QStringLiteral("(<br><code>[^<]*</code>){2,}$"));
    for (const Asked &a : asked) {
        names.insert(a.name);
        const QString answer = panelAnswer(a.message);
        if (example.match(answer).hasMatch())
            withExample.insert(a.name);
        else if (qEnvironmentVariableIsSet("TALVO_CHAT_INLINE"))
            inlineOnly.append(a.message);
        const QString text = readText(answer);
        QString why;
        if (answer == generalAnswer)
            why = QStringLiteral("the general answer");
        else if (chatlearnercases::isSteerBack(answer))
            why = QStringLiteral("sent back as another subject");
        else if (!holdsWord(text, a.name))
            why = QStringLiteral("does not name it");
        else if (!holdsWord(text.left(kNamedWithin), a.name))
            why = QStringLiteral("names it only further on, as a menu does");
        else if (!answer.contains(QLatin1String("<code>")))
            why = QStringLiteral("shows no code");
        else if (!a.type.isEmpty()) {
            bool typed = false;
            for (const QString &w : typeWords().value(a.type))
                typed = typed || text.contains(w, Qt::CaseInsensitive);
            if (!typed)
                why = QStringLiteral("does not say it for %1").arg(a.type);
        }
        if (!why.isEmpty())
            misses.append(QStringLiteral("'%1': %2 → %3").arg(a.message, why, text.left(80)));
    }
    qInfo("chat coverage: %d names asked in %d messages, %d without their answer; %d names answered with an "
          "example of whole lines at least once",
          int(names.size()), int(asked.size()), int(misses.size()), int(withExample.size()));
    for (const QString &m : qAsConst(inlineOnly))
        qInfo("inline example only: %s", qPrintable(m));
    QStringList noExample;
    for (const QString &n : qAsConst(names)) {
        if (!withExample.contains(n))
            noExample.append(n);
    }
    noExample.sort();
    QVERIFY2(noExample.isEmpty(), qPrintable(QStringLiteral("no example of whole lines: ") + noExample.join(' ')));
    for (const QString &m : qAsConst(misses))
        qInfo("%s", qPrintable(m));
    QVERIFY2(misses.isEmpty(), qPrintable(QStringLiteral("%1 names without their answer").arg(misses.size())));
    QVERIFY2(m_reports.isEmpty(), qPrintable(m_reports.join('\n')));
}

void tst_ChatCoverage::nameExamplesRun()
{
    // The answers of the name rows (patterns marked "(?#name)") end in an example of two lines of
    // code (a few need more); that example, and the one any other answer ends in, runs on its own
    // in the pinned interpreter (one that reads the keyboard is left out).
    QStringList snippets;
    int nameRows = 0;
    int twoLines = 0;
    static const QRegularExpression trailing(QStringLiteral("(<br><code>[^<]*</code>){2,}$"));
    static const QRegularExpression line(QStringLiteral("<br><code>([^<]*)</code>"));
    for (const PairEntry &p : qAsConst(pairs)) {
        const bool nameRow = p.pattern.contains(QLatin1String("(?#name)"));
        for (const QString &a : p.answers) {
            const QRegularExpressionMatch example = trailing.match(a);
            QVERIFY2(!nameRow || example.hasMatch(), qPrintable(a.left(100)));
            if (!example.hasMatch())
                continue;
            QStringList lines;
            for (auto it = line.globalMatch(example.captured(0)); it.hasNext();)
                lines.append(readText(it.next().captured(1)));
            if (nameRow) {
                ++nameRows;
                twoLines += lines.size() == 2 ? 1 : 0;
            }
            if (!lines.join(QString()).contains(QLatin1String("input(")))
                snippets.append(lines.join(QLatin1Char('\n')));
        }
    }
    QVERIFY(nameRows >= 200);
    QVERIFY2(twoLines * 10 >= nameRows * 8, qPrintable(QString::number(twoLines)));
    const char *runner = R"(
import sys, io, contextlib, json
bad = []
for s in json.load(sys.stdin):
    out = io.StringIO()
    try:
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(out):
            exec(compile(s, '<ornek>', 'exec'), {'__name__': '__main__'})
    except BaseException as e:
        bad.append(repr(s) + ' -> ' + type(e).__name__ + ': ' + str(e))
print('\n'.join(bad))
)";
    QTemporaryDir scratch; // the examples write their files there
    QVERIFY(scratch.isValid());
    QProcess py;
    py.setWorkingDirectory(scratch.path());
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-I"), QStringLiteral("-c"), QString::fromUtf8(runner)});
    QVERIFY(py.waitForStarted(30000));
    py.write(QJsonDocument(QJsonArray::fromStringList(snippets)).toJson());
    py.closeWriteChannel();
    QVERIFY(py.waitForFinished(120000));
    QCOMPARE(py.exitCode(), 0);
    const QString failed = QString::fromUtf8(py.readAllStandardOutput()).trimmed();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void tst_ChatCoverage::noRowIsAskedAgain_data()
{
    // Only a word of another subject steers a message back to Python; letters no row knows get
    // the way to ask, whether they are Python or nothing at all.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("kind"); // "ask", "steer", "general" or "not steer"
    QTest::newRow("letters typed at random") << "qwerty asdf" << "ask";
    QTest::newRow("another script") << "Привет merhaba" << "ask";
    QTest::newRow("one word") << "zzzz" << "ask";
    QTest::newRow("a Python question no row knows") << "yigin ve kuyruk farki" << "ask";
    QTest::newRow("an everyday question") << "kanepe mi koltuk mu" << "steer";
    QTest::newRow("no word") << "?!?!" << "general";
    QTest::newRow("digits only") << "12345" << "general";
    QTest::newRow("a Python marker") << "qwerty.asdf() calismiyor" << "not steer";
    QTest::newRow("a Python word beside another subject") << "python ile hava durumu" << "not steer";
}

void tst_ChatCoverage::noRowIsAskedAgain()
{
    QFETCH(QString, message);
    QFETCH(QString, kind);
    const QString answer = panelAnswer(message);
    if (kind == QLatin1String("general"))
        QCOMPARE(answer, generalAnswer);
    else if (kind == QLatin1String("ask"))
        QVERIFY2(chatlearnercases::isAskAgain(answer), qPrintable(answer.left(120)));
    else if (kind == QLatin1String("steer"))
        QVERIFY2(chatlearnercases::isSteerBack(answer), qPrintable(answer.left(120)));
    else
        QVERIFY2(!chatlearnercases::isSteerBack(answer), qPrintable(answer.left(120)));
}

QTEST_GUILESS_MAIN(tst_ChatCoverage)
#include "tst_ChatCoverage.moc"

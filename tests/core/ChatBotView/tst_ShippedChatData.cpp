// Checks of the shipped chat database: the scripts follow the dialog format, the keywords fit the
// stemmer, no question is swallowed by an earlier pattern, and typical messages reach the right answer.
#include "Messages.h"
#include "chatbot_engine.h"
#include "chatbotanswer.h"
#include "chatdata.h"
#include "chatlearnercases.h"
#include "chatreport.h"
#include "pyregex.h"
#include "sqlitedb.h"
#include "testhome.h"
#include "turkishstemmer.h"

#include <QRegularExpression>
#include <QtTest>

using namespace chat;

namespace {
struct Question
{
    qlonglong id;
    QString pattern;
    QStringList examples;
};

struct Dialog
{
    qlonglong id;
    QString script;
    QStringList keywords;
};

// Frequent words of chat messages: no keyword may begin with their stems and no button word may
// share them, or ordinary small talk would land in a dialog.
const QStringList kCommonWords{
    "de", "da", "ben", "sen", "bu", "şu", "o", "bir", "ve", "ile", "için", "ama", "ne", "neden", "nasıl", "nedir",
    "niye", "mi", "mı", "çok", "daha", "en", "gibi", "var", "yok", "evet", "hayır", "tamam", "teşekkürler",
    "merhaba", "selam", "iyi", "kötü", "python", "kod", "kodum", "yardım", "program", "programım", "verdi",
    "veriyor", "yaz", "bana", "sana", "şey", "her", "hiç", "olur", "oldu", "yap", "nerede", "zaman", "kadar",
    "sonra", "önce", "şimdi", "lütfen", "istiyorum", "anlamadım", "örnek", "göster", "anlat", "ister", "misin",
    "sayı", "kullanılır", "yapılır", "neler", "demek", "işe", "yarar"};

const QStringList kHelpPages{"print.html", "input.html", "if.html", "for.html", "while.html", "def.html",
                             "list.html", "dict.html", "str.html", "int.html", "range.html", "len.html",
                             "import.html", "try.html", "class.html"};

// kB of executable anonymous memory in this process (where PCRE2 puts compiled machine code).
qint64 executableAnonymousKb()
{
    QFile f(QStringLiteral("/proc/self/smaps"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    qint64 kb = 0;
    bool counted = false;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 5 && parts.at(0).contains('-') && !parts.at(0).endsWith(':'))
            counted = parts.size() == 5 && parts.at(1).contains('x'); // a header without a path
        else if (counted && line.startsWith("Rss:"))
            kb += parts.value(1).toLongLong();
    }
    return kb;
}

QStringList stemsOf(const QStringList &words)
{
    QStringList out;
    for (const QString &w : words)
        out.append(TurkishStemmer::forThread().stem(convertToLowercase(w)));
    return out;
}
} // namespace

class tst_ShippedChatData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loadsCleanly();
    void aLoadInTheBackgroundFillsTheSameTables();
    void loadingCompilesNoPattern();
    void staticMessages();
    void askAgainExamplesAreAnswered();
    void noQuestionSwallowed();
    void examplesReachThePatternEngine();
    void scriptsFollowTheFormat();
    void treeAndButtonsAgree();
    void keywordsFitTheStemmer();
    void commonWordsStayOutOfDialogs();
    void helpLinks();
    void routing_data();
    void routing();

private:
    std::unique_ptr<TestHome> m_home;
    QVector<Question> m_questions;
    QVector<Dialog> m_dialogs;
    QStringList m_reports;
    ChatLoadResult m_load;
    qint64 m_codeKbBefore = 0;
    qint64 m_codeKbAfter = 0;
};

void tst_ShippedChatData::initTestCase()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    setReportSink([this](const QString &l) { m_reports.append(l); });
    SqliteDb db(m_home->file(QStringLiteral("Config/chatbot-database.db")), SqliteDb::Mode::ReadOnly);
    for (const auto &r : db.query(QStringLiteral("SELECT Id, Question, Example FROM Questions ORDER BY Id")))
        m_questions.append({r.value(0).toLongLong(), r.value(1).toString(),
                            r.value(2).toString().split(QStringLiteral(" || "), Qt::SkipEmptyParts)});
    for (const auto &r : db.query(QStringLiteral("SELECT Id, Dialog, DialogKeyword FROM Dialogs ORDER BY Id")))
        m_dialogs.append({r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString().split(QLatin1Char(' '))});
    clearChatTables();
    m_codeKbBefore = executableAnonymousKb();
    m_load = loadChatData();
    m_codeKbAfter = executableAnonymousKb();
}

// A run starts the load on a thread of its own; the assistant may speak before it ends, and
// then waits for it rather than filling the tables a second time beside it.
void tst_ShippedChatData::aLoadInTheBackgroundFillsTheSameTables()
{
    QVERIFY(chatDataLoaded());
    const auto sizes = [] {
        return QList<qsizetype>{qsizetype(pairs.size()), qsizetype(reflections.size()), qsizetype(usermessages.size()),
                                qsizetype(dialogButtons.size())};
    };
    const QList<qsizetype> once = sizes();
    for (int round = 0; round < 3; ++round) {
        clearChatTables();
        QVERIFY(!chatDataLoaded());
        loadChatDataInBackground();
        loadChatDataInBackground(); // a second F12 starts no second load
        QVERIFY(ensureChatData().ok);
        QCOMPARE(sizes(), once);
        QVERIFY(waitForBackgroundLoad(30000));
        QCOMPARE(sizes(), once);
    }
    // Once read, a later run starts nothing.
    loadChatDataInBackground();
    QVERIFY(waitForBackgroundLoad(0));
    QVERIFY2(m_reports.isEmpty(), qPrintable(m_reports.join('\n')));
}

void tst_ShippedChatData::cleanupTestCase()
{
    setReportSink({});
    clearChatTables();
}

void tst_ShippedChatData::loadsCleanly()
{
    QVERIFY2(m_load.ok, qPrintable(m_load.error));
    QVERIFY2(m_reports.isEmpty(), qPrintable(m_reports.join('\n')));
    QVERIFY2(m_questions.size() >= 75, qPrintable(QString::number(m_questions.size())));
    QVERIFY(m_dialogs.size() >= 8);
    QVERIFY(!dialogButtons.isEmpty());
    QVERIFY(!reflections.isEmpty());
    qInfo("chat data: %d questions, %d dialogs, %d button lines, loaded in %lld ms", int(m_questions.size()),
          int(m_dialogs.size()), int(dialogButtons.size()), m_load.elapsedMs);
}

// The patterns are checked at loading but made machine code only at their first use (a program
// that never chats held megabytes of it); the first message is then answered as before.
void tst_ShippedChatData::loadingCompilesNoPattern()
{
    QVERIFY(m_codeKbBefore >= 0);
    QVERIFY2(m_codeKbAfter - m_codeKbBefore < 256,
             qPrintable(QStringLiteral("%1 kB of machine code after loading").arg(m_codeKbAfter - m_codeKbBefore)));
    QVERIFY(!pairs.isEmpty());
    const pyre::Pattern *re = compiledPattern(pairs.first().pattern);
    QVERIFY(re && re->isValid());
    QVERIFY2(m_reports.isEmpty(), qPrintable(m_reports.join('\n')));
}

void tst_ShippedChatData::staticMessages()
{
    QVERIFY(!usermessages.value(QStringLiteral("startMessage")).isEmpty());
    QVERIFY(!usermessages.value(QStringLiteral("dialogEndMessage")).isEmpty());
    QVERIFY(chatlearnercases::isSteerBack(usermessages.value(QStringLiteral("outsideMessage"))));
}

void tst_ShippedChatData::askAgainExamplesAreAnswered()
{
    // The way to ask shows two questions: each gets an answer with code, as the panel answers it.
    const QString way = usermessages.value(QStringLiteral("unknownMessage"));
    QVERIFY(!way.isEmpty());
    QVERIFY(!chatlearnercases::isSteerBack(way));
    static const QRegularExpression example(QStringLiteral("<i>([^<]+)</i>"));
    QStringList examples;
    for (auto it = example.globalMatch(way); it.hasNext();)
        examples.append(it.next().captured(1));
    QCOMPARE(examples.size(), 2);
    for (const QString &e : qAsConst(examples)) {
        ChatbotAnswer nav(e);
        const QString answer = nav.robotBalloonMessage() ? *nav.robotBalloonMessage() : ChatbotEngine(e).robotBalloonMessage();
        QVERIFY2(answer != way && answer != generalAnswer && !chatlearnercases::isSteerBack(answer)
                     && answer.contains(QLatin1String("<code>")),
                 qPrintable(e + QStringLiteral(" → ") + answer.left(100)));
    }
}

void tst_ShippedChatData::noQuestionSwallowed()
{
    // Each question keeps an entry of its own: none is merged into an earlier one by containment.
    QCOMPARE(pairs.size(), m_questions.size());
    for (int i = 0; i < m_questions.size(); ++i) {
        const Question &q = m_questions.at(i);
        QCOMPARE(pairs.at(i).pattern, q.pattern);
        QVERIFY2(compiledPattern(q.pattern), qPrintable(q.pattern));
        QVERIFY2(!q.examples.isEmpty(), qPrintable(q.pattern));
        for (const QString &example : q.examples) {
            int first = -1;
            for (int k = 0; k < pairs.size() && first < 0; ++k) {
                const pyre::Pattern *re = compiledPattern(pairs.at(k).pattern);
                if (re && pyre::match(*re, example).hasMatch())
                    first = k;
            }
            QVERIFY2(first == i, qPrintable(QStringLiteral("'%1' is meant for %2 but %3 answers it")
                                                .arg(example, q.pattern,
                                                     first < 0 ? QStringLiteral("nothing") : pairs.at(first).pattern)));
        }
    }
}

void tst_ShippedChatData::examplesReachThePatternEngine()
{
    // The dialogs come first: an example that a dialog catches would never reach its pattern.
    QStringList faults;
    for (const Question &q : qAsConst(m_questions)) {
        for (const QString &example : q.examples) {
            const Message::Link dialog = LoadMessage(example);
            if (dialog)
                faults.append(QStringLiteral("'%1' (for %2) lands in the dialog '%3'")
                                  .arg(example, q.pattern, dialog->otherMessage.left(60)));
            if (ChatbotEngine(example).robotBalloonMessage() == generalAnswer)
                faults.append(QStringLiteral("'%1' gets the general answer").arg(example));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY2(m_reports.isEmpty(), qPrintable(m_reports.join('\n')));
}

void tst_ShippedChatData::scriptsFollowTheFormat()
{
    for (const Dialog &d : qAsConst(m_dialogs)) {
        const QString where = QStringLiteral("dialog %1").arg(d.id);
        QVERIFY2(d.script.endsWith(QLatin1Char('\n')), qPrintable(where + ": last line without newline"));
        QVERIFY2(!d.script.contains(QLatin1Char('\r')), qPrintable(where));
        QStringList lines = d.script.split(QLatin1Char('\n'));
        lines.removeLast();
        QVector<int> depth;
        QVector<QStringList> options;
        for (int n = 0; n < lines.size(); ++n) {
            const QString &line = lines.at(n);
            const QString at = QStringLiteral("%1, line %2: %3").arg(where).arg(n + 1).arg(line.left(50));
            QVERIFY2(!line.trimmed().isEmpty(), qPrintable(at + " (blank line)"));
            QCOMPARE(line.count(QLatin1Char(';')), 1);
            const int dots = getNumLeading(line, QLatin1Char('.'));
            QVERIFY2(n > 0 || dots == 1, qPrintable(at + " (first line must have depth 1)"));
            QVERIFY2(n == 0 || dots >= 1, qPrintable(at));
            QVERIFY2(n == 0 || dots <= depth.last() + 1, qPrintable(at + " (depth rises by more than one)"));
            QVERIFY2(n == 0 || dots > 1, qPrintable(at + " (a second top-level message is never reached)"));
            const QString text = line.mid(dots, line.indexOf(QLatin1Char(';')) - dots);
            QVERIFY2(!text.trimmed().isEmpty() && text == text.trimmed(), qPrintable(at));
            QVERIFY2(!text.contains(QLatin1Char('|')), qPrintable(at));
            const QString optionPart = line.mid(line.indexOf(QLatin1Char(';')) + 1);
            QStringList opts;
            if (!optionPart.isEmpty()) {
                opts = optionPart.split(QStringLiteral(" | "));
                for (const QString &o : opts) {
                    QVERIFY2(!o.isEmpty() && o == o.trimmed() && !o.contains(QLatin1Char('|')), qPrintable(at));
                    QVERIFY2(!o.contains(QLatin1Char('<')), qPrintable(at + " (button texts are plain text)"));
                }
            }
            depth.append(dots);
            options.append(opts);
        }
        // One follow-up per option, none under a line without options.
        for (int n = 0; n < lines.size(); ++n) {
            int followUps = 0;
            for (int m = n + 1; m < lines.size() && depth.at(m) > depth.at(n); ++m)
                followUps += depth.at(m) == depth.at(n) + 1;
            QVERIFY2(followUps == options.at(n).size(),
                     qPrintable(QStringLiteral("%1, line %2: %3 options, %4 follow-ups")
                                    .arg(where).arg(n + 1).arg(options.at(n).size()).arg(followUps)));
        }
    }
}

void tst_ShippedChatData::treeAndButtonsAgree()
{
    // Walking the tree by buttons and cutting the script by button id give the same message.
    for (const Dialog &d : qAsConst(m_dialogs)) {
        const Message::Link top = buildMessageTree(d.script);
        QVERIFY(top);
        QVector<DialogButtonEntry> entries;
        indexDialogScript(d.id, d.script, entries);
        QHash<int, QStringList> levelOptions;
        for (const auto &e : entries)
            levelOptions[e.level] += e.options;
        for (auto it = levelOptions.cbegin(); it != levelOptions.cend(); ++it)
            QCOMPARE(QSet<QString>(it->cbegin(), it->cend()).size(), it->size()); // unique per level

        // Breadth-first over the tree, counting positions per depth as the button ids do.
        QHash<int, int> position;
        QVector<QPair<Message::Link, int>> queue{{top, 1}};
        QVector<QPair<Message::Link, int>> ordered;
        // Script order equals depth-first order; rebuild it to count positions.
        std::function<void(const Message::Link &, int)> walk = [&](const Message::Link &m, int level) {
            ordered.append({m, level});
            if (m->messageLinks) {
                for (const auto &child : *m->messageLinks)
                    walk(child, level + 1);
            }
        };
        walk(top, 1);
        for (const auto &[node, level] : qAsConst(ordered)) {
            const bool hasButtons = !(node->userOptions.size() == 1 && node->userOptions.first().isEmpty());
            if (!hasButtons)
                continue;
            QVERIFY(node->messageLinks);
            QCOMPARE(node->messageLinks->size(), node->userOptions.size());
            for (int k = 0; k < node->userOptions.size(); ++k) {
                const Message::Link child = node->messageLinks->at(k);
                QVERIFY(child);
                const int pos = position[level]++;
                const auto cut = cutDialogForButton(d.script, level, pos);
                QVERIFY(cut);
                const Message::Link viaCut = buildMessageTree(*cut);
                QVERIFY(viaCut);
                QCOMPARE(viaCut->otherMessage, child->otherMessage);
                QCOMPARE(viaCut->userOptions, child->userOptions);
            }
        }
    }
    QVERIFY2(m_reports.isEmpty(), qPrintable(m_reports.join('\n')));
}

void tst_ShippedChatData::keywordsFitTheStemmer()
{
    for (const Dialog &d : qAsConst(m_dialogs)) {
        QVERIFY2(!d.keywords.isEmpty(), qPrintable(QString::number(d.id)));
        for (const QString &k : d.keywords) {
            const QString at = QStringLiteral("dialog %1, keyword '%2'").arg(d.id).arg(k);
            QVERIFY2(!k.isEmpty(), qPrintable(at + " (double blank)"));
            QVERIFY2(convertToLowercase(k) == k, qPrintable(at + " is not lower-case"));
            QVERIFY2(cleanStopWords(k) == QStringList{k}, qPrintable(at + " is not one word"));
            // The learner typing the keyword itself must find the dialog: some keyword begins with its stem.
            const QString stem = TurkishStemmer::forThread().stem(k);
            bool found = false;
            for (const QString &other : d.keywords)
                found = found || other.startsWith(stem);
            QVERIFY2(found, qPrintable(at + QStringLiteral(": no keyword begins with its stem '%1'").arg(stem)));
        }
    }
}

void tst_ShippedChatData::commonWordsStayOutOfDialogs()
{
    const QStringList common = stemsOf(kCommonWords);
    for (const Dialog &d : qAsConst(m_dialogs)) {
        for (const QString &k : d.keywords) {
            for (int i = 0; i < common.size(); ++i)
                QVERIFY2(!k.startsWith(common.at(i)),
                         qPrintable(QStringLiteral("dialog %1: keyword '%2' begins with '%3', the stem of '%4'")
                                        .arg(d.id).arg(k, common.at(i), kCommonWords.at(i))));
        }
    }
    for (const DialogButtonEntry &e : qAsConst(dialogButtons)) {
        for (const QString &o : e.options) {
            for (const QString &w : wordPreprocessing(o))
                QVERIFY2(!common.contains(w), qPrintable(QStringLiteral("button '%1' shares the common stem '%2'").arg(o, w)));
        }
    }
    // Small talk finds no dialog. (Any single word is searched inside keyword and button texts, so
    // only words that make a message on their own are tried alone.)
    QStringList faults;
    const QStringList alone{"merhaba", "selam", "teşekkürler", "sağol", "evet", "hayır", "tamam", "peki",
                            "nasılsın", "iyiyim", "yardım", "kimsin", "python", "kodum", "hocam", "görüşürüz",
                            "günaydın", "anlamadım"};
    const QStringList smallTalk{"sen kimsin", "ben de iyiyim", "bunu nasıl yaparım", "çok teşekkür ederim",
                                "öyle mi", "bana bir örnek göster", "iyi misin", "ne yapıyorsun",
                                "kime sorayım", "şunu anlamadım", "peki sonra", "yeni başladım"};
    for (const QString &w : alone + smallTalk) {
        if (LoadMessage(w))
            faults.append(w + QStringLiteral(" → ") + LoadMessage(w)->otherMessage.left(50));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void tst_ShippedChatData::helpLinks()
{
    const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    // Dialog scripts: the help dialog expects "#" in the decoded path, so it is written %23.
    for (const Dialog &d : qAsConst(m_dialogs)) {
        for (auto it = href.globalMatch(d.script); it.hasNext();) {
            const QString link = it.next().captured(1);
            QVERIFY2(link.endsWith(QStringLiteral("%23")) && kHelpPages.contains(link.chopped(3)), qPrintable(link));
        }
    }
    // Pattern answers: "%" and a digit is a placeholder there, so the "#" stands as it is.
    for (const PairEntry &p : qAsConst(pairs)) {
        for (const QString &a : p.answers) {
            for (auto it = href.globalMatch(a); it.hasNext();) {
                const QString link = it.next().captured(1);
                QVERIFY2(link.endsWith(QLatin1Char('#')) && kHelpPages.contains(link.chopped(1)), qPrintable(link));
            }
            const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
            for (auto it = placeholder.globalMatch(a); it.hasNext();) {
                const int group = it.next().captured(1).toInt();
                QVERIFY2(group <= compiledPattern(p.pattern)->captureCount(), qPrintable(a));
            }
        }
    }
}

void tst_ShippedChatData::routing_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("start"); // how the assistant's answer begins
    QTest::newRow("loops keyword") << "döngüler" << "Döngüler bir işi";
    QTest::newRow("loops, upper case") << "DÖNGÜLER NASIL ÇALIŞIR" << "Döngüler bir işi";
    QTest::newRow("a for loop") << "for döngüsü nasıl yazılır" << "Döngüler bir işi";
    QTest::newRow("lists") << "Listeler" << "Liste, birden çok";
    QTest::newRow("lists, Turkish capitals") << "LİSTEYE NASIL EKLENİR" << "Liste, birden çok";
    QTest::newRow("dicts") << "sözlük nedir" << "Sözlük, anahtar-değer";
    QTest::newRow("functions") << "fonksiyonlar" << "Fonksiyon, bir işi";
    QTest::newRow("conditions") << "koşullar" << "Koşullar programın";
    QTest::newRow("errors") << "hata" << "Hata mesajının";
    QTest::newRow("errors in a sentence") << "programım hata verdi" << "Hata mesajının";
    QTest::newRow("packages") << "paket nasıl kurulur" << "Python'a yeni özellikler";
    QTest::newRow("strings") << "metinler" << "Metinler (string)";
    QTest::newRow("types") << "veri türleri" << "Python'da her değerin";
    QTest::newRow("this program") << "talvo" << "Talvo ile Python";
    QTest::newRow("screen and keyboard") << "klavyeden okumak" << "<code>isim = input";
    QTest::newRow("typed button text") << "sonsuz döngü" << "Koşul hiç yanlış olmazsa";
    QTest::newRow("print") << "print nedir" << "<code>print()</code>";
    QTest::newRow("greeting") << "Merhaba" << "";
    QTest::newRow("emoticons") << ":) :)" << "😄 😄";
    QTest::newRow("single emoticon by name") << ":)" << "";
    QTest::newRow("unknown words") << "qwerty asdf" << "Ne sorduğunu tam anlayamadım";
    QTest::newRow("empty") << "" << "Ne dediğinizi anlayamadım.";
    QTest::newRow("punctuation only") << "?!?!" << "Ne dediğinizi anlayamadım.";
    QTest::newRow("mixed script") << "Привет merhaba" << "Ne sorduğunu tam anlayamadım";
    QTest::newRow("another script only") << "Привет" << "Ne sorduğunu tam anlayamadım";
    QTest::newRow("reflection") << "ben oyun yapmak istiyorum" << "";
}

void tst_ShippedChatData::routing()
{
    QFETCH(QString, message);
    QFETCH(QString, start);
    // What the chat panel does with a typed message: the dialog first, then the pattern engine.
    ChatbotAnswer nav(message);
    const QString answer = nav.robotBalloonMessage() ? *nav.robotBalloonMessage()
                                                     : ChatbotEngine(message).robotBalloonMessage();
    QVERIFY2(answer.startsWith(start), qPrintable(answer.left(80)));
    QVERIFY2(!answer.isEmpty(), qPrintable(message));
}

QTEST_GUILESS_MAIN(tst_ShippedChatData)
#include "tst_ShippedChatData.moc"

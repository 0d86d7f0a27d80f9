// Error messages typed or pasted into the chat are answered with the text the error list gives
// for them: the traceback explainer's row of the shipped error texts, without a program.
#include "Messages.h"
#include "chatbot_engine.h"
#include "chatbotanswer.h"
#include "chatdata.h"
#include "chatfixture.h"
#include "chatreport.h"
#include "runtimeerrortable.h"
#include "sqlitedb.h"
#include "testhome.h"
#include "tracebackexplainer.h"
#include "typederror.h"

#include <QtTest>

using namespace chat;

namespace {

// Asks ChatbotAnswer first and builds a ChatbotEngine on the same message only when that one has
// no balloon message. The slots below that compare answers go through here, so they see which of
// the two stages replied only by the text.
QString panelAnswer(const QString &message)
{
    ChatbotAnswer nav(message);
    return nav.robotBalloonMessage() ? *nav.robotBalloonMessage() : ChatbotEngine(message).robotBalloonMessage();
}

// The explainer on its own, over the shipped texts: what the error list says of an error line.
QString explainerText(const QString &errorLine)
{
    const QString db = TestHome::buildHome() + QStringLiteral("Config/error_texts.db");
    RuntimeErrorList rows = readRuntimeErrorRows(db);
    transformRuntimeErrorRows(rows);
    // The database is opened anew and read-only for each lookup, so no connection outlives a call
    // of the explainer.
    const auto lookup = [&db](const QVariant &key) {
        SqliteDb d(db, SqliteDb::Mode::ReadOnly);
        return d.query(QStringLiteral("SELECT template FROM errorMessage WHERE hash = ?"), {key}).value(0).value(0).toString();
    };
    const QString head = QStringLiteral("Traceback (most recent call last):\n  File \"program.py\", line 1, in <module>\n");
    // Two tracebacks are tried: one whose source line is blank and, if the explainer throws on it,
    // one whose source line is the error line itself. For "KeyError: 'ad'" the first text ends in
    // a line of four spaces and then "KeyError: 'ad'". The first call that does not throw decides
    // the result.
    for (const QString &wordLine : {QString(), errorLine}) {
        try {
            return explainTraceback(head + QStringLiteral("    ") + wordLine + QLatin1Char('\n') + errorLine, rows, lookup)
                .explanation;
        } catch (const std::exception &) {
        }
    }
    // Reached when both attempts threw; explainedAsTheErrorListExplains() turns the empty string
    // into a failure.
    return QString();
}

const char *const kTraceback = "Traceback (most recent call last):\n"
                               "  File \"/home/ogrenci/odev.py\", line 4, in <module>\n"
                               "    print(notlar[3])\n"
                               "IndexError: list index out of range";

} // namespace

// QtTest runs the private slots in the order of their declaration and feeds each *_data() table to
// the slot of the same name. The chat tables loaded in initTestCase() serve the slots after it,
// until withoutTheTextsTheRowsAnswer() loads others from its own fixture. A new slot that needs
// the shipped data therefore belongs before that one.
class tst_TypedError : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void explainedAsTheErrorListExplains_data();
    void explainedAsTheErrorListExplains();
    void pastedReportNamesItsLine_data();
    void pastedReportNamesItsLine();
    void otherMessagesKeepTheirRows_data();
    void otherMessagesKeepTheirRows();
    void withoutTheTextsTheRowsAnswer();

private:
    // Held as a member so that the program folder set up in initTestCase() lasts through the later
    // slots.
    std::unique_ptr<TestHome> m_home;
};

// The home must exist before loadChatData() runs, and the tables are emptied first so that nothing
// loaded earlier mixes in. A failed check here keeps QtTest from running the test slots.
void tst_TypedError::initTestCase()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    clearChatTables();
    const ChatLoadResult load = loadChatData();
    QVERIFY2(load.ok, qPrintable(load.error));
}

void tst_TypedError::cleanupTestCase()
{
    clearChatTables();
}

void tst_TypedError::explainedAsTheErrorListExplains_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("errorLine"); // as the interpreter writes it
    QTest::newRow("with its name") << "IndexError: list index out of range" << "IndexError: list index out of range";
    QTest::newRow("without its name") << "list index out of range" << "IndexError: list index out of range";
    // The expected line has the interpreter's spelling, so matching must ignore case, restore
    // "IndexError" and "list", and drop the Turkish words that follow.
    QTest::newRow("name in small letters, a question after")
        << "indexerror: List index out of range hatası aldım" << "IndexError: list index out of range";
    QTest::newRow("an undefined name") << "NameError: name 'x' is not defined" << "NameError: name 'x' is not defined";
    // Two demands at once: the missing exception name is supplied, and the learner's own
    // identifier 'sayi' is carried over unchanged.
    QTest::newRow("an undefined name without its name")
        << "name 'sayi' is not defined" << "NameError: name 'sayi' is not defined";
    // The first colon belongs to the learner's words, so cutting the message at its first colon
    // would not find the exception.
    QTest::newRow("after the learner's words")
        << "hocam şu hatayı alıyorum: TypeError: can only concatenate str (not \"int\") to str"
        << "TypeError: can only concatenate str (not \"int\") to str";
    QTest::newRow("a question after it")
        << "ZeroDivisionError: division by zero ne demek" << "ZeroDivisionError: division by zero";
    // Here the colon stands inside the error text, after "for +", and must not be taken for the
    // end of an exception name.
    QTest::newRow("two types") << "unsupported operand type(s) for +: 'int' and 'str'"
                               << "TypeError: unsupported operand type(s) for +: 'int' and 'str'";
    QTest::newRow("an attribute") << "'str' object has no attribute 'append'"
                                  << "AttributeError: 'str' object has no attribute 'append'";
    QTest::newRow("a missing key") << "KeyError: 'ad'" << "KeyError: 'ad'";
    QTest::newRow("a whole traceback") << kTraceback << "IndexError: list index out of range";
    QTest::newRow("a traceback, a question below")
        << QString::fromUtf8(kTraceback) + QStringLiteral("\nbunu nasıl düzeltirim?") << "IndexError: list index out of range";
}

void tst_TypedError::explainedAsTheErrorListExplains()
{
    QFETCH(QString, message);
    QFETCH(QString, errorLine);
    QCOMPARE(TypedError::errorLine(message), errorLine);
    const QString explanation = explainerText(errorLine);
    QVERIFY(!explanation.isEmpty());
    const QString answer = panelAnswer(message);
    // Takes what stands before the first colon: "TypeError: unsupported operand type(s) for +:
    // 'int' and 'str'" gives "TypeError", whatever colons follow.
    const QString name = errorLine.section(QLatin1Char(':'), 0, 0);
    QVERIFY2(answer.startsWith(QStringLiteral("<b>%1</b>: ").arg(name)), qPrintable(answer.left(120)));
    // The answer is HTML, so the plain explanation is escaped before the comparison. Checking only
    // the start and the end leaves room for text between them, such as the learner's line.
    QVERIFY2(answer.endsWith(explanation.toHtmlEscaped()), qPrintable(answer + QStringLiteral("\n") + explanation));
}

void tst_TypedError::pastedReportNamesItsLine_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("line"); // the learner's line and its number, as the answer shows them
    QTest::newRow("a run's traceback") << kTraceback << "<code>print(notlar[3])</code> (4. satır)";
    // This report has no "Traceback" heading and has a caret line before the error; the source
    // line is still expected, without its indentation.
    QTest::newRow("a syntax error's report")
        << "  File \"/home/ogrenci/odev.py\", line 2\n    if x = 5:\n         ^\nSyntaxError: invalid syntax"
        << "<code>if x = 5:</code> (2. satır)";
    QTest::newRow("a frame in the interpreter's library")
        << "Traceback (most recent call last):\n  File \"/home/ogrenci/zar.py\", line 3, in <module>\n"
           "    random.choice([])\n  File \"/usr/lib/python3.11/random.py\", line 373, in choice\n"
           "    raise IndexError('Cannot choose from an empty sequence')\n"
           "IndexError: Cannot choose from an empty sequence"
        << "<code>random.choice([])</code> (3. satır)";
}

void tst_TypedError::pastedReportNamesItsLine()
{
    QFETCH(QString, message);
    QFETCH(QString, line);
    const QString answer = panelAnswer(message);
    QVERIFY2(answer.contains(line), qPrintable(answer.left(200)));
    QVERIFY2(answer.startsWith(QStringLiteral("<b>")), qPrintable(answer.left(200)));
}

void tst_TypedError::otherMessagesKeepTheirRows_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("a question on the exception") << "IndexError nedir";
    QTest::newRow("code without an error") << "for i in range(10)";
    // An exception name and a colon are not enough: the text after them is the program's own, so
    // no error line may be recognised.
    QTest::newRow("a program's own message") << "ValueError: bunu ben yazdım";
    QTest::newRow("an error told in Turkish") << "hata aldim ne yapmaliyim";
    QTest::newRow("English words of no error") << "list nedir";
}

void tst_TypedError::otherMessagesKeepTheirRows()
{
    QFETCH(QString, message);
    QVERIFY(TypedError::errorLine(message).isEmpty());
    QVERIFY(!TypedError::answer(message));
    // An answer different from generalAnswer shows that a row of the chat data still matched, not
    // merely that TypedError stayed out.
    QVERIFY(panelAnswer(message) != generalAnswer);
}

void tst_TypedError::withoutTheTextsTheRowsAnswer()
{
    // A program folder without error_texts.db: the chat's own rows answer the error message.
    ChatFixture f;
    // The pattern matches the message sent below, so the single answer row must come back word for
    // word.
    f.build(QStringLiteral("INSERT INTO Questions VALUES(1, '(.*)IndexError');"
                           "INSERT INTO Answers(QuestionId, Answer) VALUES(1, 'Sıra numarası listede yok.');"));
    QVERIFY(loadChatData().ok);
    // The same message is recognised in the first table above; here there is no text to explain it
    // with, so TypedError must give no answer and leave the message to the rows.
    QVERIFY(!TypedError::answer(QStringLiteral("IndexError: list index out of range")));
    QCOMPARE(panelAnswer(QStringLiteral("IndexError: list index out of range")), QStringLiteral("Sıra numarası listede yok."));
}

QTEST_GUILESS_MAIN(tst_TypedError)
#include "tst_TypedError.moc"

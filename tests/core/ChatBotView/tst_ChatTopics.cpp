// Messages as learners type them (without Turkish letters, short forms, typos, other subjects),
// each with words its answer must contain: the share answered on topic is printed.
#include "Messages.h"
#include "chatbot_engine.h"
#include "chatbotanswer.h"
#include "chatdata.h"
#include "chatreport.h"
#include "chatkindcases.h"
#include "chatlearnercases.h"
#include "chattopiccases.h"
#include "testhome.h"

#include <QtTest>

#include <functional>

using namespace chat;

class tst_ChatTopics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void answersOnTopic();
    void shortWordsOpenNoDialog();
    void learnersQuestionsHold_data();
    void learnersQuestionsHold();
    void thirdSetHolds();
    void kindsHold();
    void oneSharedWordIsNoTopic_data();
    void oneSharedWordIsNoTopic();
    void pythonQuestionsNeverSentAway_data();
    void pythonQuestionsNeverSentAway();
    void outsideSubjectsSteeredBack_data();
    void outsideSubjectsSteeredBack();

private:
    std::unique_ptr<TestHome> m_home;
    QStringList m_reports;
};

void tst_ChatTopics::initTestCase()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    setReportSink([this](const QString &l) { m_reports.append(l); });
    clearChatTables();
    const ChatLoadResult load = loadChatData();
    QVERIFY2(load.ok, qPrintable(load.error));
}

void tst_ChatTopics::cleanupTestCase()
{
    setReportSink({});
    clearChatTables();
}

void tst_ChatTopics::answersOnTopic()
{
    const chattopiccases::Tally t = chattopiccases::answerAll();
    QVERIFY(t.total >= 200);
    const int onTopic = t.total - int(t.misses.size());
    qInfo("chat topics: %d of %d messages answered on topic (%.1f%%)", onTopic, t.total, 100.0 * onTopic / t.total);
    QVERIFY2(t.misses.isEmpty(), qPrintable(t.misses.join('\n')));
    QVERIFY2(m_reports.isEmpty(), qPrintable(m_reports.join('\n')));
}

void tst_ChatTopics::shortWordsOpenNoDialog()
{
    // Greetings and short forms, alone or before a word: no dialog, the pattern engine answers.
    const QStringList messages{"sa", "sa hocam", "hi", "mrb", "slm", "eyw", "kib", "tşk", "naber", "nbr",
                               "mrb nasılsın", "sa naber", "selamun aleykum", "merhba"};
    for (const QString &m : messages) {
        const Message::Link dialog = LoadMessage(m);
        QVERIFY2(!dialog, qPrintable(m + QStringLiteral(" → ") + (dialog ? dialog->otherMessage.left(50) : QString())));
        QVERIFY2(ChatbotEngine(m).robotBalloonMessage() != generalAnswer, qPrintable(m));
    }
}

void tst_ChatTopics::learnersQuestionsHold_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("minOnTopic");
    QTest::addColumn<int>("minOutside");
    QTest::newRow("first set") << int(chatlearnercases::Set::First) << 240 << 60;
    QTest::newRow("second set") << int(chatlearnercases::Set::Second) << 150 << 150;
    QTest::newRow("fourth set") << int(chatlearnercases::Set::Fourth) << 60 << 15;
}

void tst_ChatTopics::learnersQuestionsHold()
{
    // Messages written apart from the chat data: most questions get the asked detail, nearly every
    // other subject a polite way back to Python, and no question is taken for another subject.
    QFETCH(int, set);
    QFETCH(int, minOnTopic);
    QFETCH(int, minOutside);
    const chatlearnercases::Tally t = chatlearnercases::answerAll(chatlearnercases::Set(set));
    QVERIFY(t.onTopic >= minOnTopic);
    QVERIFY(t.outside >= minOutside);
    qInfo("%s: %d of %d questions name the asked detail (%.1f%%), %d of %d other subjects "
          "brought back to Python (%.1f%%), %d questions sent back",
          QTest::currentDataTag(), t.named, t.onTopic, 100.0 * t.named / t.onTopic, t.steered, t.outside,
          100.0 * t.steered / t.outside, t.steeredOnTopic);
    if (chatlearnercases::Set(set) == chatlearnercases::Set::Second) {
        // The fifth held back while the data was mended, on its own: no floor, it is reported.
        const chatlearnercases::Tally h = chatlearnercases::answerAll(chatlearnercases::Set::SecondHeldBack);
        qInfo("of which the held-back fifth: %d of %d questions name the asked detail (%.1f%%), %d of %d other "
              "subjects brought back to Python (%.1f%%), %d questions sent back",
              h.named, h.onTopic, 100.0 * h.named / h.onTopic, h.steered, h.outside, 100.0 * h.steered / h.outside,
              h.steeredOnTopic);
    }
    const QString misses = t.misses.join('\n');
    QVERIFY2(t.named * 100 >= 80 * t.onTopic, qPrintable(misses));
    QVERIFY2(t.steered * 100 >= 90 * t.outside, qPrintable(misses));
    QVERIFY2(t.steeredOnTopic == 0, qPrintable(misses));
    QVERIFY2(m_reports.isEmpty(), qPrintable(m_reports.join('\n')));
}

void tst_ChatTopics::thirdSetHolds()
{
    // Questions on one detail of a topic, or two neighbours, and other subjects that share an
    // everyday word with a topic. Of the held-back half only the totals are printed.
    const chatlearnercases::Tally dev = chatlearnercases::answerAll(chatlearnercases::Set::ThirdDevelopment);
    const chatlearnercases::Tally held = chatlearnercases::answerAll(chatlearnercases::Set::ThirdHeldBack);
    QVERIFY(dev.onTopic + held.onTopic >= 160);
    QVERIFY(dev.outside + held.outside >= 40);
    QVERIFY(held.misses.isEmpty());
    const std::pair<const char *, const chatlearnercases::Tally *> halves[] = {{"development half", &dev},
                                                                                {"held-back half", &held}};
    for (const auto &h : halves)
        qInfo("third set, %s: %d of %d questions name the asked detail (%.1f%%), %d of %d other subjects "
              "brought back to Python (%.1f%%), %d questions sent back",
              h.first, h.second->named, h.second->onTopic, 100.0 * h.second->named / h.second->onTopic,
              h.second->steered, h.second->outside, 100.0 * h.second->steered / h.second->outside,
              h.second->steeredOnTopic);
    // Floors at what the data reaches, so that it cannot get worse; the goals on the held-back
    // half (85 % named, 95 % brought back) are checked by bench_ChatAnswer.
    const QString misses = dev.misses.join('\n');
    QVERIFY2(dev.named * 100 >= 95 * dev.onTopic, qPrintable(misses));
    QVERIFY2(dev.steered * 100 >= 95 * dev.outside, qPrintable(misses));
    QVERIFY2(dev.steeredOnTopic == 0 && held.steeredOnTopic == 0, qPrintable(misses));
    QVERIFY(held.named * 100 >= 85 * held.onTopic);
    QVERIFY(held.steered * 100 >= 95 * held.outside);
    QVERIFY2(m_reports.isEmpty(), qPrintable(m_reports.join('\n')));
}

void tst_ChatTopics::kindsHold()
{
    // Questions by kind (built-ins, methods, keywords, modules, error classes) and other subjects;
    // the held-back kinds are seen only in their totals. Floors at what the data reaches.
    const chatlearnercases::Tally dev = chatkindcases::answerAll(chatkindcases::Part::Development);
    const chatlearnercases::Tally held = chatkindcases::answerAll(chatkindcases::Part::HeldBack);
    qInfo("kinds: development %d of %d on the name, %d of %d brought back; held-back %d of %d on the name, "
          "%d of %d brought back",
          dev.named, dev.onTopic, dev.steered, dev.outside, held.named, held.onTopic, held.steered, held.outside);
    const QString misses = dev.misses.join('\n');
    QVERIFY2(dev.named * 100 >= 95 * dev.onTopic, qPrintable(misses));
    QVERIFY2(dev.steered == dev.outside && dev.askedAgain == dev.unclear && dev.steeredOnTopic == 0,
             qPrintable(misses));
    QVERIFY(held.named * 100 >= 85 * held.onTopic);
    QVERIFY(held.steered * 100 >= 95 * held.outside && held.steeredOnTopic == 0);
}

void tst_ChatTopics::oneSharedWordIsNoTopic_data()
{
    // Other subjects that share one everyday word with a Python topic (a list, a class, a cycle, a
    // mistake, a table, a programme), and Python questions in the same words with a marker.
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("steered");
    QTest::newRow("physics mistake") << "fizik dersinde hata payi nedir" << true;
    QTest::newRow("maths function") << "matematik odevimde fonksiyon sorusu var" << true;
    QTest::newRow("diet list") << "diyet listesi hazirla" << true;
    QTest::newRow("recipe list") << "yemek tarifi listesi" << true;
    QTest::newRow("tv programme") << "televizyon programi oner" << true;
    QTest::newRow("discount code") << "indirim kodu nerede" << true;
    QTest::newRow("triangle") << "ucgenin alan formulu" << true;
    QTest::newRow("theorem") << "pisagor teoremi nedir" << true;
    QTest::newRow("grammar") << "cumlenin ogeleri" << true;
    QTest::newRow("sleep") << "uyku duzenim bozuldu" << true;
    QTest::newRow("poem") << "bana siir yaz" << true;
    QTest::newRow("cell cycle") << "biyolojide hucre dongusu nedir" << true;
    QTest::newRow("match table") << "lig tablosunda kacinci siradayiz futbol" << true;
    QTest::newRow("python list") << "python ile alisveris listesi" << false;
    QTest::newRow("list method") << "market listesine append ile ekleme" << false;
    QTest::newRow("class keyword") << "ogrenci sinifi class ile nasil yazilir" << false;
    QTest::newRow("code written") << "alisveris listesi icin kod yazdim" << false;
    QTest::newRow("error message") << "hata mesaji ingilizce anlamiyorum" << false;
    QTest::newRow("file sent") << "ogretmene dosya nasil gonderilir" << false;
    QTest::newRow("library installed") << "kutuphane nasil yuklenir" << false;
    QTest::newRow("school loop") << "okulda dongu konusunu anlamadim" << false;
    QTest::newRow("teacher's homework") << "ogretmenimiz fonksiyon odevi verdi" << false;
    QTest::newRow("maths operations") << "matematik islemleri nasil yapilir" << false;
    QTest::newRow("greeting") << "ne haber" << false;
    QTest::newRow("folk music") << "türk halk müziği sever misin" << true;
    QTest::newRow("music, its word softened") << "türk müziği" << true;
    QTest::newRow("series, a word of the phrase with its suffix") << "dizileri izler misin" << true;
    QTest::newRow("a number question, a subject word inside its words") << "bir sayının tek mi çift mi olduğunu bulma" << false;
}

void tst_ChatTopics::oneSharedWordIsNoTopic()
{
    QFETCH(QString, message);
    QFETCH(bool, steered);
    // The chat panel's road: the dialog first, then the pattern engine.
    ChatbotAnswer nav(message);
    const QString answer = nav.robotBalloonMessage() ? *nav.robotBalloonMessage()
                                                     : ChatbotEngine(message).robotBalloonMessage();
    QVERIFY2(chatlearnercases::isSteerBack(answer) == steered, qPrintable(answer.left(120)));
}

namespace {
// Every table of learners' messages, each part on its own; a held-back part is seen in its totals.
struct Part
{
    const char *name;
    std::function<chatlearnercases::Tally()> answer;
    bool heldBack;
};

const QVector<Part> &parts()
{
    using chatlearnercases::Set;
    static const QVector<Part> all{
        {"first set", [] { return chatlearnercases::answerAll(Set::First); }, false},
        {"second set, mended part", [] { return chatlearnercases::answerAll(Set::SecondMended); }, false},
        {"second set, held-back fifth", [] { return chatlearnercases::answerAll(Set::SecondHeldBack); }, true},
        {"third set, development half", [] { return chatlearnercases::answerAll(Set::ThirdDevelopment); }, false},
        {"third set, held-back half", [] { return chatlearnercases::answerAll(Set::ThirdHeldBack); }, true},
        {"kinds, development", [] { return chatkindcases::answerAll(chatkindcases::Part::Development); }, false},
        {"kinds, held back", [] { return chatkindcases::answerAll(chatkindcases::Part::HeldBack); }, true},
        {"fourth set", [] { return chatlearnercases::answerAll(Set::Fourth); }, false},
        {"fifth set", [] { return chatlearnercases::answerAll(Set::Fifth); }, false},
    };
    return all;
}

void addParts()
{
    QTest::addColumn<int>("part");
    for (int i = 0; i < parts().size(); ++i)
        QTest::newRow(parts().at(i).name) << i;
}
} // namespace

void tst_ChatTopics::pythonQuestionsNeverSentAway_data()
{
    addParts();
}

void tst_ChatTopics::pythonQuestionsNeverSentAway()
{
    // A real Python question is never told it is about something else, whether the chat knows
    // its answer or not (then it gets the way to ask).
    QFETCH(int, part);
    const Part &p = parts().at(part);
    const chatlearnercases::Tally t = p.answer();
    QVERIFY(t.onTopic > 0);
    QVERIFY(!p.heldBack || t.sentAway.isEmpty());
    QVERIFY2(t.steeredOnTopic == 0,
             qPrintable(QStringLiteral("%1 of %2 questions sent away: %3")
                            .arg(t.steeredOnTopic)
                            .arg(t.onTopic)
                            .arg(p.heldBack ? QStringLiteral("(held back)") : t.sentAway.join(QStringLiteral(" | ")))));
}

void tst_ChatTopics::outsideSubjectsSteeredBack_data()
{
    addParts();
}

void tst_ChatTopics::outsideSubjectsSteeredBack()
{
    // Another subject, with a word of it and no word or sign of Python, is still brought back to
    // Python: every one of the parts the data was written on, at least 95 % of a held-back part.
    QFETCH(int, part);
    const Part &p = parts().at(part);
    const chatlearnercases::Tally t = p.answer();
    QVERIFY(t.outside > 0);
    const QString missed = QStringLiteral("%1 of %2 other subjects not brought back: %3")
                               .arg(t.outside - t.steered)
                               .arg(t.outside)
                               .arg(p.heldBack ? QStringLiteral("(held back)") : t.notSteered.join(QStringLiteral(" | ")));
    if (p.heldBack)
        QVERIFY2(t.steered * 100 >= 95 * t.outside, qPrintable(missed));
    else
        QVERIFY2(t.steered == t.outside, qPrintable(missed));
}

QTEST_GUILESS_MAIN(tst_ChatTopics)
#include "tst_ChatTopics.moc"

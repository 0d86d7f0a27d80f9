// Answering speed against the shipped chat database: load time, the first answer of the process,
// then the median and worst time of one answer (dialog lookup with buttons, then the pattern
// engine) over 1,000 learner-style messages, each against its goal. The first answer is the
// slowest of a chat: a pattern is compiled the first time it is tried, and a first message that
// no row answers tries every pattern (43-46 ms while QRegularExpression made each one machine
// code). Of the later ones an error message typed in is the slowest: the explainer tries the
// rows of the error texts one by one. Run by hand: bench_ChatAnswer [message ...] also prints
// where given messages land. Then the third learners' set, both halves, against its goals on the
// held-back half. The program fails when a goal is missed.
#include "Messages.h"
#include "chatbot_engine.h"
#include "chatbotanswer.h"
#include "chatdata.h"
#include "chatkindcases.h"
#include "chatlearnercases.h"
#include "testhome.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {
QString answer(const QString &message)
{
    chat::ChatbotAnswer nav(message);
    if (const auto text = nav.robotBalloonMessage())
        return QStringLiteral("[dialog] ") + *text;
    return QStringLiteral("[pattern] ") + chat::ChatbotEngine(message).robotBalloonMessage();
}

QStringList learnerMessages()
{
    const QStringList openers{"", "merhaba ", "hocam ", "bir sorum var ", "acaba ", "LÜTFEN "};
    const QStringList topics{"döngüler nasıl çalışır", "for döngüsü", "while döngüsü sonsuz oluyor",
                             "listeye eleman ekleme", "sözlükte anahtar", "fonksiyon nasıl yazılır",
                             "return ne işe yarar", "print nedir", "input ile sayı almak", "if elif else",
                             "NameError hatası", "IndentationError aldım", "programım hata verdi",
                             "numpy nasıl kurulur", "pip install", "metinleri birleştirmek", "len ne yapar",
                             "range(1, 10)", "değişken nedir", "int ve float farkı", "Talvo'da kod nasıl çalıştırılır",
                             "teşekkürler", "nasılsın", ":) :D", "😀", "İSTANBUL'DA HAVA NASIL",
                             "kodum çalışmıyor yardım et", "tür dönüşümü", "sınıf nedir", "qwerty",
                             "IndexError: list index out of range", "name 'x' is not defined"};
    const QStringList closers{"", "?", " ???", " :)", " acil", "\n teşekkürler"};
    QStringList out;
    QRandomGenerator rng(2024);
    for (int i = 0; i < 1000; ++i)
        out.append(openers.at(rng.bounded(openers.size())) + topics.at(rng.bounded(topics.size()))
                   + closers.at(rng.bounded(closers.size())));
    return out;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestHome home;
    const chat::ChatLoadResult load = chat::loadChatData();
    std::printf("load: %s, %lld ms\n", load.ok ? "ok" : qPrintable(load.error), load.elapsedMs);

    if (argc > 1) {
        for (int i = 1; i < argc; ++i)
        {
            const QString a = answer(QString::fromLocal8Bit(argv[i]));
            std::printf("%s\n  -> %s%s\n", argv[i], chatlearnercases::isSteerBack(a) ? "[steered back] " : "",
                        qPrintable(a.left(120)));
        }
        return 0;
    }

    // Goals (ms), with room for a loaded machine of this kind: the first answer measured 11-20 ms,
    // later answers at most 11 ms, their median 1.5-2.5 ms.
    const double firstGoal = 60, worstGoal = 30, medianGoal = 5;
    int status = 0;
    {
        const QString first = QStringLiteral("qwerty asdf zxcv");
        QElapsedTimer t;
        t.start();
        answer(first);
        const double firstMs = t.nsecsElapsed() / 1e6;
        const bool met = firstMs <= firstGoal;
        std::printf("first answer of the process ('%s', which no row answers, so each of the %d patterns is "
                    "compiled and tried): %.3f ms, goal <= %.0f ms%s\n",
                    qPrintable(first), int(chat::pairs.size()), firstMs, firstGoal, met ? "" : " MISSED");
        status = met ? status : 1;
    }

    QVector<double> ms;
    double worst = -1;
    QString worstMessage;
    const QStringList messages = learnerMessages();
    for (const QString &m : messages) {
        QElapsedTimer t;
        t.start();
        answer(m);
        ms.append(t.nsecsElapsed() / 1e6);
        if (ms.last() > worst) {
            worst = ms.last();
            worstMessage = m;
        }
    }
    std::sort(ms.begin(), ms.end());
    const bool met = ms.last() <= worstGoal && ms.at(ms.size() / 2) <= medianGoal;
    std::printf("%d messages after it: median %.3f ms (goal <= %.0f), 95%% %.3f ms, worst %.3f ms (goal <= %.0f) for "
                "'%s'%s\n",
                int(ms.size()), ms.at(ms.size() / 2), medianGoal, ms.at(ms.size() * 95 / 100), ms.last(), worstGoal,
                qPrintable(QString(worstMessage).replace(QLatin1Char('\n'), QLatin1String("\\n"))), met ? "" : " MISSED");
    status = met ? status : 1;

    std::printf("third learners' set; goals on the held-back half: >= 85%% of questions name the asked detail, "
                ">= 95%% of other subjects brought back to Python, no question sent back\n");
    const std::pair<chatlearnercases::Set, const char *> halves[] = {
        {chatlearnercases::Set::ThirdDevelopment, "development half"},
        {chatlearnercases::Set::ThirdHeldBack, "held-back half"}};
    for (const auto &half : halves) {
        const chatlearnercases::Tally t = chatlearnercases::answerAll(half.first);
        std::printf("  %s: %d of %d questions name the asked detail (%.1f%%), %d of %d other subjects brought back "
                    "(%.1f%%), %d questions sent back\n",
                    half.second, t.named, t.onTopic, 100.0 * t.named / t.onTopic, t.steered, t.outside,
                    100.0 * t.steered / t.outside, t.steeredOnTopic);
        for (const QString &m : t.misses) // none for the held-back half
            std::printf("    %s\n", qPrintable(m));
        const bool met = t.named * 100 >= 85 * t.onTopic && t.steered * 100 >= 95 * t.outside && t.steeredOnTopic == 0;
        if (half.first == chatlearnercases::Set::ThirdHeldBack && !met) {
            std::printf("  goals missed on the held-back half\n");
            status = 1;
        }
    }

    // By kind: a third of the kinds held back whole (their totals only), beside the development kinds.
    const chatlearnercases::Tally dev = chatkindcases::answerAll(chatkindcases::Part::Development);
    const chatlearnercases::Tally held = chatkindcases::answerAll(chatkindcases::Part::HeldBack);
    std::printf("questions by kind (built-ins, methods, keywords, modules, error classes, other subjects):\n"
                "  %-36s %-22s %-22s\n", "", "development kinds", "held-back kinds");
    const auto share = [](int n, int of) {
        return QStringLiteral("%1 of %2 (%3%)").arg(n).arg(of).arg(of ? 100.0 * n / of : 0.0, 0, 'f', 1);
    };
    std::printf("  %-36s %-22s %-22s\n", "questions answered on the name", qPrintable(share(dev.named, dev.onTopic)),
                qPrintable(share(held.named, held.onTopic)));
    std::printf("  %-36s %-22s %-22s\n", "other subjects brought back", qPrintable(share(dev.steered, dev.outside)),
                qPrintable(share(held.steered, held.outside)));
    std::printf("  %-36s %-22s %-22s\n", "letters given the way to ask", qPrintable(share(dev.askedAgain, dev.unclear)),
                qPrintable(share(held.askedAgain, held.unclear)));
    std::printf("  %-36s %-22d %-22d\n", "questions sent back", dev.steeredOnTopic, held.steeredOnTopic);
    for (const QString &m : dev.misses)
        std::printf("    %s\n", qPrintable(m));
    // The same goals as the third set's, on the held-back kinds.
    if (held.named * 100 < 85 * held.onTopic || held.steered * 100 < 95 * held.outside || held.steeredOnTopic > 0
        || held.askedAgain < held.unclear) {
        std::printf("  goals missed on the held-back kinds\n");
        status = 1;
    }
    return status;
}

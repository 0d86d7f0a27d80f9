// The shares of the shipped help data, run by hand (not a test):
//   bench_HelpShares [python]
// (a) the beginner programs' error reports that get a specific row of the error texts;
// (b) the chat messages of the topic table answered on topic, and the learners' messages written
//     apart from the data: questions that get the asked detail, other subjects brought back to Python;
// (c) slips in correct programs: the suggestions that compile, that give back the line, that the
//     chat panel offers, and what the offered ones do to the program's output;
// (d) the nearest-example search over 10,000 lines of the shipped dataset.
// Exits with 1 when a set cannot be measured or the engine fails on a slip.
#include "beginnerreports.h"
#include "chatdata.h"
#include "chatlearnercases.h"
#include "chatreport.h"
#include "chattopiccases.h"
#include "checkError.h"
#include "mutationshares.h"
#include "testhome.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

using mutationshares::share;

// A program folder with the shipped word lists and the shipped dataset's files, repeated in
// name order until `wanted` lines, the last file cut.
bool datasetOfLines(const QString &home, int wanted)
{
    const QString from = TestHome::buildHome() + QStringLiteral("Data/");
    if (!QDir().mkpath(home + QStringLiteral("/Data/CodeDataset")) || !QDir().mkpath(home + QStringLiteral("/Data/Python_Words")))
        return false;
    const QDir words(from + QStringLiteral("Python_Words"));
    for (const QString &name : words.entryList(QDir::Files))
        QFile::copy(words.filePath(name), home + QStringLiteral("/Data/Python_Words/") + name);
    const QDir dataset(from + QStringLiteral("CodeDataset"));
    const QStringList names = dataset.entryList({QStringLiteral("*.py")}, QDir::Files, QDir::Name);
    if (names.isEmpty())
        return false;
    int lines = 0;
    for (qint64 copy = 0; lines < wanted; ++copy) {
        for (const QString &name : names) {
            QFile in(dataset.filePath(name));
            if (!in.open(QIODevice::ReadOnly))
                return false;
            QList<QByteArray> part = in.readAll().split('\n');
            if (!part.isEmpty() && part.last().isEmpty())
                part.removeLast();
            part = part.mid(0, wanted - lines);
            QFile f(home + QStringLiteral("/Data/CodeDataset/%1.py").arg(10000000000LL + copy * 1000 + names.indexOf(name)));
            if (!f.open(QIODevice::WriteOnly) || f.write(part.join('\n') + '\n') < 0)
                return false;
            lines += int(part.size());
            if (lines >= wanted)
                break;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString python = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/usr/bin/python3");
    int status = 0;

    // (a)
    const beginnerreports::Tally errors = beginnerreports::explainAll(
        QStringLiteral(TEST_DATA_DIR "beginner"), TestHome::buildHome() + QStringLiteral("Config/error_texts.db"));
    out() << "error texts: " << share(errors.explained, errors.total)
          << " beginner reports get a specific row on Python's line\n";
    for (const QString &f : errors.faults)
        out() << "  " << f << "\n";

    // (b)
    {
        TestHome home;
        QStringList reports;
        chat::setReportSink([&reports](const QString &l) { reports.append(l); });
        chat::clearChatTables();
        const chat::ChatLoadResult load = chat::loadChatData();
        if (!home.isValid() || !load.ok) {
            out() << "chat data not loaded: " << load.error << "\n";
            status = 1;
        } else {
            const chattopiccases::Tally topics = chattopiccases::answerAll();
            out() << "chat: " << share(topics.total - int(topics.misses.size()), topics.total)
                  << " messages answered on topic\n";
            for (const QString &m : topics.misses)
                out() << "  " << m << "\n";
            const std::pair<chatlearnercases::Set, const char *> sets[] = {
                {chatlearnercases::Set::First, "learners' messages"},
                {chatlearnercases::Set::Second, "learners' messages, second set"},
                {chatlearnercases::Set::SecondMended, "  of which the four fifths the data was mended on"},
                {chatlearnercases::Set::SecondHeldBack, "  of which the held-back fifth"},
                {chatlearnercases::Set::Third, "learners' messages, third set"},
                {chatlearnercases::Set::ThirdDevelopment, "  of which the development half"},
                {chatlearnercases::Set::ThirdHeldBack, "  of which the held-back half"}};
            for (const auto &set : sets) {
                const chatlearnercases::Tally learners = chatlearnercases::answerAll(set.first);
                out() << "chat, " << set.second << ": " << share(learners.named, learners.onTopic)
                      << " questions name the asked detail, " << share(learners.steered, learners.outside)
                      << " other subjects brought back to Python, " << learners.steeredOnTopic
                      << " questions sent back\n";
                for (const QString &m : learners.misses)
                    out() << "  " << m << "\n";
            }
        }
        chat::setReportSink({});
        chat::clearChatTables();
    }

    // (c)
    QStringList faultyLines;
    {
        TestHome home;
        const QString folder = QStringLiteral(TEST_DATA_DIR "mutation");
        const mutationshares::Tally t =
            mutationshares::measure(home.path(), folder, python, mutationshares::kSeed);
        out() << "mutations (seed " << mutationshares::kSeed << "): suggestion compiles "
              << share(t.all.compiles, t.all.total) << ", equals the original line " << share(t.all.equal, t.all.total)
              << "; offered " << share(t.all.offered, t.all.total) << ", of the offered restore the output "
              << share(t.all.restores, t.all.offered) << ", change it " << share(t.all.changes, t.all.offered) << "\n";
        for (auto it = t.byKind.cbegin(); it != t.byKind.cend(); ++it)
            out() << "  " << it.key().leftJustified(14) << "compiles " << share(it->compiles, it->total)
                  << ", equals " << share(it->equal, it->total) << ", offered " << share(it->offered, it->total)
                  << ", restore " << share(it->restores, it->offered) << ", change " << share(it->changes, it->offered)
                  << "\n";
        for (const QString &c : t.changed)
            out() << "  output changed: " << c << "\n";
        out() << "  " << t.untokenised.size() << " faulty lines cannot be tokenised\n";
        const QStringList faults = t.setup + t.crashes + t.empties;
        for (const QString &f : faults)
            out() << "  fault: " << f << "\n";
        if (!faults.isEmpty() || t.all.total == 0)
            status = 1;
        QString error;
        for (const mutationshares::Mutant &m : mutationshares::makeMutants(folder, mutationshares::kSeed, &error))
            faultyLines << m.text[m.line];
    }

    // (d) The search as the chat panel runs it: a new engine and one request per faulty line.
    QTemporaryDir home;
    const int kLines = 10000;
    if (!home.isValid() || !datasetOfLines(home.path(), kLines) || faultyLines.isEmpty()) {
        out() << "no program folder for the search\n";
        out().flush();
        return 1;
    }
    const QString folder = QDir(home.path()).canonicalPath();
    std::vector<double> ms;
    const int step = std::max(1, int(faultyLines.size()) / 60);
    for (int i = 0; i < faultyLines.size(); i += step) {
        QElapsedTimer timer;
        timer.start();
        try {
            checkError(folder).run({faultyLines[i]}, 0);
        } catch (const std::exception &) {
            continue; // a line that cannot be tokenised ends its search early: not a measure
        }
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms)
        sum += v;
    out() << "nearest-example search over " << kLines << " dataset lines: median "
          << QString::number(ms[ms.size() / 2], 'f', 1) << " ms, mean " << QString::number(sum / double(ms.size()), 'f', 1)
          << " ms, slowest " << QString::number(ms.back(), 'f', 1) << " ms (" << ms.size() << " faulty lines)\n";
    out().flush();
    return status;
}

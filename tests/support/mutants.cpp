/*
 * Loads a JSON list of mutated programs into Mutant records, either from an existing file or after
 * a Python generator has written it. generateMutants() runs the script and then hands the same
 * path to readMutants(), so both report failure as an empty list with a message.
 */
#include "mutants.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <nlohmann/json.hpp>

namespace mistakes {

QVector<Mutant> readMutants(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return {};
    }
    // With exceptions switched off here, bad JSON comes back as a discarded value. The try block
    // below covers values of the wrong type.
    const auto doc = nlohmann::json::parse(f.readAll().toStdString(), nullptr, false);
    if (doc.is_discarded() || !doc.contains("mutants")) {
        *error = QStringLiteral("not a mutant list: ") + path;
        return {};
    }
    QVector<Mutant> result;
    try {
        for (const auto &m : doc["mutants"]) {
            Mutant x;
            const auto s = [&m](const char *k) { return QString::fromStdString(m[k].get<std::string>()); };
            x.id = s("id");
            x.program = s("program");
            x.kind = s("kind");
            x.half = s("half");
            x.generator = m.contains("generator") ? s("generator") : QStringLiteral("tur");
            if (m.contains("names"))
                for (const auto &w : m["names"])
                    x.names << QString::fromStdString(w.get<std::string>());
            x.line = m["line"].get<int>() - 1;
            for (const auto &l : m["accept_lines"])
                x.acceptLines << l.get<int>();
            x.originalLine = s("original_line");
            x.mutatedLine = s("mutated_line");
            x.source = s("source");
            x.originalSource = s("original_source");
            x.originalOutput = s("original_output");
            QStringList in;
            for (const auto &l : m["stdin"])
                in << QString::fromStdString(l.get<std::string>());
            // join() puts newlines between the inputs, and the last one needs its own: "3" and "4"
            // become "3\n4\n". No inputs give an empty text, not a blank line.
            x.stdinText = in.isEmpty() ? QString() : in.join(QLatin1Char('\n')) + QLatin1Char('\n');
            const auto &ip = m["interpreter"];
            x.compiles = ip["compiles"].get<bool>();
            x.report = QString::fromStdString(ip[x.compiles ? "report" : "compile_report"].get<std::string>());
            result << x;
        }
    } catch (const nlohmann::json::exception &e) {
        *error = QStringLiteral("not a mutant list: ") + path + QStringLiteral(" (") + QString::fromUtf8(e.what())
                 + QLatin1Char(')');
        // One bad entry discards the whole list, including records already read.
        return {};
    }
    return result;
}

QVector<Mutant> generateMutants(const QString &python, const QString &path, QString *error, QString *summary)
{
    QProcess gen;
    gen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    gen.start(python, {QStringLiteral(TEST_DATA_DIR "mistakes/generate.py"), path, QStringLiteral("--python"), python});
    // Waits up to 30 minutes; a generator that could not start also ends here.
    if (!gen.waitForFinished(30 * 60 * 1000) || gen.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("the mutant generator failed");
        return {};
    }
    if (summary)
        *summary = QString::fromUtf8(gen.readAllStandardOutput());
    return readMutants(path, error);
}

} // namespace mistakes

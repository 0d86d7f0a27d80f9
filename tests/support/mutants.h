#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// The generated beginner mistakes (tests/data/mistakes/generate.py) as the benchmarks read them.
namespace mistakes {

struct Mutant
{
    QString id;
    QString program;
    QString kind;
    QString half; // "gelistirme" (development) or "saklanan" (held back)
    QString generator; // "tur" (a named slip kind) or "rastgele" (a random single-token edit)
    int line = 0; // the mutated line, 0-based
    QList<int> acceptLines;
    QString originalLine;
    QString mutatedLine;
    QString source;
    QString originalSource;
    QString originalOutput;
    QString stdinText; // the program's inputs, one line each, or empty
    QString report;    // the interpreter's report: the compile report when it does not compile
    bool compiles = true;
    // The words of which a right explanation names one: the slipped token, what stood there, or
    // the construct the kind is about.
    QStringList names;
};

// The mutants of the generator's list at `path`; empty with `error` set when it cannot be read.
QVector<Mutant> readMutants(const QString &path, QString *error);

// Runs the generator with `python` into `path` and reads its list; empty with `error` set when
// either fails. The generator's summary goes to `summary` when given.
QVector<Mutant> generateMutants(const QString &python, const QString &path, QString *error,
                                QString *summary = nullptr);

} // namespace mistakes

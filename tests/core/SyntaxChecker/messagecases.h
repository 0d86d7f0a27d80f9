#pragma once

#include "codeproposal.h"
#include "runfacts.h"
#include "runtimeerrortable.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>

// The interpreter's message cases (tests/data/messages/<part>/<kind>/NAME.py, NAME.fix.py,
// NAME.json) and the road the program takes with each: for a file that does not compile, the
// error list's first row from its compile report; for a run-time error, the run's explanation
// from the runner's report and facts.

struct MessageCase
{
    QString part;    // the folder the case came from
    QString kind;    // its kind folder
    QString name;
    QString source;  // the slip
    QString fixed;   // the mended program
    QString message; // the interpreter's last report line
    int line = 0;    // 1-based
    QString fixLine; // the line as it should read, stripped; empty when the fix is of several lines
    QVector<QStringList> inputs; // at least one set
    QString id() const { return kind + QLatin1Char('/') + name; }
};

// Every case under `folder` (its kind folders, in name order); empty with `error` set when a
// case cannot be read.
QVector<MessageCase> readMessageCases(const QString &folder, const QString &part, QString *error);

// What the learner reads first for a case.
struct MessageRow
{
    QString report;     // the interpreter's report, whole
    QString lastLine;   // its last line
    bool present = false;
    int line = 0;       // 1-based line of the row
    QString text;
    QVariant key;       // the explainer's row
    bool catchAll = false;
    CodeProposal proposal;
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    std::shared_ptr<const RunFacts> facts; // the run's, for a run-time error
    bool fromRun = false;
};

class MessageRoad
{
public:
    // `home`: the built program folder (with "/"); `python`: the learner's interpreter.
    MessageRoad(const QString &home, const QString &python);
    bool isValid() const { return !m_rows.empty(); }

    // The case's slip written to `dir`/odev.py and taken down the program's road.
    MessageRow read(const MessageCase &c, const QString &dir) const;

    // Whether the row of `key` is the catch-all: an exception family's own row, or the bare
    // "invalid syntax" row with no edit named.
    bool isCatchAll(const QVariant &key, const nlohmann::ordered_json &record) const;

    const QString &python() const { return m_python; }
    const QString &home() const { return m_home; }

private:
    QString m_home;
    QString m_python;
    RuntimeErrorList m_rows;
    std::function<QString(const QVariant &)> m_lookup;
};

// The program with `source` prints what `fixed` prints, and ends well, on every input set.
bool runsAsFixed(const QString &python, const MessageCase &c, const QString &source);

// The same line modulo blanks.
bool sameModuloBlanks(const QString &a, const QString &b);

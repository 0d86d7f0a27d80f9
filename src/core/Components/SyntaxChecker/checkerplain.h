#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

#include "diagnostic.h"
#include "runtimeerrortable.h"

// The checker's findings in a beginner's words. A finding about a mistake the learner's run would
// also hit is said as the explainer says the run's error: the error line the interpreter would
// print is made from the finding's values and explained with the learner's line and program.
// Every other finding is said in plain words: its types as Turkish words with the learner's names
// ("bir ondalıklı sayı (float)", "None olabilir"), special methods as what they mean ("sıra
// numarasıyla okunamaz"), never the checker's type notation (Literal[...], list[int], int | None,
// SupportsIndex, __getitem__).
//
// Findings are read only through the templates of the pinned checker's own catalogue
// (checkercatalogue.h); a test holds the templates to the pinned catalogue.

// One catalogue template the findings are said as the interpreter's error by: its key, the
// English and the text the checker gives under its Turkish texts, with {marks}.
struct CheckerTemplate {
    QString key;
    QString english;
    QString turkish;
};
const std::vector<CheckerTemplate> &plainCheckerTemplates();

// The values of the template that the first line of `message` fills, by mark; nullopt when no
// template fits. `key` gets the template's key.
std::optional<std::vector<std::pair<QString, QString>>> matchCheckerTemplate(const QString &message, QString *key);

// The error line the interpreter would print for the finding ("TypeError: ..."), made from its
// values and the learner's line; empty when the finding is none the run would hit this way.
QString interpreterLineFor(const QString &message, const QString &sourceLine, int column,
                           const QString &programText = QString());

// The explainer's text for a checker finding on `line` (0-based) at `column` of `programText`, or
// its plain words when the run would not say it; empty when the finding is not the checker's.
QString plainCheckerText(const QString &message, int line, int column, const QString &programText,
                         const RuntimeErrorList &rows, const std::function<QString(const QVariant &key)> &lookupTemplate,
                         const QString &file);

// Every finding of the list in plain words, in its place: the message rewritten, and where the
// words propose code (the name the interpreter would guess, the import that is missing, the
// parameter a method lacks, brackets for parentheses), the edits of the learner's file as the
// record's "proposal" (one edit or an array: {"line": 0-based, "text": the whole line, "insert":
// true to put it in before "line"}), stated by the text as well. The findings' order stays.
void plainCheckerRows(DiagnosticVector &findings, const QString &programText, const RuntimeErrorList &rows,
                      const std::function<QString(const QVariant &key)> &lookupTemplate, const QString &file);

// The name the interpreter would propose for an undefined `name` on `line` (0-based) of the
// program, as it proposes it ("Did you mean"): of the names the program gives a value to and
// can see there (its variables, functions, classes, parameters and imports) and the built-ins,
// never a word inside a text or a comment, and never for a module that is not imported; empty
// when none is near enough.
QString guessedName(const QString &name, const QString &programText, int line);

// Whether `name` is a module of Python's standard library that the program uses (name.x) without
// importing it.
bool isModuleNotImported(const QString &name, const QString &programText);

#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

#include "checkerplain_finding.h"
#include "runtimeerrortable.h"

// The ways one finding is said (plainWords in checkerplain.cpp tries them in this order): the
// rewrites that know the learner's mistake behind a finding and propose its edit, by family; the
// error line the interpreter would print, explained as the run's error is; and last the
// finding's own lines through its templates, in plain words.
namespace checkerplain {

// Names, definitions and imports (checkerplain_definitions.cpp).
std::optional<Words> selfLeftOut(const Finding &f, const QString &name);
std::optional<Words> misspeltInit(const Finding &f);
std::optional<Words> dottedImport(const Finding &f);

// Positions, keys and what is walked (checkerplain_indexes.cpp).
std::optional<Words> calledForIndex(const Finding &f);
std::optional<Words> wrongIndex(const Finding &f);
std::optional<Words> keyOfOtherType(const Finding &f);
std::optional<Words> listInIndexLoop(const Finding &f);
std::optional<Words> iteratorAsList(const Finding &f);
std::optional<Words> dictionaryWalked(const Finding &f);

// Values that may be None (checkerplain_none.cpp).
std::optional<Words> maybeNone(const Finding &f);
std::optional<Words> optionalWithSource(const Finding &f);

// Calls and the values given them (checkerplain_calls.cpp).
std::optional<Words> removeByPosition(const Finding &f);
std::optional<Words> sumOfTexts(const Finding &f);
std::optional<Words> keywordForAnother(const Finding &f);
std::optional<Words> randintOneValue(const Finding &f);

// The interpreter's error line for the finding, empty when the run would not say it this way;
// and that line explained with the learner's line and program (checkerplain_interpreter.cpp).
QString interpreterLine(const Finding &f);
QString explained(const Finding &f, const QString &errorLine, const RuntimeErrorList &rows,
                  const std::function<QString(const QVariant &key)> &lookupTemplate, const QString &file);

// The message in plain words line by line, each through its template (checkerplain_templates.cpp).
QString plainLines(const Finding &f);

} // namespace checkerplain

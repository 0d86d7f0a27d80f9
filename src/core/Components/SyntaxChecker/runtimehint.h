#pragma once

#include <QString>

#include "codeproposal.h"

struct RunFacts;

// A rule's sentences and, when they tell the learner to write specific code, that code (stated in
// the sentences too).
struct HintAdvice
{
    QString text;
    CodeProposal proposal;
    QString statement; // the sentence of `text` that states the proposal, when one does
    // The sentences say what the table's row would say, rightly for this case: they stand in its
    // place (a misspelt name the interpreter named the right word for; a learner's file in place
    // of a standard module, where the row would blame the module).
    bool insteadOfRow = false;

    HintAdvice() = default;
    HintAdvice(const QString &sentence) : text(sentence) {} // a sentence without code
    HintAdvice(const QString &sentence, CodeProposal code) : text(sentence), proposal(std::move(code)) {}
    bool isEmpty() const { return text.isEmpty(); }
};

// What the learner's own line and program say about a run-time error, as Turkish sentences the
// explainer adds after the table's text. The table reads the message's words; this reads its
// values (the types, the index, the key, the attribute) against the failing line and the lines
// above it, and names the learner's names: which operand of an operator is the text and where
// it got its value, which name holds None and which function or method gave it, the index
// against the length or the loop's range, a key missing from a dictionary built above (and its
// nearest key), an attribute against the real methods of the type, a function or method that is
// used or converted where it should be called.
//
// `errorLine` is the traceback's last line ("TypeError: ..."), `sourceLine` the failing line as
// the traceback shows it, `programText` the program that ran (may be empty) and `failedLine` its
// 1-based number; `facts` the run's report of that line, or none. Empty when the line shows
// nothing more than the message.
HintAdvice runtimeErrorHint(const QString &errorLine, const QString &sourceLine, const QString &programText,
                            int failedLine, const RunFacts *facts = nullptr);

// Whether `name` is a standard module the program uses (name.something) without importing it.
bool moduleNotImported(const QString &name, const QString &programText);

// The program's code without its texts and comments (each replaced by '~', lines kept), for
// looking up the names the program itself uses.
QString programCode(const QString &programText);


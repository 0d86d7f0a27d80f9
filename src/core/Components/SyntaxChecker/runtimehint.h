#pragma once

#include <QString>

struct RunFacts;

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
// 1-based number. Empty when the line shows nothing more than the message. `facts` are the run's
// for this line (runfacts.h), or none.
QString runtimeErrorHint(const QString &errorLine, const QString &sourceLine, const QString &programText,
                         int failedLine, const RunFacts *facts = nullptr);

// The length of the shortest edit between two words (insert, delete, replace, swap of two
// neighbours), for the nearest key or method.
int wordDistance(const QString &a, const QString &b);

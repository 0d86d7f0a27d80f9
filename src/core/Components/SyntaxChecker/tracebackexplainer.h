#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

#include "codeproposal.h"
#include "runtimeerrortable.h"

struct RunFacts;

// The run launcher runs the learner's file itself, so line N of a traceback is line N of the
// editor (1-based): the record gets N - 1 (0-based) and the error-log row N.
constexpr int kTracebackLineToEditorLine = -1;

// What the explanation of one traceback yields; the controller stores, lists and logs it.
struct TracebackExplanation {
    QString shown;        // errorValue, a line feed, then the explanation
    QString explanation;  // the Turkish text with the error's values filled in
    QString errorValue;   // the source line under the innermost "File" line, stripped
    int positionLine = 0; // N, read from the traceback's second line
    QString rule;         // the exception's name: the error line up to its first ":"
    QVariant key;         // the key (`hash`) of the row that explained it
    QString partnerSentence; // the added sentence that names the slipped sign's partner or the token
                             // at the caret (a part of explanation); empty when none was added
    CodeProposal proposal; // the code the explanation tells the learner to write (it states it too)
    // What the row's record carries beside its text: for a syntax report, the slip's edit the
    // explanation names ("slip", and its "proposal"), so that the walk-through can offer exactly it.
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
};

// The five value lists that the words of the word line fill.
struct TracebackValues {
    QStringList funcList;
    QStringList numList;
    QStringList tyList;
    QStringList apostropheList;
    QStringList doubleList;
};

// Files the words of a word line (split at single blanks) into the value lists.
TracebackValues fileWordLineValues(const QString &wordLine);

// One word of the word line after its tidying (",", ";", ":" removed, an opening "(" and a
// closing "]" dropped, a closing ")" dropped unless the word ends in "()").
QString tidyWord(const QString &word);

// Fills the mark words of a Turkish text from the value lists (which it consumes); throws
// DiagnosticsError when a mark finds its list empty.
QString fillMarks(const QString &turkish, TracebackValues &values);

// Turns a traceback into its explanation with the first row of the table that fits its error
// line. lookupTemplate gives the English template of a key (column 0 of the row the key finds);
// it throws when there is none. Throws DiagnosticsError (or what lookupTemplate throws) when
// any step fails; the caller then shows the raw text.
//
// `learnerFile` is the file that ran. The explained line is the last frame in that file (where
// the program failed, not the call at its bottom); without one, the first frame the text names.
// A text without the "Traceback" header (a syntax-error report, a warning before the
// traceback) is read the same way. Of an exception group's report, the group's own part is read
// (its frames and its error line, without the boxes of its sub-exceptions).
//
// `programText`, the program that ran, tells a NameError's causes apart (nameErrorHint): a row
// fits when it fits the error line or the error line with the hint added. With it, a run-time
// error's explanation also gets what the learner's line and program say (runtimeErrorHint), and
// with the run's `facts` what the run saw on the line.
TracebackExplanation explainTraceback(const QString &message, const RuntimeErrorList &rows,
                                      const std::function<QString(const QVariant &key)> &lookupTemplate,
                                      const QString &learnerFile = QString(), const QString &programText = QString(),
                                      const RunFacts *facts = nullptr);

// The line number (1-based) of the frame explainTraceback marks; 0 when the text names none.
int tracebackLine(const QString &message, const QString &learnerFile);

#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>
#include <vector>

// The edits that make a file the interpreter cannot read compile: one sign put in or taken out,
// and the learner's slip classes (a keyword left out between a statement's parts, the parts in
// another order, a Turkish word for a keyword, ...). Each edit is one the learner could have
// meant; it is named only when the interpreter's position and the line's form point to its
// class and the file then compiles.

// One edit. `line`, `column`, `removed` and `inserted` name the slipped token: `removed` (as the
// learner wrote it; empty when something is missing) taken out at `column` (0-based, of `line`,
// 0-based) and `inserted` put there (empty when something is extra).
struct SignRepair {
    int line = 0;
    int column = 0;
    QString removed;
    QString inserted;
    // The slip's class (syntaxSlipClasses()); empty for a sign put in or taken out.
    QString slip;
    // Every line the edit changes, as it should read (0-based line, whole text); empty when the
    // edit is the one of `line` alone.
    std::vector<std::pair<int, QString>> lines;
    // The class is certain but not the code the learner meant (which value an else gives, which
    // text goes in quotes): it is named without a line to write.
    bool wordsOnly = false;
    // Alternatives of one class share a group (>0): when two of them make the file compile, which
    // one the learner meant is not known, and the class is named without code.
    int group = 0;
    // With the edit the whole file compiles; false: the interpreter reads on past it and stops at
    // another slip further down.
    bool compiles = true;
    // For a small edit of up to two steps: the steps as the learner reads them.
    QString steps;
};

// The edit of one sign: `removed` taken out at `column` of `line` and `inserted` put there.
SignRepair signEdit(int line, int column, const QString &removed, const QString &inserted);

// The interpreter's place in a syntax report: its line (0-based), the caret's column (in
// characters of the learner's line) and width, and the message after "SyntaxError: ".
struct ReportPlace {
    int line = -1;
    int column = -1;
    int width = 0;
    QString message;
    QString exception; // SyntaxError, IndentationError or TabError
};
ReportPlace reportPlace(const QString &report, const QStringList &program);

// The slip classes, by the names the row's record carries ("slip"."class"), and how the
// learner reads each.
struct SyntaxSlipClass {
    QString name;
    QString learnerWords;
};
const std::vector<SyntaxSlipClass> &syntaxSlipClasses();

// The edits worth trying for the compile report `report` of `programText`, in the order they are
// preferred: first the slip classes the line's form and the interpreter's place point to, then
// one sign: the sign the interpreter's own message names (a ':' expected, a comma forgotten, a
// closing bracket that does not match its opening one, '==' for '=' in a call); a missing ':' at
// the end of a line that opens a block; a missing closing bracket or quote on the reported line;
// an extra closing bracket there, or its opening bracket left out after a name. Never an edit
// that comments code out (a line begun with another language's "//" gets Python's "#"). At most
// `limit` edits.
std::vector<SignRepair> signRepairCandidates(const QString &programText, const QString &report, int limit = 40);

// The learner's file with the edit made.
QString repairedText(const QString &programText, const SignRepair &repair);
// The lines the edit changes, as they should read (0-based line, whole text), in order.
std::vector<std::pair<int, QString>> repairedLines(const QString &programText, const SignRepair &repair);

// The indexes of `texts` that compile, through `python` as compileReport compiles (-I, never run),
// all in one process; nullopt when the interpreter could not be asked within `timeoutMs`.
std::optional<std::vector<int>> compilingTexts(const QString &python, const std::vector<QString> &texts,
                                               int timeoutMs);
// For each of `texts`, as compilingTexts asks: 0 when it compiles, else the 1-based line of its
// first syntax error (-1 when the interpreter gave none).
std::optional<std::vector<int>> compileVerdicts(const QString &python, const std::vector<QString> &texts,
                                                int timeoutMs);

// The first candidate edit (signRepairCandidates) with which the file compiles, or, where none
// does, with which the interpreter reads on past the edited lines (a second slip further down); of
// a group's alternatives only one that alone works. nullopt when none does, the file is large or
// the interpreter does not answer within `timeoutMs`. One process, at most 40 edits.
std::optional<SignRepair> findSignRepair(const QString &python, const QString &programText, const QString &report,
                                         int timeoutMs = 3000);

// The sentence that names the repair for the learner: the slip's class in the learner's words and,
// unless `wordsOnly`, the line as it should read ("3. satırda «eğer» Türkçe bir sözcük ...
// Satır şöyle olmalı: if puan >= 50:").
QString signRepairSentence(const SignRepair &repair, const QString &programText);

// The repair as the error-list row's record carries it: "proposal" (one edit, or an array of edits
// of several lines: {"line": 0-based, "text": the whole line as it should read}), absent for a
// repair in words only; and "slip" ({"class", "line", "column", "removed", "inserted"}).
void addRepairToRecord(nlohmann::ordered_json &record, const SignRepair &repair, const QString &programText);

// Whether `fixedLine`, offered for the 0-based `line` of the learner's file, is the edit a syntax
// row's record names (addRepairToRecord): the record carries a slip and a proposal, and the line
// reads as the proposal's line for `line` (the same tokens at the same indentation). Every other
// change is not that edit.
bool isNamedSlipEdit(const nlohmann::ordered_json &record, int line, const QString &fixedLine);

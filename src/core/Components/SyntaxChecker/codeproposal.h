#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <vector>

struct Diagnostic;

// One edit of the learner's file that a text proposes: the line as it should read, or a line
// put in before it.
struct CodeEdit
{
    int line = 0;        // 0-based line of the learner's file
    QString text;        // the whole line as it should read, its indentation included
    bool insert = false; // put `text` in as a new line before `line` (line may be the line count)

    bool operator==(const CodeEdit &o) const { return line == o.line && text == o.text && insert == o.insert; }
};

// The code a text of the help tells the learner to write, carried beside the text so that it can
// be applied and checked: the explainer's rules, the syntax rows and the walk-through state the
// same code in their words. In an error-list row's JSON record it is the member "proposal": one
// edit as an object {"line", "text", "insert"}, several as an array of them.
struct CodeProposal
{
    std::vector<CodeEdit> edits;

    bool isEmpty() const { return edits.empty(); }
    static CodeProposal replacing(int line, const QString &text);
    static CodeProposal inserting(int line, const QString &text);

    nlohmann::ordered_json toJson() const; // null when empty
    // The proposal in `value` (a record's "proposal"); edits out of shape are left out.
    static CodeProposal fromJson(const nlohmann::ordered_json &value);
    // `source` with the edits made, the later lines first; null when an edit falls outside it.
    QString appliedTo(const QString &source) const;
};

// A row's proposal: written into its JSON record as "proposal" (taken out when empty), and read
// from it.
void setProposal(Diagnostic &row, const CodeProposal &proposal);
CodeProposal proposalOf(const Diagnostic &row);

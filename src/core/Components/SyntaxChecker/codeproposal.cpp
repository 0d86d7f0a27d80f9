/*
 * Builds proposed line edits, carries them to and from a diagnostic's JSON record, and applies
 * them to source text. Writing and reading mirror each other: one edit is a bare object, several
 * are an array, and an absent "insert" means a replacement.
 */
#include "codeproposal.h"

#include "diagnostic.h"

#include <QStringList>

#include <algorithm>

CodeProposal CodeProposal::replacing(int line, const QString &text)
{
    return CodeProposal{{CodeEdit{line, text, false}}};
}

CodeProposal CodeProposal::inserting(int line, const QString &text)
{
    return CodeProposal{{CodeEdit{line, text, true}}};
}

nlohmann::ordered_json CodeProposal::toJson() const
{
    const auto one = [](const CodeEdit &e) {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        j["line"] = e.line;
        j["text"] = e.text.toStdString();
        if (e.insert)
            j["insert"] = true;
        return j;
    };
    if (edits.empty())
        return nullptr;
    if (edits.size() == 1)
        return one(edits.front());
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const CodeEdit &e : edits)
        all.push_back(one(e));
    return all;
}

CodeProposal CodeProposal::fromJson(const nlohmann::ordered_json &value)
{
    CodeProposal p;
    const auto one = [&p](const nlohmann::ordered_json &e) {
        // Types are tested before get(), which would throw on a mismatch; a null value fails the
        // first test and leaves the proposal empty.
        if (!e.is_object() || !e.contains("line") || !e.contains("text") || !e["line"].is_number_integer()
            || !e["text"].is_string())
            return;
        const auto insert = e.find("insert");
        p.edits.push_back({e["line"].get<int>(), QString::fromStdString(e["text"].get<std::string>()),
                           insert != e.end() && insert->is_boolean() && insert->get<bool>()});
    };
    if (value.is_array())
        for (const auto &e : value)
            one(e);
    else
        one(value);
    return p;
}

QString CodeProposal::appliedTo(const QString &source) const
{
    QStringList lines = source.split(QLatin1Char('\n'));
    std::vector<CodeEdit> sorted = edits;
    std::stable_sort(sorted.begin(), sorted.end(), [](const CodeEdit &a, const CodeEdit &b) { return a.line > b.line; });
    for (const CodeEdit &e : sorted) {
        // A line equal to the count passes here, since an insertion there appends; a replacement
        // there has no line to change and gives null. Edits already made are in a local copy and
        // are dropped.
        if (e.line < 0 || e.line > lines.size())
            return QString();
        if (e.insert)
            lines.insert(e.line, e.text);
        else if (e.line < lines.size())
            lines[e.line] = e.text;
        else
            return QString();
    }
    return lines.join(QLatin1Char('\n'));
}

void setProposal(Diagnostic &row, const CodeProposal &proposal)
{
    // Erasing keeps a null "proposal" out of the record.
    if (proposal.isEmpty())
        row.json.erase("proposal");
    else
        row.json["proposal"] = proposal.toJson();
}

CodeProposal proposalOf(const Diagnostic &row)
{
    const auto it = row.json.find("proposal");
    return it == row.json.end() ? CodeProposal() : CodeProposal::fromJson(*it);
}

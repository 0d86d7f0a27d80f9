#pragma once

#include "syntaxhint.h"
#include "syntaxrepair.h"
#include "syntaxtokens.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// The reported line as the slip classes read it, and the classes' readers: words and statements
// in syntaxslips.cpp, signs, texts and the layout in syntaxslipsigns.cpp. Each reader adds the
// edits of its class that the line's form points to.
namespace slips {

using pytok::Tok;

// The reported line, its tokens and the token at the interpreter's caret, and the edits the
// readers add for it (each once).
class Slips
{
public:
    Slips(const QStringList &program, const ReportPlace &place)
        : m_program(program), place(place), L(place.line), line(program.value(place.line)), toks(pytok::lex(line)),
          lead(pytok::leadOf(line))
    {
        for (int i = 0; i < toks.size() && place.column >= 0; ++i)
            if (toks[i].end > place.column) {
                caret = i;
                break;
            }
        if (caret < 0 && place.column >= 0)
            caret = int(toks.size()); // after the line's last token
    }

    const QStringList &program() const { return m_program; }

    const QSet<QString> &bound()
    {
        if (!m_bound)
            m_bound = namesGivenAValue(m_program);
        return *m_bound;
    }

    // Whether the interpreter stopped at token `i` or the one after it (unknown: yes).
    bool nearCaret(int i) const { return caret < 0 || caret == i || caret == i + 1; }

    void addLine(const QString &slip, int column, const QString &removed, const QString &inserted,
                 const QString &fixed, bool wordsOnly = false, int group = 0)
    {
        if (fixed == line)
            return;
        addLines(slip, column, removed, inserted, {{L, fixed}}, wordsOnly, group);
    }

    void addLines(const QString &slip, int column, const QString &removed, const QString &inserted,
                  const std::vector<std::pair<int, QString>> &lines, bool wordsOnly = false, int group = 0)
    {
        if (lines.empty())
            return;
        for (const SignRepair &r : out)
            if (r.lines == lines)
                return;
        SignRepair r = signEdit(L, column, removed, inserted);
        r.slip = slip;
        r.lines = lines;
        r.wordsOnly = wordsOnly;
        r.group = group;
        out.push_back(r);
    }

    const QStringList &m_program;
    const ReportPlace &place;
    const int L;
    const QString line;
    const QVector<Tok> toks;
    const QString lead;
    int caret = -1; // the token at or after the interpreter's caret
    std::vector<SignRepair> out;

private:
    std::optional<QSet<QString>> m_bound;
};

// The readers of signs, texts and the layout (syntaxslipsigns.cpp).
void dictColon(Slips &s);
void operatorWords(Slips &s);
void printBrackets(Slips &s);
void defBrackets(Slips &s);
void characters(Slips &s);
void apostrophe(Slips &s);
void mixedQuotes(Slips &s);
void fstringBrace(Slips &s);
void indentation(Slips &s);

} // namespace slips

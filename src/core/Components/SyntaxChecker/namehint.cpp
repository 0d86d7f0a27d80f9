/*
 * Reads a program line by line, without parsing it, and notes in flags where a name gets a value:
 * above or below the failing line, in a block, in a function or on self. A stack of open def and
 * class headers, kept by indentation, tells which scope a line is in. The sentence is chosen only
 * after the last line, so the order of the tests at the end decides which cause wins.
 */
#include "namehint.h"

#include "hintlines.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <vector>

using hint::indentOf;

QString nameErrorHint(const QString &name, const QString &programText, int failedLine)
{
    if (programText.isEmpty() || name.isEmpty())
        return QString();
    const QString n = QRegularExpression::escape(name);
    const auto re = [](const QString &p) {
        return QRegularExpression(p, QRegularExpression::UseUnicodePropertiesOption);
    };
    // The statements that give a name its first value (an augmented assignment needs one already).
    const QRegularExpression assignment = re(QStringLiteral("^(?:[\\w.\\[\\]]+\\s*,\\s*)*%1\\s*(?:,\\s*[\\w.\\[\\]]+\\s*)*(?::[^=]*)?=(?!=)").arg(n));
    const QRegularExpression loop = re(QStringLiteral("^(?:async\\s+)?for\\s+(?:[\\w\\s,()]*[\\s,(])?%1(?:[\\s,)][\\w\\s,()]*)?\\s+in\\b").arg(n));
    const QRegularExpression definition = re(QStringLiteral("^(?:async\\s+)?(?:def|class)\\s+%1\\b").arg(n));
    const QRegularExpression alias = re(QStringLiteral("\\bas\\s+%1\\b|\\b%1\\s*:=").arg(n));
    const QRegularExpression imported = re(QStringLiteral("^(?:from\\s+\\S+\\s+)?import\\b.*\\b%1\\b").arg(n));
    static const QRegularExpression defHeader(QStringLiteral("^(?:async\\s+)?def\\s+\\w+\\s*\\((.*)\\)"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression classHeader(QStringLiteral("^class\\b"));
    const QRegularExpression word = re(QStringLiteral("(?<![\\w.])%1(?!\\w)").arg(n));

    struct Block {
        int indent;
        bool function; // a def, else a class
    };
    std::vector<Block> open;
    bool inFunction = false, inBlock = false, above = false, below = false, other = false;
    bool inMethod = false; // the failing line is in a def of a class
    const QRegularExpression attribute = re(QStringLiteral("\\bself\\.%1\\s*=(?!=)").arg(n));
    bool isAttribute = false;
    const QStringList lines = programText.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString &raw = lines.at(i);
        const QString t = raw.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
            continue;
        const int indent = indentOf(raw);
        // Drops the headers that this line's indentation has closed, so that the stack holds only
        // what surrounds the line. It has to run before the stack is read or added to below.
        while (!open.empty() && open.back().indent >= indent)
            open.pop_back();
        isAttribute = isAttribute || attribute.match(t).hasMatch();
        // True when the innermost header is a def and the one around it is a class, so a function
        // nested in a method does not count. The index i counts from 0, failedLine from 1.
        if (i + 1 == failedLine && open.size() >= 2 && open.back().function && !open[open.size() - 2].function)
            inMethod = true;
        const QRegularExpressionMatch header = defHeader.match(t);
        if (header.hasMatch() && word.match(header.captured(1)).hasMatch())
            inFunction = true; // a parameter
        // A loop's variable gets a value only when the loop runs at least once.
        const bool loops = loop.match(t).hasMatch();
        const bool gives = loops || assignment.match(t).hasMatch() || definition.match(t).hasMatch()
            || alias.match(t).hasMatch();
        if (imported.match(t).hasMatch())
            other = true;
        if (gives) {
            // The line's own header is pushed only after this, so a def's name belongs to the
            // scope around it. With no header open, an indented line must sit in a block such as
            // if or while.
            if (!open.empty()) {
                if (std::any_of(open.begin(), open.end(), [](const Block &b) { return b.function; }))
                    inFunction = true;
                else
                    other = true; // a class attribute
            } else if (indent > 0 || loops) {
                inBlock = true;
            } else if (i + 1 < failedLine) {
                above = true;
            } else {
                below = true;
            }
        }
        if (header.hasMatch())
            open.push_back({indent, true});
        else if (classHeader.match(t).hasMatch())
            open.push_back({indent, false});
    }
    // A method's name that another method keeps on the object: self was left out.
    if (inMethod && isAttribute)
        return QStringLiteral(" It is an attribute of the object.");
    // An import, a class body or a value above the line means that the cause is not clear, so this
    // silences all the sentences below.
    if (other || above)
        return QString();
    if (below)
        return QStringLiteral(" It gets a value only further down.");
    if (inBlock)
        return QStringLiteral(" It gets a value only in a block that did not run.");
    if (inFunction)
        return QStringLiteral(" It gets a value only inside a function.");
    return QStringLiteral(" It gets no value anywhere.");
}

#include "indentrepair.h"

#include "linerepair.h"

#include <QMap>
#include <QVector>

namespace indentrepair {

namespace {

struct Level
{
    int width = 0;
    QString space;
};

// Columns as Python counts them: a tab runs on to the next multiple of eight.
int widthOf(const QString &space)
{
    int w = 0;
    for (QChar c : space)
        w = c == QLatin1Char('\t') ? (w / 8 + 1) * 8 : w + 1;
    return w;
}

bool isCode(const QString &line)
{
    const QString t = line.trimmed();
    return !t.isEmpty() && !t.startsWith(QLatin1Char('#'));
}

// The line's code without its comment and trailing blanks.
QString codeOf(const QString &line)
{
    const QVector<bool> mask = linerepair::codeMask(line);
    int end = line.size();
    for (int i = 0; i < line.size(); ++i) {
        if (!mask[i] && line[i] == QLatin1Char('#') && (i == 0 || mask[i - 1])) {
            end = i;
            break;
        }
    }
    QString code = line.left(end);
    while (!code.isEmpty() && code.back().isSpace())
        code.chop(1);
    return code;
}

// How far the line's brackets stay open at its end (a negative count is taken as none).
int openBrackets(const QString &line)
{
    const QVector<bool> mask = linerepair::codeMask(line);
    int depth = 0;
    for (int i = 0; i < line.size(); ++i) {
        if (!mask[i])
            continue;
        if (QStringLiteral("([{").contains(line[i]))
            ++depth;
        else if (QStringLiteral(")]}").contains(line[i]))
            --depth;
    }
    return depth;
}

} // namespace

QString leadingSpace(const QString &line)
{
    int i = 0;
    while (i < line.size() && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
        ++i;
    return line.left(i);
}

QStringList reindented(const QStringList &text, int line)
{
    // A line that cannot be read as Python has a worse slip than its depth.
    if (line < 0 || line >= text.size() || !isCode(text[line]) || !linerepair::wellFormed(text[line].trimmed()))
        return {};
    // The lines that start a statement: a line inside brackets left open continues the one above.
    QVector<bool> starts(text.size(), false);
    int depth = 0;
    for (int i = 0; i < text.size(); ++i) {
        starts[i] = depth == 0 && isCode(text[i]);
        if (isCode(text[i]))
            depth = std::max(0, depth + openBrackets(text[i]));
    }
    if (!starts[line])
        return {};

    // How the program indents: tabs or blanks, and its step (the most common one after a header).
    int tabbed = 0;
    int blanked = 0;
    QMap<int, int> steps;
    int previous = -1;
    for (int i = 0; i < text.size(); ++i) {
        if (!starts[i] || i == line)
            continue;
        const QString space = leadingSpace(text[i]);
        tabbed += space.startsWith(QLatin1Char('\t')) ? 1 : 0;
        blanked += space.startsWith(QLatin1Char(' ')) ? 1 : 0;
        if (previous >= 0 && codeOf(text[previous]).endsWith(QLatin1Char(':'))) {
            const int step = widthOf(space) - widthOf(leadingSpace(text[previous]));
            if (step > 0)
                ++steps[step];
        }
        previous = i;
    }
    const bool tabs = tabbed > blanked;
    int step = 4;
    int seen = 0;
    for (auto it = steps.cbegin(); it != steps.cend(); ++it) {
        if (it.value() > seen) {
            seen = it.value();
            step = it.key();
        }
    }
    const QString unit = tabs ? QStringLiteral("\t") : QString(step, QLatin1Char(' '));

    // The open blocks at the line, as Python keeps them, and the statement above it.
    QVector<Level> open{Level()};
    int above = -1;
    for (int i = 0; i < line; ++i) {
        if (!starts[i])
            continue;
        const QString space = leadingSpace(text[i]);
        const int w = widthOf(space);
        if (w > open.back().width)
            open.push_back({w, space});
        else
            while (open.size() > 1 && w < open.back().width)
                open.pop_back();
        above = i;
    }

    const QString body = text[line].mid(leadingSpace(text[line]).size());
    const QString own = leadingSpace(text[line]);
    const int ownWidth = widthOf(own);
    // A tab among blanks (or a blank among tabs) reads the same to the eye and not to Python.
    const bool mixed = tabs ? own.contains(QLatin1Char(' ')) : own.contains(QLatin1Char('\t'));
    QStringList out;
    const auto add = [&](const QString &space) {
        const QString l = space + body;
        if (l != text[line] && !out.contains(l))
            out << l;
    };
    QString evened = own;
    if (mixed) {
        if (tabs)
            evened.replace(QString(step, QLatin1Char(' ')), QStringLiteral("\t"));
        else
            evened.replace(QLatin1Char('\t'), unit);
    }

    if (above < 0)
        return out; // a line alone: nothing to measure its depth by
    const QString aboveSpace = leadingSpace(text[above]);
    const int aboveWidth = widthOf(aboveSpace);
    if (codeOf(text[above]).endsWith(QLatin1Char(':'))) {
        // The first line of a block: deeper than its header.
        if (mixed && widthOf(evened) > aboveWidth)
            add(evened);
        else if (ownWidth <= aboveWidth || mixed)
            add(aboveSpace + unit);
        return out;
    }
    bool known = false;
    for (const Level &l : open)
        known = known || l.width == ownWidth;
    if (mixed) {
        const int w = widthOf(evened);
        for (const Level &l : open)
            if (l.width == w)
                add(evened);
        add(aboveSpace);
        return out;
    }
    if (ownWidth > aboveWidth) {
        // Deeper than the line above, which opens no block.
        add(aboveSpace);
        return out;
    }
    if (!known) {
        // Between two depths: back to the line above, then the nearer open block.
        add(aboveSpace);
        for (int k = int(open.size()) - 1; k >= 0; --k)
            add(open[k].space);
    }
    return out;
}

bool bodyOnlyComments(const QStringList &text, int line)
{
    bool comment = false;
    for (int l = line - 1; l >= 0 && l < text.size(); --l) {
        const QString t = text[l].trimmed();
        if (t.isEmpty())
            continue;
        if (t.startsWith(QLatin1Char('#'))) {
            comment = true;
            continue;
        }
        // The header: the comments stand deeper than it.
        if (!comment || !t.endsWith(QLatin1Char(':')))
            return false;
        for (int c = l + 1; c < line; ++c)
            if (text[c].trimmed().startsWith(QLatin1Char('#')) && leadingSpace(text[c]).size() <= leadingSpace(text[l]).size())
                return false;
        return true;
    }
    return false;
}

} // namespace indentrepair

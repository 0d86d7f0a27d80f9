#pragma once

#include <QString>
#include <QStringList>

// Where a jump to a dead-code finding lands. vulture names the line of the finding, which does
// not always hold the name it quotes ("unreachable code after 'return'" names the line after the
// return, an unused decorated function the decorator's line), so the name is looked for in that
// line, then in the line before, then in the line after; never further, where the same name may
// belong to other code.
namespace deadcodejump {

struct Place {
    int line = -1;  // 0-based; -1: the finding's line is not in the text
    int start = 0;  // UTF-16 positions inside the line; start == end: the line's start, no name
    int end = 0;
};

// lines: the editor's lines (line ends removed or kept, either way). The first occurrence of the
// name in a line counts, case-sensitive, inside longer words too. An empty name is never found.
Place jumpPlace(const QStringList &lines, int line, const QString &name);

} // namespace deadcodejump

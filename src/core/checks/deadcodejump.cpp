/*
 * Turns a finding's line and quoted name into a place to select, trying at most three neighbouring
 * lines and falling back to the start of the finding's line.
 */
#include "deadcodejump.h"

namespace deadcodejump {

Place jumpPlace(const QStringList &lines, int line, const QString &name)
{
    if (line < 0 || line >= lines.size())
        return {};
    if (!name.isEmpty()) {
        for (const int candidate : {line, line - 1, line + 1}) {
            if (candidate < 0 || candidate >= lines.size())
                continue;
            const int at = lines.at(candidate).indexOf(name);
            if (at >= 0)
                return {candidate, at, at + int(name.size())};
        }
    }
    return {line, 0, 0};
}

} // namespace deadcodejump

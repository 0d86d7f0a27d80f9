/*
 * Recognises final releases by pattern and uses that to pick the list entry offered first.
 */
#include "versionchoice.h"

#include <QRegularExpression>

namespace versionchoice {

bool isFinalRelease(const QString &version)
{
    // The packaging version rule, with the pre-release and development parts left out.
    static const QRegularExpression finalRelease(
        QRegularExpression::anchoredPattern(QStringLiteral(
            "\\s*v?(?:[0-9]+!)?[0-9]+(?:\\.[0-9]+)*"
            "(?:-[0-9]+|[-_.]?(?:post|rev|r)[-_.]?[0-9]*)?"
            "(?:\\+[a-z0-9]+(?:[-_.][a-z0-9]+)*)?\\s*")),
        QRegularExpression::CaseInsensitiveOption);
    // The whole text must match: 2.0rc1 fails on its leftover rc1, while 1.0.post1 and 1!2.0 pass.
    return finalRelease.match(version).hasMatch();
}

int preselected(const QStringList &versions, const QString &current)
{
    if (versions.isEmpty())
        return -1;
    if (!current.isEmpty()) {
        const int listed = versions.indexOf(current);
        if (listed >= 0)
            return listed;
    }
    // The list runs newest first, so the first match is the newest: 2.0rc1, 1.9, 1.8 gives index
    // 1.
    for (int i = 0; i < versions.size(); ++i)
        if (isFinalRelease(versions.at(i)))
            return i;
    return 0;
}

} // namespace versionchoice

/*
 * Remembers the last refusal shown and lets through only a text that differs.
 */
#include "refusalnotice.h"

namespace examlist {

bool RefusalNotice::shouldTell(const QString &text)
{
    if (!m_last.isNull() && text == m_last)
        return false;
    m_last = text.isNull() ? QStringLiteral("") : text;
    return true;
}

} // namespace examlist

#pragma once

#include <QString>

namespace examlist {

// Which refusals of the exam list the learner is told of: a text once, and again only when the
// service says something else or after a list has been taken. A refresh every 180 s must not
// show the same box every time.
class RefusalNotice
{
public:
    // True when this text is to be shown now; it then counts as shown.
    bool shouldTell(const QString &text);
    // The text was shown by another road (the learner's own click).
    void told(const QString &text) { m_last = text; }
    // A list came: the next refusal is news again.
    void listTaken() { m_last.clear(); }

private:
    QString m_last;
};

} // namespace examlist

/*
 * Builds a tree of messages from a dialog script, where the leading dots of a line give its depth
 * and the follow-ups in messageLinks belong to the options by position. Parents own their
 * follow-ups, while prevMessage has to be locked before use. LoadMessage takes the script from
 * LoadDialog, or writes a one-line script for emoji text, and hands it to buildMessageTree.
 */
#include "Messages.h"

#include "chatreport.h"
#include "pystr.h"
#include "replace_emoji.h"

namespace chat {

Message::Message(const QString &otherMessage_, const QStringList &userOptions_,
                 std::optional<QVector<Link>> messageLinks_)
    : otherMessage(otherMessage_), userOptions(userOptions_), messageLinks(std::move(messageLinks_))
{
}

namespace {
// Lines split at CR LF, LF and a lone CR.
QStringList scriptLines(const QString &script)
{
    QStringList lines;
    QString current;
    for (int i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(current);
            current.clear();
            // CR LF counts as one break, which keeps the line numbers in the reports right.
            if (c == QLatin1Char('\r') && i + 1 < script.size() && script.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            current.append(c);
        }
    }
    lines.append(current);
    return lines;
}

void attach(const Message::Link &parent, const Message::Link &child)
{
    // The link back does not own the parent; otherwise parent and child would keep each other
    // alive.
    child->prevMessage = parent;
    if (!parent->messageLinks)
        parent->messageLinks = QVector<Message::Link>{child};
    else
        parent->messageLinks->append(child);
}

// A closed block of follow-ups gets a null link for each option left without one.
void fillUp(const Message::Link &m)
{
    // With three options and one follow-up, two null links are added, so code walking the tree has
    // to expect null. A block still open when the script ends is not filled, and its messageLinks
    // may be unset or shorter than userOptions.
    if (!m->messageLinks)
        m->messageLinks = QVector<Message::Link>();
    while (m->messageLinks->size() < m->userOptions.size())
        m->messageLinks->append(nullptr);
}
} // namespace

Message::Link buildMessageTree(const QString &script)
{
    // The root is a placeholder at depth 0, so that a first line with one dot becomes its child.
    const auto root = std::make_shared<Message>(QString(), QStringList());
    Message::Link last = root;
    int prevDepth = 0;
    int lineNo = 0;
    for (const QString &raw : scriptLines(script)) {
        ++lineNo;
        const QString line = pystr::strip(raw);
        if (line.isEmpty())
            continue;
        const QStringList pieces = line.split(QLatin1Char(';'));
        if (pieces.size() < 2) {
            report(QStringLiteral("Error: dialog line %1 has no ';'").arg(lineNo));
            continue;
        }
        const QString messagePart = pystr::strip(pieces.at(0));
        const int depth = getNumLeading(messagePart, QLatin1Char('.'));
        // A line such as ".Bye;" still gets one option, an empty one, because split returns at
        // least one piece.
        QStringList options = pieces.at(1).split(QLatin1Char('|'));
        for (QString &o : options)
            o = pystr::strip(o);
        const auto node = std::make_shared<Message>(messagePart.mid(depth), options);

        Message::Link parent;
        if (depth == prevDepth) {
            parent = last->prevMessage.lock();
        } else if (depth > prevDepth) {
            parent = last;
        } else {
            // Going up closes one block per level: a line three levels up from a depth-4 line
            // answers the next option of its own depth's parent.
            Message::Link p = last->prevMessage.lock();
            // Steps are counted in dots, so this relies on the depth having grown by one level at
            // a time. From depth 4 to depth 2, two blocks are closed and the parent found is at
            // depth 1.
            for (int step = 0; step < prevDepth - depth && p; ++step) {
                fillUp(p);
                p = p->prevMessage.lock();
            }
            parent = p;
        }
        // Reached by a line without dots, for instance. last and prevDepth stay unchanged, so the
        // next line is placed relative to the last attached one.
        if (!parent) {
            report(QStringLiteral("Error: dialog line %1 lies above the top level").arg(lineNo));
            continue;
        }
        attach(parent, node);
        last = node;
        prevDepth = depth;
    }
    if (!root->messageLinks || root->messageLinks->isEmpty())
        return nullptr;
    // The root is released on return, so prevMessage of the returned message locks to null. That
    // marks the top of the tree.
    return root->messageLinks->first();
}

Message::Link LoadMessage(const QString &word)
{
    std::optional<QString> script;
    // The made-up script has one dot and an empty option part, so it yields a single message
    // without follow-ups. Shorter input goes to LoadDialog even if it is all emojis.
    if (pystr::length(word) > 2 && areAllEmojis(word))
        script = QLatin1Char('.') + emoticonsToEmoji(word) + QLatin1Char(';');
    else
        script = LoadDialog(word);
    if (!script)
        return nullptr;
    return buildMessageTree(*script);
}

} // namespace chat

#pragma once

#include <QString>
#include <QVector>

#include <optional>

namespace chat {

struct EmoticonRow
{
    QString emoticon;
    QString emoji;
    QString name;
};

// The 146 emoticon rows in their fixed order (the order decides every replacement).
const QVector<EmoticonRow> &translation_emoticons();
// Face emoji → name (82 rows).
const QVector<QPair<QString, QString>> &onlyIcon();

// Every emoticon that stands as a word of its own (white space or the text's ends on both
// sides) replaced by its emoji; emoticon-like text inside a word ("print(8)", "a[1:/2]") and
// emoji characters stay as they are.
QString replaceToEmoji(const QString &text);
// Every emoticon replaced by its emoji, row by row, plain substring search: for a text that
// areAllEmojis accepts (made of emoticons only), where nothing else can be broken.
QString emoticonsToEmoji(const QString &text);
// Name of the emoticon or emoji the text is (blanks removed first), or nothing.
std::optional<QString> getEmojiText(const QString &textOrIcon);
// True when the text, blanks removed, is made of emoticons only (the empty text included).
bool areAllEmojis(const QString &text);

} // namespace chat

#pragma once

#include <QString>
#include <QStringList>

// Whether a message may be about something other than Python. Many everyday subjects share one
// word with a Python topic ("market listesi", "su döngüsü", "sınıf arkadaşım", "fizik dersinde hata
// payı"); that word alone must not pull them into the topic. A message is taken for Python as soon
// as it carries a Python marker: a code token or operator, a keyword, a built-in or method name, an
// error name, "python" itself, or a programming verb. Without one, and with at most one everyday
// word shared with a topic, the chat's rows for other subjects may take it before any dialog.
namespace chat {

class OutsideSubject
{
public:
    // Lower-cased the Turkish way, Turkish letters folded to ASCII (ç→c, ı→i, ş→s ...), split into
    // words of letters, digits and '_': learners type with and without Turkish letters.
    static QStringList foldedWords(const QString &message);
    // A code token, operator, keyword, built-in, error name, "python" or a programming verb.
    static bool hasPythonMarker(const QString &message);
    // The everyday words the message shares with Python topics ("liste", "döngü", "hata" ...).
    static int sharedWordCount(const QString &message);
    // No Python marker and at most one shared word.
    static bool mayBeOutside(const QString &message);
};

} // namespace chat

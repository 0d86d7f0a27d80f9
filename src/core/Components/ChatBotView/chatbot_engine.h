#pragma once

#include "buttonmap.h"
#include "pyregex.h"
#include "sqlitedb.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class QRandomGenerator;

// The pattern/answer engine: the fallback answerer when no dialog fits a message.
// GUI thread only; the tables are filled once at start-up and then only read.
namespace chat {

struct PairEntry
{
    QString pattern;     // a Questions.Question value, unchanged
    QStringList answers; // in the order their rows came; repeats kept
};

extern QVector<PairEntry> pairs;
extern QHash<QString, QString> reflections;
extern const QString generalAnswer; // "Ne dediğinizi anlayamadım."

// Fills pairs and reflections from the chat database; prints "Error: {0}" on failure. A pattern
// that does not compile is reported once here and never tried.
void LoadChatbotPairs_Reflection();
void LoadPairs(SqliteDb &c);
void LoadReflections(SqliteDb &c);
// Index of the first entry of pairs whose pattern text contains sentence, or -1.
int Search(const QString &sentence);

// The compiled form of a pattern, case-insensitive as Python's re.IGNORECASE, never machine code
// (pyre::Pattern); compiled once per process and reported once ("Error: …") when it does not
// compile, then null.
const pyre::Pattern *compiledPattern(const QString &pattern);
// Checks a pattern as compiledPattern does (and reports it once the same way), leaving its
// compiling to its first use.
void checkPattern(const QString &pattern);

// True when the first pattern that matches the message begins with "(?#before dialogs)": a
// question on one detail, or another subject, that a dialog would only answer through a shared
// word ("liste" of groceries, "döngü" of water) gets that pattern's answer instead.
bool answeredBeforeDialogs(const QString &message);

// Index in pairs of the row for another subject that keeps the message from the dialogs: the first
// row whose pattern holds "(?#outside)" and matches, when the message has no Python marker and at
// most one word shared with a topic (OutsideSubject); -1 otherwise. The row also answers before
// the Python rows (with that one shared word, before every row).
int outsideSubjectRow(const QString &message);

class Chat
{
public:
    // random: where answers are drawn from; the global generator when null.
    explicit Chat(const QVector<PairEntry> &pairs, QRandomGenerator *random = nullptr);

    // The answer of the first pattern that matches the beginning of str, or nothing.
    std::optional<QString> respond(const QString &str);
    // Index of the first pattern that matches the beginning of str, or -1. Without outsideRows
    // the rows for other subjects ("(?#outside)") are passed over.
    int firstMatch(const QString &str, bool outsideRows = true) const;
    // The answer of pattern i when it matches the beginning of str, or nothing.
    std::optional<QString> respondWith(int i, const QString &str);
    // Default lower-casing, split at white space, each word through dict, joined by blanks.
    static QString translate(const QString &str, const QHash<QString, QString> &dict);

    // The compiled pattern i, null for one that does not compile; compiled when first tried.
    const pyre::Pattern *key(int i) const;
    int size() const { return int(values.size()); }

    QVector<QStringList> values;

private:
    QStringList m_patterns;
    mutable QVector<const pyre::Pattern *> m_keys;
    mutable QVector<bool> m_made;
    QRandomGenerator *m_random;
};

class ChatbotEngine
{
public:
    explicit ChatbotEngine(const QString &pUserMessage) : user_message(pUserMessage) {}
    // Always a text: the explanation of an error message typed in (TypedError), an answer, an
    // answer through the message's emoticon name, the way to ask ("unknownMessage") for words no
    // row answers, or generalAnswer.
    QString robotBalloonMessage(QRandomGenerator *random = nullptr) const;
    // This engine offers no buttons.
    std::optional<ButtonMap> robotButtonOptions() const { return std::nullopt; }

    QString user_message;
};

} // namespace chat

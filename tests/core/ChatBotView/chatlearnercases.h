#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Messages written apart from the chat data, as learners type them: each Python or program
// question with the words that name the asked detail, and everyday subjects outside Python that
// must get a polite way back to Python. Three sets written apart from each other and from the
// data (of the second a fifth, of the third a half is held back and measured on its own), and a
// fourth written with the data for the kinds the others lack. Shared by tst_ChatTopics and bench_HelpShares; the
// chat data must be loaded first.
namespace chatlearnercases {

// expected: alternatives separated by '|'; the answer names the asked detail when it holds one of
// them (case-insensitive), an alternative of words joined by '&' when it holds all of them. Null
// for a subject outside Python; kAskAgain for letters that say nothing (no row knows them, and
// no word of another subject is in them), which get the way to ask.
struct Case
{
    const char *message;
    const char *expected;
};

extern const char *const kAskAgain;

extern const Case kSecondCases[];
extern const int kSecondCount;
extern const Case kThirdCases[];
extern const int kThirdCount;
extern const Case kFourthCases[];
extern const int kFourthCount;
extern const Case kFifthCases[];
extern const int kFifthCount;

enum class Set {
    First,          // the first set
    Second,         // the whole second set
    SecondMended,   // the second set without its held-back fifth: the part the data was mended on
    SecondHeldBack, // every fifth message of the second set, measured only when the data was done
    Third,          // the third set, whole
    ThirdDevelopment, // its messages of even text hash: the part the data may be mended on
    ThirdHeldBack,  // its messages of odd text hash: totals only, never their answers
    Fourth,         // the kinds the others lack (typed errors, everyday words in Python questions)
    Fifth,          // Python questions of many subjects and other subjects, written before the rules were read
};

struct Tally
{
    int onTopic = 0;         // questions on Python or the program
    int named = 0;           // ... whose answer names the asked detail
    int steeredOnTopic = 0;  // ... sent back to Python as if they were off topic
    int outside = 0;         // everyday subjects outside Python
    int steered = 0;         // ... brought back to Python politely
    int unclear = 0;         // letters that say nothing
    int askedAgain = 0;      // ... answered with the way to ask
    QStringList misses;      // "'message' → answer"
    QStringList sentAway;    // the questions steered back, by their text
    QStringList notSteered;  // the other subjects not brought back, by their text
};

// True for the chat's polite answer that brings the learner back to Python.
bool isSteerBack(const QString &answer);
// True for the shipped way to ask ("unknownMessage"): what a message no row knows gets.
bool isAskAgain(const QString &answer);

// FNV-1a of the message's UTF-8 bytes: the third set's fixed split (even = development).
quint32 textHash(const char *message);

// The misses (and the texts of sentAway and notSteered) of a held-back part are left out: only
// its totals may be seen.
Tally answerAll(Set set = Set::First);

// The given cases, answered as the chat panel answers a typed message.
Tally answerCases(const QVector<const Case *> &cases);

} // namespace chatlearnercases

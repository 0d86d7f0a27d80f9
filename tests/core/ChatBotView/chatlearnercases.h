#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Messages written apart from the chat data, as learners type them: each Python or program
// question with the words that name the asked detail, and everyday subjects outside Python that
// must get a polite way back to Python. Two sets written apart from each other; of the second, a
// fifth is held back and measured on its own. Shared by tst_ChatTopics and bench_HelpShares; the
// chat data must be loaded first.
namespace chatlearnercases {

// expected: alternatives separated by '|'; the answer names the asked detail when it holds one of
// them (case-insensitive), an alternative of words joined by '&' when it holds all of them. Null
// for a subject outside Python.
struct Case
{
    const char *message;
    const char *expected;
};

extern const Case kSecondCases[];
extern const int kSecondCount;
extern const Case kThirdCases[];
extern const int kThirdCount;

enum class Set {
    First,          // the first set
    Second,         // the whole second set
    SecondMended,   // the second set without its held-back fifth: the part the data was mended on
    SecondHeldBack, // every fifth message of the second set, measured only when the data was done
    Third,          // the third set, whole
    ThirdDevelopment, // its messages of even text hash: the part the data may be mended on
    ThirdHeldBack,  // its messages of odd text hash: totals only, never their answers
};

struct Tally
{
    int onTopic = 0;         // questions on Python or the program
    int named = 0;           // ... whose answer names the asked detail
    int steeredOnTopic = 0;  // ... sent back to Python as if they were off topic
    int outside = 0;         // everyday subjects outside Python
    int steered = 0;         // ... brought back to Python politely
    QStringList misses;      // "'message' → answer"
};

// True for the chat's polite answer that brings the learner back to Python.
bool isSteerBack(const QString &answer);

// FNV-1a of the message's UTF-8 bytes: the third set's fixed split (even = development).
quint32 textHash(const char *message);

// The misses of the held-back half are left out: only its totals may be seen.
Tally answerAll(Set set = Set::First);

// The given cases, answered as the chat panel answers a typed message.
Tally answerCases(const QVector<const Case *> &cases);

} // namespace chatlearnercases

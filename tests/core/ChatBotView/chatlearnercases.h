#pragma once

#include <QString>
#include <QStringList>

// Messages written apart from the chat data, as learners type them: each Python or program
// question with the words that name the asked detail, and everyday subjects outside Python that
// must get a polite way back to Python. Shared by tst_ChatTopics and bench_HelpShares; the chat
// data must be loaded first.
namespace chatlearnercases {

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

Tally answerAll();

} // namespace chatlearnercases

#pragma once

#include <QString>
#include <QStringList>

// Messages as learners type them (without Turkish letters, short forms, typos, other subjects),
// each with words its answer must contain, answered as the chat panel answers a typed message.
// Shared by tst_ChatTopics and bench_HelpShares; the chat data must be loaded first.
namespace chattopiccases {

struct Tally
{
    int total = 0;
    QStringList misses; // "'message' → answer"
};

Tally answerAll();

} // namespace chattopiccases

#pragma once

#include "chatlearnercases.h"

// Messages grouped by kind: questions on the built-ins, the methods of the basic types, keywords,
// modules and error classes, and everyday subjects outside Python. A third of the kinds is held
// back whole: their messages were written before the data for them, and only the totals of the
// held-back kinds are ever printed (never a kind's figure or a miss).
namespace chatkindcases {

enum class Part {
    Development, // the kinds the data may be mended on; their misses may be read
    HeldBack,    // whole kinds held back; totals only
};

// Answered as the chat panel answers a typed message; the held-back part comes without misses.
chatlearnercases::Tally answerAll(Part part);

} // namespace chatkindcases

#pragma once

#include <functional>

// The partner of a brace, searched as the editor library searches it (a brace of the same style,
// or any brace in text not yet styled, nesting counted) but only within a range of the text: a
// brace typed at the top of a large file no longer walks to its end for a partner that does not
// exist yet.
namespace bracematch {

constexpr int kNone = -1;    // the search reached the text's edge: the brace has no partner
constexpr int kBeyond = -2;  // the search reached the range's edge first: not known

// The partner of the brace at `pos` of a text of `length` bytes, searched within [from, to)
// (0 <= from, to <= length), whose bytes `range` holds (range[0] is byte `from`; `pos` lies
// inside); `endStyled` is where the styled text ends, `styleAt` a byte's style. kNone also when
// the byte at `pos` is no brace.
int partner(const char *range, int from, int to, int length, int pos, int endStyled,
            const std::function<int(int)> &styleAt);

} // namespace bracematch

#pragma once

#include <QString>

namespace textdist {

// The edit distance of two words with adjacent transpositions (optimal string alignment): how
// many letters put in, taken out, replaced or swapped with the next make one the other. Compared
// as written (UTF-16 units); callers fold case first where case does not count.
int editDistance(const QString &a, const QString &b);

} // namespace textdist

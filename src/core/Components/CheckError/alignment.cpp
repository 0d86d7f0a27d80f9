/*
 * Lines up two token lists column by column and rates how alike they are. Both aligners fill a
 * score table from the first tokens to the last, then walk back from an end cell, appending one
 * column per step, so their lists come out reversed. finalize turns them round and works out
 * identity and score from the columns themselves. Nothing is kept between calls.
 */
#include "alignment.h"

#include <algorithm>

namespace alignment {

// Neither size may be negative: the cast to size_t would turn it into a huge count.
std::vector<std::vector<int>> zeros(int rows, int columns)
{
    return std::vector<std::vector<int>>(std::size_t(rows), std::vector<int>(std::size_t(columns), 0));
}

// Equality is tested first, so two gap markers would count as a match, not as a gap.
int match_score(const QString &alpha, const QString &beta)
{
    if (alpha == beta)
        return match_award;
    if (alpha == gap() || beta == gap())
        return gap_penalty;
    return mismatch_penalty;
}

// Both lists must be equally long, since align1's size bounds the index into both. Columns a/a and
// b/gap give score 20 - 5 = 15 and identity 1/2.
Alignment finalize(QStringList align1, QStringList align2)
{
    std::reverse(align1.begin(), align1.end());
    std::reverse(align2.begin(), align2.end());
    int same = 0;
    int score = 0;
    for (int k = 0; k < align1.size(); ++k) {
        if (align1[k] == align2[k]) {
            ++same;
            score += match_score(align1[k], align2[k]);
        } else if (align1[k] != gap() && align2[k] != gap()) {
            score += match_score(align1[k], align2[k]);
        } else {
            score += gap_penalty;
        }
    }
    Alignment result;
    // An alignment without columns has nothing in common.
    result.identity = align1.isEmpty() ? 0.0 : double(same) / double(align1.size());
    result.score = score;
    result.align1 = std::move(align1);
    result.align2 = std::move(align2);
    return result;
}

Alignment needle(const QStringList &seq1, const QStringList &seq2)
{
    const int m = seq1.size();
    const int n = seq2.size();
    auto score = zeros(m + 1, n + 1);
    // The borders pair a prefix with nothing, one gap per token; the walk back relies on them too.
    for (int i = 0; i <= m; ++i)
        score[std::size_t(i)][0] = gap_penalty * i;
    for (int j = 0; j <= n; ++j)
        score[0][std::size_t(j)] = gap_penalty * j;
    for (int i = 1; i <= m; ++i) {
        for (int j = 1; j <= n; ++j) {
            const int match = score[std::size_t(i - 1)][std::size_t(j - 1)] + match_score(seq1[i - 1], seq2[j - 1]);
            const int del = score[std::size_t(i - 1)][std::size_t(j)] + gap_penalty;
            const int ins = score[std::size_t(i)][std::size_t(j - 1)] + gap_penalty;
            score[std::size_t(i)][std::size_t(j)] = std::max({match, del, ins});
        }
    }

    QStringList align1, align2;
    int i = m;
    int j = n;
    while (i > 0 && j > 0) {
        const int current = score[std::size_t(i)][std::size_t(j)];
        const int diagonal = score[std::size_t(i - 1)][std::size_t(j - 1)];
        // `up` has one token of seq2 fewer, `left` one of seq1 fewer.
        const int up = score[std::size_t(i)][std::size_t(j - 1)];
        const int left = score[std::size_t(i - 1)][std::size_t(j)];
        // Each inner cell was made from one of these three sums, so one branch always fits and the
        // loop ends. On a tie the diagonal wins, then the gap in align2.
        if (current == diagonal + match_score(seq1[i - 1], seq2[j - 1])) {
            align1 << seq1[i - 1];
            align2 << seq2[j - 1];
            --i;
            --j;
        } else if (current == left + gap_penalty) {
            align1 << seq1[i - 1];
            align2 << gap();
            --i;
        } else if (current == up + gap_penalty) {
            align1 << gap();
            align2 << seq2[j - 1];
            --j;
        }
    }
    // At most one list still has tokens here; they all stand against gaps.
    while (i > 0) {
        align1 << seq1[i - 1];
        align2 << gap();
        --i;
    }
    while (j > 0) {
        align1 << gap();
        align2 << seq2[j - 1];
        --j;
    }
    return finalize(align1, align2);
}

// Unlike needle, unmatched ends cost nothing: x a against a gives the single column a/a, score 20,
// identity 1.0.
Alignment water(const QStringList &seq1, const QStringList &seq2)
{
    const int m = seq1.size();
    const int n = seq2.size();
    auto score = zeros(m + 1, n + 1);
    auto pointer = zeros(m + 1, n + 1);
    int maxScore = 0;
    int maxI = 0;
    int maxJ = 0;
    for (int i = 1; i <= m; ++i) {
        for (int j = 1; j <= n; ++j) {
            const int diagonal = score[std::size_t(i - 1)][std::size_t(j - 1)] + match_score(seq1[i - 1], seq2[j - 1]);
            const int up = score[std::size_t(i)][std::size_t(j - 1)] + gap_penalty;
            const int left = score[std::size_t(i - 1)][std::size_t(j)] + gap_penalty;
            const int cell = std::max({0, left, up, diagonal});
            score[std::size_t(i)][std::size_t(j)] = cell;
            // Later tests overwrite earlier ones, so a tie goes to the diagonal, then up. 0 stays
            // only when every move falls below zero.
            int p = 0;
            if (cell == left)
                p = 1;
            if (cell == up)
                p = 2;
            if (cell == diagonal)
                p = 3;
            pointer[std::size_t(i)][std::size_t(j)] = p;
            // With >=, the last of several equal best cells is the end point.
            if (cell >= maxScore) {
                maxI = i;
                maxJ = j;
                maxScore = cell;
            }
        }
    }

    QStringList align1, align2;
    int i = maxI;
    int j = maxJ;
    // Row 0 and column 0 keep pointer 0, which stops the walk before an index goes negative.
    while (pointer[std::size_t(i)][std::size_t(j)] != 0) {
        const int p = pointer[std::size_t(i)][std::size_t(j)];
        if (p == 3) {
            align1 << seq1[i - 1];
            align2 << seq2[j - 1];
            --i;
            --j;
        } else if (p == 2) {
            align1 << gap();
            align2 << seq2[j - 1];
            --j;
        } else {
            align1 << seq1[i - 1];
            align2 << gap();
            --i;
        }
    }
    return finalize(align1, align2);
}

} // namespace alignment

#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Alignment of two token lists: global (Needleman-Wunsch) and local (Smith-Waterman), with a
// linear gap cost.
namespace alignment {

constexpr int match_award = 20;
constexpr int mismatch_penalty = -5;
constexpr int gap_penalty = -5;

// The gap marker of the aligned lists. No token of a line can be this text (a token never holds
// a line feed), so a real "-" of the code stays an ordinary token.
inline QString gap() { return QStringLiteral("\n-"); }

struct Alignment
{
    double identity = 0.0; // equal columns / columns
    int score = 0;         // summed column by column
    QStringList align1;
    QStringList align2;
};

std::vector<std::vector<int>> zeros(int rows, int columns);
int match_score(const QString &alpha, const QString &beta);
// align1 and align2 in back-to-front order, as a traceback builds them.
Alignment finalize(QStringList align1, QStringList align2);
// Two empty lists, or a local alignment with no columns, give identity 0.0 and score 0.
Alignment needle(const QStringList &seq1, const QStringList &seq2);
Alignment water(const QStringList &seq1, const QStringList &seq2);

} // namespace alignment

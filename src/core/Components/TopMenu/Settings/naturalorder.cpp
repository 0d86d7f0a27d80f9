/*
 * Cuts each version into runs, brings the digit runs to one form and compares two versions run by
 * run. The sort rests on that comparison, which cuts both texts anew each time and keeps no state.
 */
#include "naturalorder.h"

#include <QVector>

#include <algorithm>

namespace naturalorder {

namespace {

struct Run {
    bool digits = false;
    QVector<uint> text; // code points; for a digit run, the digit values without leading zeros
};

bool isDigit(uint c)
{
    return QChar::category(c) == QChar::Number_DecimalDigit;
}

QVector<Run> runs(const QString &version)
{
    const QVector<uint> cps = version.toUcs4();
    QVector<Run> out;
    // Gives out.last() something to read and lines the kinds up by place: "1.0" becomes "", 1,
    // ".", 0.
    out.append(Run{}); // the leading text run, possibly empty
    for (const uint c : cps) {
        const bool digit = isDigit(c);
        if (digit != out.last().digits)
            out.append(Run{digit, {}});
        out.last().text.append(digit ? static_cast<uint>(QChar::digitValue(c)) : c);
    }
    for (Run &r : out) {
        if (!r.digits)
            continue;
        // Stops before the last digit, so "000" keeps one 0 and equals "0", while "007" becomes 7.
        int zeros = 0;
        while (zeros < r.text.size() - 1 && r.text[zeros] == 0)
            ++zeros;
        r.text.remove(0, zeros);
    }
    return out;
}

// Without leading zeros the longer digit run is the greater, so 10 beats 9 with no conversion that
// could overflow.
int compareRuns(const Run &a, const Run &b)
{
    // Runs at the same place are of the same kind, since both lists alternate from a text run.
    if (a.digits && a.text.size() != b.text.size())
        return a.text.size() < b.text.size() ? -1 : 1;
    const int n = std::min(a.text.size(), b.text.size());
    for (int i = 0; i < n; ++i) {
        if (a.text[i] != b.text[i])
            return a.text[i] < b.text[i] ? -1 : 1;
    }
    if (a.text.size() != b.text.size())
        return a.text.size() < b.text.size() ? -1 : 1;
    return 0;
}

} // namespace

int compare(const QString &a, const QString &b)
{
    const QVector<Run> ra = runs(a);
    const QVector<Run> rb = runs(b);
    const int n = std::min(ra.size(), rb.size());
    for (int i = 0; i < n; ++i) {
        if (const int d = compareRuns(ra[i], rb[i]))
            return d;
    }
    // The shared runs are equal here: "1.0" has 4 runs and precedes "1.0.1" with 6.
    if (ra.size() != rb.size())
        return ra.size() < rb.size() ? -1 : 1;
    return 0;
}

QStringList newestFirst(const QStringList &versions)
{
    QStringList sorted = versions;
    // From 1.0, 1.00, 2.0 the sort and the reversal make 2.0, 1.00, 1.0.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString &a, const QString &b) { return compare(a, b) < 0; });
    std::reverse(sorted.begin(), sorted.end());
    return sorted;
}

} // namespace naturalorder

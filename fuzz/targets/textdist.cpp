// The text distance of the fix suggestions: two texts, every shipped measure, and the indexed
// form of Ratcliff-Obershelp checked against the plain one and the reference recursion.
#include "fuzztarget.h"

#include <cmath>

#include "textdist.h"

TALVO_FUZZ_TARGET(textdist)
{
    const QList<QByteArray> parts = fuzz::split(fuzz::bytes(data, size), 2);
    const textdist::Text a = textdist::toText(fuzz::text(parts.at(0)));
    const textdist::Text b = textdist::toText(fuzz::text(parts.at(1)));
    const auto inUnit = [](double v) { return std::isfinite(v) && v >= -1e-9 && v <= 1 + 1e-9; };

    const double ro = textdist::ratcliff_obershelp.distance(a, b);
    FUZZ_CHECK(inUnit(ro));
    const textdist::RatcliffObershelp::Target target(b);
    FUZZ_CHECK(textdist::ratcliff_obershelp.distance(a, target) == ro);
    if (a.size() + b.size() < 600)
        FUZZ_CHECK(textdist::ratcliff_obershelp._find({a, b}) == textdist::reference::find({a, b}));
    FUZZ_CHECK(inUnit(textdist::strcmp95.distance(a, b)));
    FUZZ_CHECK(inUnit(textdist::jaccard.distance(a, b)));
    FUZZ_CHECK(std::isfinite(textdist::sqrt_ncd.distance(a, b)));
}

// The rebuilt line of a fix suggestion without the dataset search: a learner's faulty line and a
// nearest example, tokenised, masked, aligned, merged and joined as the suggestion joins them.
#include "fuzztarget.h"

#include "alignment.h"
#include "checkError.h"
#include "pytokenize.h"

TALVO_FUZZ_TARGET(alignment)
{
    static const checkError engine(fuzz::home());
    const QList<QByteArray> parts = fuzz::split(fuzz::bytes(data, size), 2);
    const QString faulty = fuzz::text(parts.at(0));
    const QString example = fuzz::text(parts.at(1));
    QStringList faultyTokens;
    QStringList exampleTokens;
    try {
        faultyTokens = engine.is_user_string(checkError::token(faulty));
        exampleTokens = checkError::token(example);
    } catch (const pytokenize::TokenError &) {
        return;
    }
    for (const alignment::Alignment &a :
         {alignment::needle(faultyTokens, exampleTokens), alignment::water(faultyTokens, exampleTokens)}) {
        FUZZ_CHECK(a.align1.size() == a.align2.size());
        FUZZ_CHECK(a.identity >= 0 && a.identity <= 1);
        const QStringList merged = engine.is_user_defined(a.align2, a.align1);
        const QString joined = checkError::strTrueData(merged);
        checkError::fixedLine(faulty, joined);
    }
}

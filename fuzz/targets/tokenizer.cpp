// The tokenizer of the fix suggestions: a source text (a learner's line or file) cut into tokens.
#include "fuzztarget.h"

#include "checkError.h"
#include "pytokenize.h"

TALVO_FUZZ_TARGET(tokenizer)
{
    const QString source = fuzz::text(fuzz::bytes(data, size));
    try {
        const QStringList tokens = pytokenize::tokenTexts(source);
        for (const QString &t : tokens)
            FUZZ_CHECK(!t.isEmpty());
    } catch (const pytokenize::TokenError &) {
    }
    try {
        checkError::token(source);
    } catch (const pytokenize::TokenError &) {
    }
    checkError::checkBalance(source);
}

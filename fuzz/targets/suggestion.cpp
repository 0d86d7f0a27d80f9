// The fix suggestion for a faulty line of a learner's text, over the shipped code dataset: what
// the chat panel asks for each error it walks through, and whether each candidate keeps the
// learner's meaning.
#include "fuzztarget.h"

#include "checkError.h"
#include "fixcheck.h"
#include "pytokenize.h"

TALVO_FUZZ_TARGET(suggestion)
{
    static const checkError engine(fuzz::home());
    if (size < 1)
        return;
    const int line = int(int8_t(data[0]));
    const QStringList text = fuzz::text(fuzz::bytes(data + 1, size - 1)).split(QLatin1Char('\n'));
    try {
        const FixSuggestion s = engine.run(text, line);
        FUZZ_CHECK(s.examples.size() <= 5);
        const int at = line < 0 ? line + int(text.size()) : line;
        for (const QString &c : s.candidates)
            (void)fixcheck::meaningChange(text, at, checkError::fixedLine(text.value(at), c));
    } catch (const std::out_of_range &) {
        FUZZ_CHECK(line >= text.size() || line < -text.size());
    } catch (const pytokenize::TokenError &) {
    } catch (const checkError::Failure &) {
        FUZZ_CHECK(!"the shipped dataset could not be read");
    }
}

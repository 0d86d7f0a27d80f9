// The Python-style regular expressions of the chat data: a pattern translated and compiled, then
// matched against a text as the chat engine matches a learner's message.
#include "fuzztarget.h"

#include "pyregex.h"

TALVO_FUZZ_TARGET(pyregex)
{
    if (size < 1)
        return;
    const bool ignoreCase = data[0] & 1;
    const QList<QByteArray> parts = fuzz::split(fuzz::bytes(data + 1, size - 1), 2);
    const QString pattern = fuzz::text(parts.at(0));
    const QString subject = fuzz::text(parts.at(1));
    const pyre::Translation t = pyre::translate(pattern, ignoreCase);
    FUZZ_CHECK(t.ok || !t.error.isEmpty());
    QString error;
    const QRegularExpression re = pyre::compile(pattern, ignoreCase, &error);
    if (!re.isValid()) {
        FUZZ_CHECK(!error.isEmpty());
        return;
    }
    FUZZ_CHECK(t.ok);
    const QRegularExpressionMatch m = pyre::match(re, subject);
    if (m.hasMatch())
        FUZZ_CHECK(m.capturedStart(0) == 0);
}

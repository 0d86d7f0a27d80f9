// The token file Config/token: reading it, the token it holds, and the texts of its rewrites.
#include "fuzztarget.h"

#include "tokenfile.h"

TALVO_FUZZ_TARGET(tokenfile)
{
    static const QString file = fuzz::home() + QStringLiteral("/Config/token");
    fuzz::writeFile(file, fuzz::bytes(data, size));
    const tokenfile::Contents contents = tokenfile::read(file);
    FUZZ_CHECK(contents.exists);
    if (!contents.readable)
        return;
    const std::optional<QString> token = tokenfile::tokenOf(contents.lines);

    // The sign-in's rewrite holds the new token and keeps the other lines.
    const QByteArray stored = tokenfile::withToken(contents.lines, QStringLiteral("abc.DEF-123"));
    const QVector<tokenfile::Line> storedLines = tokenfile::splitLines(fuzz::text(stored));
    FUZZ_CHECK(tokenfile::tokenOf(storedLines) == QStringLiteral("abc.DEF-123"));
    int others = 0;
    for (const tokenfile::Line &l : contents.lines)
        others += tokenfile::isTokenLine(l) ? 0 : 1;
    int othersAfter = 0;
    for (const tokenfile::Line &l : storedLines)
        othersAfter += tokenfile::isTokenLine(l) ? 0 : 1;
    FUZZ_CHECK(others == othersAfter);

    // A refused token is blanked everywhere.
    const QByteArray blanked = tokenfile::blanked(contents.lines);
    const std::optional<QString> after = tokenfile::tokenOf(tokenfile::splitLines(fuzz::text(blanked)));
    FUZZ_CHECK(after.has_value() == token.has_value());
    if (after)
        FUZZ_CHECK(after->isEmpty());
}

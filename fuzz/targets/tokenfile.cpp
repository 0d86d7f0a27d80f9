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

    // The sign-in's rewrite, read back as the silent sign-in reads it, holds the new token.
    static const QString again = fuzz::home() + QStringLiteral("/Config/token.yeni");
    fuzz::writeFile(again, tokenfile::withToken(contents.lines, QStringLiteral("abc.DEF-123")));
    const tokenfile::Contents stored = tokenfile::read(again);
    FUZZ_CHECK(stored.readable && tokenfile::tokenOf(stored.lines) == QStringLiteral("abc.DEF-123"));

    // A refused token is blanked everywhere. (A line behind a second byte-order mark is no token
    // line; once a rewrite has dropped the first mark it is one, of whatever it holds.)
    if (!contents.lines.isEmpty() && contents.lines.first().text.startsWith(QChar(0xFEFF)))
        return;
    fuzz::writeFile(again, tokenfile::blanked(contents.lines));
    const tokenfile::Contents blanked = tokenfile::read(again);
    const std::optional<QString> after = tokenfile::tokenOf(blanked.lines);
    FUZZ_CHECK(blanked.readable && after.has_value() == token.has_value());
    if (after)
        FUZZ_CHECK(after->isEmpty());
}

// The autocompletion list's readers: the word before every position of a document (a learner's
// file), the list's entries made from its lines, and the search for a typed word among them.
#include "fuzztarget.h"

#include "completionwords.h"

#include <algorithm>
#include <cstring>

TALVO_FUZZ_TARGET(completion)
{
    const QByteArray doc = fuzz::bytes(data, size);
    const auto charAt = [&](int p) { return p >= 0 && p < doc.size() ? doc.at(p) : '\0'; };
    const char *ascii = "_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Every position of a short input, a spread of a long one (each reads back over its line).
    const int step = std::max(1, int(doc.size()) / 256);
    for (int pos = 0; pos <= doc.size(); pos = pos < doc.size() ? std::min(int(doc.size()), pos + step) : pos + 1) {
        int start = -1;
        const QStringList words = completionwords::context(charAt, pos, ascii, {QStringLiteral(".")}, &start);
        FUZZ_CHECK(start >= 0 && start <= pos);
        for (int i = 0; i + 1 < words.size(); ++i)
            FUZZ_CHECK(!words.at(i).isEmpty());
        if (!words.isEmpty()) {
            // The last word ends at the position (or a separator does).
            const QByteArray last = words.last().toUtf8();
            FUZZ_CHECK(last.size() <= pos);
            FUZZ_CHECK(doc.mid(pos - last.size(), last.size()) == last);
        }
    }

    QStringList lines;
    for (const QByteArray &line : doc.split('\n'))
        lines.append(fuzz::text(line));
    QVector<completionwords::Entry> entries = completionwords::entries(lines);
    for (const completionwords::Entry &e : entries) {
        FUZZ_CHECK(e.value.size() <= 999 && !e.value.contains(' ') && !e.value.contains('\0'));
        FUZZ_CHECK(e.text.toUtf8().startsWith(e.value));
    }
    std::sort(entries.begin(), entries.end(), [](const completionwords::Entry &a, const completionwords::Entry &b) {
        return std::strcmp(a.value.constData(), b.value.constData()) < 0;
    });
    for (int n = 0; n <= std::min(8, int(doc.size())); ++n) {
        const QByteArray word = doc.left(n);
        if (word.contains('\0'))
            break;
        int first = -1;
        for (int i = 0; i < entries.size() && first < 0; ++i) {
            if (std::strncmp(word.constData(), entries.at(i).value.constData(), std::size_t(word.size())) == 0)
                first = i;
        }
        FUZZ_CHECK(completionwords::firstMatch(entries, word, false) == first);
        completionwords::firstMatch(entries, word, true);
    }
}

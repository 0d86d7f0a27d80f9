// The find and replace dialog's text search: the Turkish letter-case fold, finding forward and
// backward with and without wrap, the matches replace all takes, and the byte positions of the
// editor's UTF-8 text.
#include <QtTest>

#include "textsearch.h"

using textsearch::Match;
// Drives the text search functions with rows of input and expected positions. Qt Test calls each
// "_data" slot first to fill a table, then runs the slot of the same name once per row, where
// QFETCH reads the columns by name. The slots share no state, so a row can be added or removed
// without touching the others. Positions count UTF-16 units and a match's end is exclusive. The
// metatype declaration lets Match, and QVector of it, travel through the QVariant-based columns.
Q_DECLARE_METATYPE(Match)

class tst_TextSearch : public QObject
{
    Q_OBJECT

private slots:
    // Letters are passed as whole code points in uint, because a single QChar cannot hold a letter
    // such as U+10400.
    void fold_data()
    {
        QTest::addColumn<uint>("letter");
        QTest::addColumn<uint>("folded");
        QTest::newRow("dotted capital İ → i") << 0x130u << uint('i');
        QTest::newRow("plain capital I → ı") << uint('I') << 0x131u;
        QTest::newRow("i stays") << uint('i') << uint('i');
        QTest::newRow("ı stays") << 0x131u << 0x131u;
        QTest::newRow("Ş → ş") << 0x15Eu << 0x15Fu;
        QTest::newRow("Ğ → ğ") << 0x11Eu << 0x11Fu;
        QTest::newRow("Ç → ç") << 0xC7u << 0xE7u;
        QTest::newRow("Ö → ö") << 0xD6u << 0xF6u;
        QTest::newRow("Ü → ü") << 0xDCu << 0xFCu;
        QTest::newRow("ASCII A → a") << uint('A') << uint('a');
        QTest::newRow("final sigma → σ") << 0x3C2u << 0x3C3u;
        QTest::newRow("capital sigma → σ") << 0x3A3u << 0x3C3u;
        // The fold gives one code point for one code point. Folding to "ss" instead would lengthen
        // the text and shift the positions of later matches.
        QTest::newRow("capital sharp s → ß") << 0x1E9Eu << 0xDFu;
        QTest::newRow("Kelvin sign → k") << 0x212Au << uint('k');
        QTest::newRow("beyond the BMP: Deseret") << 0x10400u << 0x10428u;
        QTest::newRow("digit stays") << uint('7') << uint('7');
    }
    void fold()
    {
        QFETCH(uint, letter);
        QFETCH(uint, folded);
        QCOMPARE(uint(textsearch::turkishFold(letter)), folded);
    }

    // The from column is a caret position: a forward match may not start before it, a backward
    // match may not end after it, unless wrap lets the search go round.
    void find_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("cs");
        QTest::addColumn<Match>("expected");

        // A failed search is expected to return the same start and end as a default-constructed
        // Match, so the rows need no separate found flag.
        const Match none;
        QTest::newRow("case off: şeker finds ŞEKER") << "ŞEKER" << "şeker" << 0 << true << false << false << Match{0, 5};
        QTest::newRow("case off: ŞEKER finds şeker") << "tuz şeker" << "ŞEKER" << 0 << true << false << false
                                                      << Match{4, 9};
        QTest::newRow("case off: i does not find I") << "KIRMIZI" << "i" << 0 << true << false << false << none;
        QTest::newRow("case off: ı finds I") << "KIRMIZI" << "ı" << 0 << true << false << false << Match{1, 2};
        QTest::newRow("case off: i finds İ") << "İKİ" << "iki" << 0 << true << false << false << Match{0, 3};
        QTest::newRow("case off: I finds ı") << "kırık" << "IRI" << 0 << true << false << false << Match{1, 4};
        QTest::newRow("case off: İ does not find I") << "IKI" << "İ" << 0 << true << false << false << none;
        QTest::newRow("case off: ğ, ç, ö, ü") << "DAĞ ÇÖP ÜZÜM" << "ğ çöp üzüm" << 0 << true << false << false
                                               << Match{2, 12};
        QTest::newRow("case on: Ş is not ş") << "ŞEKER şeker" << "şeker" << 0 << true << false << true << Match{6, 11};
        QTest::newRow("case on: İ is not i") << "İKİ" << "iki" << 0 << true << false << true << none;
        // Starting at 1 skips the match at 0. If the dot worked as a wildcard, "axb" at 4 to 7
        // would be found before wrapping; the literal search must go round to 0 to 3.
        QTest::newRow("plain text, no pattern") << "a.b axb" << "a.b" << 1 << true << true << false << Match{0, 3};
        QTest::newRow("forward from inside a match") << "foo foo" << "foo" << 1 << true << false << true
                                                     << Match{4, 7};
        // A start equal to the text length is valid input: it finds nothing without wrap and
        // restarts at the top with it.
        QTest::newRow("forward at the end, no wrap") << "foo" << "foo" << 3 << true << false << true << none;
        QTest::newRow("forward at the end, wrap") << "foo" << "foo" << 3 << true << true << true << Match{0, 3};
        // The second "foo" spans 8 to 11 and so ends past caret 10; the search has to fall back to
        // the one at 0. The next row moves the caret to 11, where it just fits.
        QTest::newRow("backward: the match must end before")
            << "foo bar foo" << "foo" << 10 << false << false << true << Match{0, 3};
        QTest::newRow("backward: ending exactly there") << "foo bar foo" << "foo" << 11 << false << false << true
                                                        << Match{8, 11};
        // Both 0 to 2 and 1 to 3 end by position 3. The one starting later wins, so a backward
        // search cannot step in whole needle lengths from the top.
        QTest::newRow("backward, overlapping: the last that fits") << "aaaa" << "aa" << 3 << false << false << true
                                                                   << Match{1, 3};
        QTest::newRow("backward at the top, wrap") << "foo x foo" << "foo" << 0 << false << true << true
                                                   << Match{6, 9};
        // An empty needle would fit at any position; it must count as not found, even with wrap
        // on.
        QTest::newRow("empty needle") << "abc" << "" << 0 << true << true << false << none;
        QTest::newRow("needle longer than the text") << "ab" << "abc" << 0 << true << true << false << none;
        // Position 2 lies between the two halves of the first emoji. The search must not match
        // from there and goes on to the second emoji, units 4 and 5.
        QTest::newRow("surrogate pair kept whole") << QString::fromUtf8("a😀b😀") << QString::fromUtf8("😀") << 2
                                                   << true << false << true << Match{4, 6};
        QTest::newRow("case off beyond the BMP") << QString::fromUtf8("x\U00010400") << QString::fromUtf8("\U00010428")
                                                 << 0 << true << false << false << Match{1, 3};
    }
    void find()
    {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(int, from);
        QFETCH(bool, forward);
        QFETCH(bool, wrap);
        QFETCH(bool, cs);
        QFETCH(Match, expected);
        const Match m = textsearch::find(text, needle, from, forward, wrap, cs);
        // The two ends are compared one by one, so a failure shows which of them is wrong.
        QCOMPARE(m.start, expected.start);
        QCOMPARE(m.end, expected.end);
    }

    // Matches come in two passes: from the caret to the end, then from the top. firstPass counts
    // how many belong to the first, which tells the caller where the list jumps back.
    void replaceAllMatches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("cs");
        QTest::addColumn<QVector<Match>>("expected");
        QTest::addColumn<int>("firstPass");

        QTest::newRow("caret just before a match: the match alone")
            << "aab" << "ab" << 1 << true << QVector<Match>{{1, 3}} << 1;
        // From caret 2 the blanks at 2 and 3 match. The pair at 1 to 3 would share the blank at 2,
        // so the second pass must leave it out.
        QTest::newRow("double blanks from the middle") << "a   b" << "  " << 2 << true << QVector<Match>{{2, 4}} << 1;
        QTest::newRow("double blanks from the top") << "a   b" << "  " << 0 << true << QVector<Match>{{1, 3}} << 1;
        QTest::newRow("after the last match: second pass only")
            << "a a" << "a" << 3 << true << QVector<Match>{{0, 1}, {2, 3}} << 0;
        QTest::newRow("middle: after it, then from the top")
            << "foo foo foo" << "foo" << 7 << true << QVector<Match>{{8, 11}, {0, 3}, {4, 7}} << 1;
        // The match at 0 to 2 would overlap the one already taken at 1 to 3, so the second pass
        // adds nothing.
        QTest::newRow("second pass stops before the first pass's first match")
            << "aaa" << "aa" << 1 << true << QVector<Match>{{1, 3}} << 1;
        // No match starts at or after caret 1, so nothing limits the second pass and it may cross
        // the caret.
        QTest::newRow("a match across the caret is taken from the top")
            << "abc" << "ab" << 1 << true << QVector<Match>{{0, 2}} << 0;
        // The third word has a dotless ı, which does not fold to the needle's i, so two matches
        // remain.
        QTest::newRow("case off, Turkish") << "Şiş ŞİŞ şış" << "şiş" << 0 << false
                                           << QVector<Match>{{0, 3}, {4, 7}} << 2;
        QTest::newRow("none") << "abc" << "x" << 1 << true << QVector<Match>{} << 0;
    }
    void replaceAllMatches()
    {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(int, caret);
        QFETCH(bool, cs);
        QFETCH(QVector<Match>, expected);
        QFETCH(int, firstPass);
        // No row expects -1, so a call that leaves the count unset fails the final comparison.
        int first = -1;
        const QVector<Match> got = textsearch::replaceAllMatches(text, needle, caret, cs, &first);
        // QCOMPARE leaves the function on failure, so the loop below never indexes past the
        // expected list.
        QCOMPARE(got.size(), expected.size());
        for (int k = 0; k < got.size(); ++k) {
            QCOMPARE(got[k].start, expected[k].start);
            QCOMPARE(got[k].end, expected[k].end);
        }
        QCOMPARE(first, firstPass);
    }

    void utf8Offsets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector<int>>("bytes"); // for every UTF-16 position and the end
        QTest::newRow("ASCII") << "ab" << QVector<int>{0, 1, 2};
        QTest::newRow("two-byte letters") << "şğ" << QVector<int>{0, 2, 4};
        QTest::newRow("three bytes") << QString::fromUtf8("€x") << QVector<int>{0, 3, 4};
        // The emoji takes four bytes, 1 to 4. Both of its UTF-16 positions give 1, b follows at 5
        // and the end is 6.
        QTest::newRow("surrogate pair: inside counts as its start") << QString::fromUtf8("a😀b")
                                                                    << QVector<int>{0, 1, 1, 5, 6};
        QTest::newRow("empty") << "" << QVector<int>{0};
    }
    void utf8Offsets()
    {
        QFETCH(QString, text);
        QFETCH(QVector<int>, bytes);
        const textsearch::Utf8Offsets offsets(text);
        // Qt's own encoder is the yardstick for the total size.
        QCOMPARE(text.toUtf8().size(), offsets.utf8Size());
        for (int i = 0; i < bytes.size(); ++i)
            QCOMPARE(offsets.toUtf8(i), bytes[i]);
        // Back: every character start maps to its position; a byte inside a character to its start.
        for (int i = 0; i <= text.size(); ++i) {
            // The low half shares its byte offset with the high half, so mapping back gives the
            // high half's position, not i. The bound check comes first because i also takes the
            // value text.size(), where at() may not be called.
            if (i > 0 && i < text.size() && text.at(i).isLowSurrogate())
                continue;
            QCOMPARE(offsets.toUtf16(bytes[i]), i);
        }
        // Byte 3 is the second byte of ğ, which occupies bytes 2 and 3, so it maps to the start of
        // ğ at position 1.
        if (text == QStringLiteral("şğ"))
            QCOMPARE(offsets.toUtf16(3), 1);
    }
};

QTEST_GUILESS_MAIN(tst_TextSearch)
#include "tst_TextSearch.moc"

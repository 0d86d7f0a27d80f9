/*
 * Checks the text distance measures against hand-worked values, reference searches and Python's
 * difflib. Texts become sequences of code points before a measure sees them, so one letter or
 * emoji counts as one element. For ratcliff_obershelp the tests follow the way from the longest
 * shared block, through the total that _find adds up, to the distance made from it, and they
 * require the pair form, the list form and the prepared Target to agree. The random tests use
 * fixed seeds, so a failing pair comes back on the next run.
 */
#include "textdist.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

using namespace textdist;

namespace {

Text t(const QString &s) { return toText(s); }

// The order of a and b matters: ties between equally long blocks are settled by the first text.
double roDistance(const QString &a, const QString &b) { return ratcliff_obershelp.distance(t(a), t(b)); }

// Expected value by the measure's own rule: 1 minus the double quotient 2M / (len a + len b).
double expectedDistance(long matched, int lenA, int lenB) { return 1 - double(2 * matched) / double(lenA + lenB); }

// Gives 0 to maxLen elements, both ends included, so empty texts turn up in the random tests as
// well.
QString randomText(QRandomGenerator &rng, const QString &alphabet, int maxLen)
{
    // Picking from code points keeps an emoji whole; picking from the QString could take half of a
    // surrogate pair.
    const QVector<uint> chars = alphabet.toUcs4();
    const int n = int(rng.bounded(maxLen + 1));
    QVector<uint> out;
    for (int i = 0; i < n; ++i)
        out << chars[int(rng.bounded(chars.size()))];
    return QString::fromUcs4(out.constData(), out.size());
}

const char *kPython = "/usr/bin/python3";

} // namespace

class tst_TextDist : public QObject
{
    Q_OBJECT

private slots:
    void ratcliffObershelp_data();
    void ratcliffObershelp();
    void ratcliffObershelpRelations();
    void longStringRule();
    void lcsStr();
    void quickAnswers();
    void multisets();
    void sequencesAndNgrams();
    void jaccard();
    void sqrtNcd();
    void strcmp95Values_data();
    void strcmp95Values();
    void strcmp95Helpers();
    void reprAndFailures();
    void fastSearchMatchesReference();
    void preparedTargetMatchesPlainDistance();
    void agreesWithDifflib();
};

// The measure takes the longest shared block, then does the same to the left and to the right of
// it. M is the sum of the block lengths, and the distance is 1 - 2M / (len a + len b).
void tst_TextDist::ratcliffObershelp_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<double>("expected");

    QTest::newRow("equal") << "abc" << "abc" << 0.0;
    QTest::newRow("both empty") << "" << "" << 0.0;
    QTest::newRow("first empty") << "" << "abc" << 1.0;
    QTest::newRow("second empty") << "abc" << "" << 1.0;
    QTest::newRow("nothing shared") << "abc" << "xyz" << 1.0;
    // Only abc matches, so M = 3 and the distance is 1 - 6/8 = 0.25.
    QTest::newRow("abcd/abce") << "abcd" << "abce" << 0.25;
    QTest::newRow("abcd/abed: ab, then d") << "abcd" << "abed" << 0.25;
    // WIKIM gives 5; to its right EDIA and ANIA share IA, which gives 2 more, so M = 7.
    QTest::newRow("WIKIMEDIA/WIKIMANIA") << "WIKIMEDIA" << "WIKIMANIA" << expectedDistance(7, 9, 9);
    // No shared block is longer than 1, so the c at the start of a wins. It sits at index 3 of
    // babca, which leaves bb against a: M = 1 and 1 - 2/8 = 0.75.
    QTest::newRow("cbb/babca: c first in a") << "cbb" << "babca" << 0.75;
    QTest::newRow("ab/ba") << "ab" << "ba" << 0.5;
    QTest::newRow("ccbab/bbc") << "ccbab" << "bbc" << 0.75;
    // The row above with its texts swapped: now b comes first and is found at index 2 of ccbab,
    // then bc against ab gives another b. M = 2 and 1 - 4/8 = 0.5.
    QTest::newRow("bbc/ccbab: order counts") << "bbc" << "ccbab" << 0.5;
    QTest::newRow("print(x)/print (x)") << "print(x)" << "print (x)" << expectedDistance(8, 8, 9);
    QTest::newRow("line end is an element") << "x=1\n" << "x=1" << expectedDistance(3, 4, 3);
    QTest::newRow("cedilla letter is one element") << QStringLiteral("aş") << "as" << 0.5;
    QTest::newRow("abcab/ab") << "abcab" << "ab" << expectedDistance(2, 5, 2);
    QTest::newRow("ab/abcab") << "ab" << "abcab" << expectedDistance(2, 2, 5);
    QTest::newRow("abcde/abxde") << "abcde" << "abxde" << expectedDistance(4, 5, 5);
    QTest::newRow("abab/ab") << "abab" << "ab" << expectedDistance(2, 4, 2);
    QTest::newRow("abxcd/cdzab: ab, not cd") << "abxcd" << "cdzab" << 0.6;
    // ret and "n x" give 3 each, and ur against ru gives 1 more: M = 7 and 1 - 14/16 = 0.125.
    QTest::newRow("return x/retrun x") << "return x" << "retrun x" << 0.125;
    QTest::newRow("print(x)/prnt(x)") << "print(x)" << "prnt(x)" << expectedDistance(7, 8, 7);
    QTest::newRow("şu/şa") << QStringLiteral("şu") << QStringLiteral("şa") << 0.5;
    // The lengths are 2 and 3 although the emoji takes two QChars; counting QChars would give 3
    // and 4.
    QTest::newRow("emoji is one element") << QStringLiteral("a🙂") << QStringLiteral("a🙂b") << expectedDistance(2, 2, 3);
}

void tst_TextDist::ratcliffObershelp()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(double, expected);
    // QCOMPARE allows two doubles a tiny relative difference. Against an expected 0.0 that leaves
    // no slack, so equal texts must give exactly 0.
    QCOMPARE(roDistance(a, b), expected);
    // The general form over a list of sequences gives the same double.
    QCOMPARE(ratcliff_obershelp.distance(Texts{t(a), t(b)}), expected);
    QCOMPARE(ratcliff_obershelp.distance(t(a), RatcliffObershelp::Target(t(b))), expected);
}

void tst_TextDist::ratcliffObershelpRelations()
{
    const std::vector<std::pair<QString, QString>> pairs = {{"abc", "abd"}, {"", "x"}, {"print(x)", "prnt(x)"}};
    for (const auto &p : pairs) {
        const double d = ratcliff_obershelp.distance(t(p.first), t(p.second));
        QCOMPARE(ratcliff_obershelp.similarity(t(p.first), t(p.second)) + d, 1.0);
        // The greatest possible value of this measure is 1 (see quickAnswers), so normalising
        // changes nothing.
        QCOMPARE(ratcliff_obershelp.normalized_distance(t(p.first), t(p.second)), d);
    }
    // Three sequences: the n-gram scan on the shortest, zde, finds de.
    QCOMPARE(ratcliff_obershelp._find(Texts{t("abcde"), t("abxde"), t("zde")}), 2L);
    // _find returns M, not a ratio: ab and de around the differing third letter make 4.
    QCOMPARE(ratcliff_obershelp._find(Texts{t("abcde"), t("abxde")}), 4L);
    QCOMPARE(ratcliff_obershelp._find(Texts{t("abc"), t("abc")}), 3L);
    QCOMPARE(ratcliff_obershelp._find(Texts{t("abc"), t("xyz")}), 0L);
    QCOMPARE(ratcliff_obershelp._find(Texts{t(""), t("xyz")}), 0L);
    // The first ab uses up the whole second text, so the ab left over in the first one has no
    // partner.
    QCOMPARE(ratcliff_obershelp._find(Texts{t("abab"), t("ab")}), 2L);
}

void tst_TextDist::longStringRule()
{
    // Below 200 the block earliest in the first text wins (c); from 200 on, the one earliest in
    // the shorter text (b), which then lets a second b match.
    const QString shortLong = QStringLiteral("cbb") + QString(196, QLatin1Char('x'));
    // Three letters and 197 fillers make exactly 200; shortLong above stops one short of that.
    const QString longLong = QStringLiteral("cbb") + QString(197, QLatin1Char('x'));
    QCOMPARE(shortLong.size(), 199);
    QCOMPARE(roDistance(shortLong, "babca"), expectedDistance(1, 199, 5));
    // The scan walks babca and takes its first b, matched with the first b of longLong. To the
    // right remain 198 elements against abca, which is below 200 again, and the second b matches
    // there: M = 2.
    QCOMPARE(roDistance(longLong, "babca"), expectedDistance(2, 200, 5));

    // The switch between the two searches of LCSStr.
    const LCSStr lcs;
    // Six letters and 193 fillers make 199. The filler y does not occur in cdzab, so the added
    // length can change the choice of search but not the shared blocks.
    const QString pad199 = QStringLiteral("abxcdq") + QString(193, QLatin1Char('y'));
    const QString pad200 = pad199 + QLatin1Char('y');
    QCOMPARE(fromText(lcs(Texts{t(pad199), t("cdzab")})), QStringLiteral("ab"));
    // ab and cd are equally long; the scan goes through the shorter text, cdzab, and meets cd
    // first.
    QCOMPARE(fromText(lcs(Texts{t(pad200), t("cdzab")})), QStringLiteral("cd"));
    // Equal lengths of 200 or more: the first text is the shorter one.
    const QString a = QStringLiteral("cdab") + QString(196, QLatin1Char('y'));
    const QString b = QStringLiteral("abcd") + QString(196, QLatin1Char('z'));
    QCOMPARE(fromText(lcs(Texts{t(a), t(b)})), QStringLiteral("cd"));
    QCOMPARE(fromText(lcs(Texts{t(b), t(a)})), QStringLiteral("ab"));
}

void tst_TextDist::lcsStr()
{
    // LCSStr returns the longest shared block itself. With no texts it gives an empty one, with a
    // single text that text.
    const LCSStr lcs;
    QCOMPARE(fromText(lcs(Texts{})), QString());
    QCOMPARE(fromText(lcs(Texts{t("abc")})), QStringLiteral("abc"));
    QCOMPARE(fromText(lcs(Texts{t("abc"), t("")})), QString());
    QCOMPARE(fromText(lcs(Texts{t("abxcd"), t("cdzab")})), QStringLiteral("ab"));
    QCOMPARE(fromText(lcs(Texts{t("ab"), t("ba")})), QStringLiteral("a"));
    // Calls both searches directly on the same short pair: _custom settles the tie by the shorter
    // text, _standart by the first one.
    QCOMPARE(fromText(lcs._custom(Texts{t("abxcdq"), t("cdzab")})), QStringLiteral("cd"));
    QCOMPARE(fromText(lcs._standart(t("abxcdq"), t("cdzab"))), QStringLiteral("ab"));
    // All three texts must share the block. The shortest, zde, has no shared block of length 3,
    // and of its pairs only de is in all of them.
    QCOMPARE(fromText(lcs._custom(Texts{t("abcde"), t("abxde"), t("zde")})), QStringLiteral("de"));

    // The maximum is the longer length, 4, and the similarity is the block length, 2. The distance
    // is 4 - 2 = 2, and normalised 2/4 = 0.5.
    QCOMPARE(lcs.maximum(Texts{t("ab"), t("abcd")}), 4.0);
    QCOMPARE(lcs.similarity(Texts{t("ab"), t("abcd")}), 2.0);
    QCOMPARE(lcs.distance(Texts{t("ab"), t("abcd")}), 2.0);
    QCOMPARE(lcs.normalized_distance(Texts{t("ab"), t("abcd")}), 0.5);
    QCOMPARE(lcs.similarity(Texts{t("abcd"), t("xbcy")}), 2.0);
    QCOMPARE(lcs.distance(Texts{t("abcd"), t("xbcy")}), 2.0);
    QCOMPARE(lcs.normalized_distance(Texts{t("abcd"), t("xbcy")}), 0.5);
    // No greatest length: normalised distance 0, not a failed division.
    QCOMPARE(lcs.normalized_distance(Texts{t(""), t("")}), 0.0);
}

// A quick answer settles a case without the full measure; one without a value means that the
// measure has to be worked out.
void tst_TextDist::quickAnswers()
{
    QCOMPARE(ratcliff_obershelp.quick_answer(Texts{}), Answer(1.0));
    QCOMPARE(ratcliff_obershelp.quick_answer(Texts{t("ab")}), Answer(1.0));
    QCOMPARE(ratcliff_obershelp.quick_answer(Texts{t("ab"), t("ab")}), Answer(1.0));
    // Equal texts are looked at before empty ones: two empty texts are a full match, while one
    // empty text beside a non-empty one scores 0.
    QCOMPARE(ratcliff_obershelp.quick_answer(Texts{t(""), t("")}), Answer(1.0));
    QCOMPARE(ratcliff_obershelp.quick_answer(Texts{t(""), t("ab")}), Answer(0.0));
    // Sharing nothing is not a quick case, so the result is no value rather than 0.
    QVERIFY(!ratcliff_obershelp.quick_answer(Texts{t("ab"), t("cd")}).has_value());

    // The distance family answers the other way round.
    const SqrtNCD ncd;
    // The qualified call makes sure that the version in Base answers. SqrtNCD as a whole gives 1.0
    // for a single text, as sqrtNcd shows, not 0.0.
    QCOMPARE(ncd.Base::quick_answer(Texts{t("ab")}), Answer(0.0));
    QCOMPARE(ncd.Base::quick_answer(Texts{t(""), t("ab")}), Answer(1.0));
    QVERIFY(!ncd.Base::quick_answer(Texts{t("ab"), t("cd")}).has_value());

    QVERIFY(!Base::_ident(Texts{}));
    QVERIFY(Base::_ident(Texts{t("x"), t("x"), t("x")}));
    QVERIFY(!Base::_ident(Texts{t("x"), t("x"), t("y")}));

    // jaccard needs its namespace here, since inside this class the plain name finds the test
    // slot. The texts are 3 and 5 long, yet the maximum is 1: these measures do not scale with
    // length.
    for (const Base *m : std::initializer_list<const Base *>{&strcmp95, &textdist::jaccard, &ratcliff_obershelp, &sqrt_ncd})
        QCOMPARE(m->maximum(Texts{t("abc"), t("defgh")}), 1.0);
}

void tst_TextDist::multisets()
{
    const Base base;
    const Counter x{{U"a", 2}, {U"b", 1}};
    const Counter y{{U"b", 3}, {U"c", 1}};
    const Counter unionXY = base._union_counters({x, y});
    // The union takes the larger count of each element, the sum adds them: b has 1 and 3, which
    // gives 3 here and 4 below.
    QCOMPARE(unionXY, (Counter{{U"a", 2}, {U"b", 3}, {U"c", 1}}));
    QCOMPARE(base._sum_counters({x, y}), (Counter{{U"a", 2}, {U"b", 4}, {U"c", 1}}));
    // Base adds up the counts, 2 + 3 + 1 = 6; with as_set each distinct element counts once, hence
    // 3.
    QCOMPARE(base._count_counters(unionXY), 6L);
    QCOMPARE(Jaccard(1, true)._count_counters(unionXY), 3L);
    QCOMPARE(base._count_counters(Counter()), 0L);
    QCOMPARE(Jaccard(1, true)._count_counters(Counter()), 0L);

    // Insertion order: a, then b.
    const Counter one{{U"a", 1}};
    const Counter other{{U"a", 3}, {U"b", 2}};
    QCOMPARE(base._union_counters({one, other}), (Counter{{U"a", 3}, {U"b", 2}}));
    QCOMPARE(base._sum_counters({one, other}), (Counter{{U"a", 4}, {U"b", 2}}));

    // A single multiset comes back as a separate copy; the inputs never change.
    Counter copy = base._union_counters({x});
    QCOMPARE(copy, x);
    copy.set(U"a", 9);
    QCOMPARE(x.get(U"a"), 2L);
    // The intersection takes the smaller count and drops what falls to zero: b keeps min(1, 3) =
    // 1, while a and c vanish.
    QCOMPARE(base._intersect_counters({x, y}), (Counter{{U"b", 1}}));
    QCOMPARE(y.get(U"b"), 3L);
    // An empty list has no first multiset to start from and throws, whereas an empty Counter
    // merely counts 0.
    QVERIFY_EXCEPTION_THROWN(base._union_counters({}), std::out_of_range);

    const std::vector<Counter> counted = base._get_counters(Texts{t("aab")});
    QCOMPARE(counted.front(), (Counter{{U"a", 2}, {U"b", 1}}));
}

void tst_TextDist::sequencesAndNgrams()
{
    // The argument sets the length of the pieces: 2 gives overlapping pairs, 1 (the default)
    // single elements, and nullopt or 0 whole words.
    const Base two(2);
    const std::vector<Elements> pairs = two._get_sequences(Texts{t("abc")});
    QCOMPARE(pairs.front(), (Elements{U"ab", U"bc"}));
    const Base byWords(std::nullopt);
    // Runs of blanks, also at either end, separate words without producing empty ones.
    QCOMPARE(byWords._get_sequences(Texts{t("  iki   kelime ")}).front(), (Elements{U"iki", U"kelime"}));
    const Base byWordsZero(0);
    QCOMPARE(byWordsZero._get_sequences(Texts{t("a\tb")}).front(), (Elements{U"a", U"b"}));
    QCOMPARE(Base()._get_sequences(Texts{t("ab")}).front(), (Elements{U"a", U"b"}));

    // A sequence of s elements has s - n + 1 n-grams, so abcd gives 3 pairs. A length of 0, or one
    // above s, gives none rather than failing.
    QCOMPARE(find_ngrams(Elements{U"a", U"b", U"c"}, 4).size(), std::size_t(0));
    QCOMPARE(find_ngrams(Elements{U"a", U"b", U"c"}, 0).size(), std::size_t(0));
    QCOMPARE(find_ngrams(t("abcd"), 2), (Texts{U"ab", U"bc", U"cd"}));
    QVERIFY(find_ngrams(t("abcd"), 5).empty());
    QVERIFY(find_ngrams(t("abcd"), 0).empty());
}

void tst_TextDist::jaccard()
{
    // The shared a and b over the union a, b, c, d: 2/4 = 0.5.
    QCOMPARE(textdist::jaccard(Texts{t("abc"), t("abd")}), 0.5);
    QCOMPARE(textdist::jaccard.distance(t("abc"), t("abd")), 0.5);
    // Counts matter by default: the intersection holds one a and one b, the union two a and one b,
    // so 2/3. As sets, on the next line, both texts are {a, b} and score 1.
    QCOMPARE(textdist::jaccard(Texts{t("aab"), t("ab")}), 2.0 / 3.0);
    QCOMPARE(Jaccard(1, true)(Texts{t("aab"), t("ab")}), 1.0);
    QCOMPARE(textdist::jaccard(Texts{t(""), t("")}), 1.0);
    QCOMPARE(textdist::jaccard(Texts{t(""), t("a")}), 0.0);
}

// The size of a text is the sum of the square roots of its element counts. The expected values are
// the size of all texts joined, less the smallest single size for each text after the first,
// divided by the largest single size.
void tst_TextDist::sqrtNcd()
{
    QCOMPARE(sqrt_ncd._get_size(Base()._get_sequences(Texts{t("banana")}).front()),
             1 + std::sqrt(3.0) + std::sqrt(2.0));
    // Joined, both letters occur twice: (2√2 - 2) / 2, about 0.414. Equal texts therefore do not
    // reach distance 0 in this measure.
    QCOMPARE(sqrt_ncd(Texts{t("ab"), t("ab")}), (2 * std::sqrt(2.0) - 2) / 2);
    QCOMPARE(sqrt_ncd(Texts{t("abc"), t("xyz")}), 1.0);
    QCOMPARE(sqrt_ncd(Texts{t("aab"), t("abb")}), (2 * std::sqrt(3.0) - (std::sqrt(2.0) + 1)) / (std::sqrt(2.0) + 1));
    QCOMPARE(sqrt_ncd(Texts{t("a"), t("")}), 1.0);
    QCOMPARE(sqrt_ncd(Texts{t(""), t("")}), 0.0);
    // With a single text nothing is subtracted, so 3/3 = 1. With no text, or only empty ones, the
    // largest size is 0 and the result is 0 instead of a division.
    QCOMPARE(sqrt_ncd(Texts{t("abc")}), 1.0);
    QCOMPARE(sqrt_ncd(Texts{}), 0.0);
    QVERIFY(sqrt_ncd._compress(Elements{}).empty());
    // Four equal elements shrink to one entry with the weight √4 = 2.
    const auto compressed = sqrt_ncd._compress(Elements{U"a", U"a", U"a", U"a"});
    QCOMPARE(compressed.size(), std::size_t(1));
    QCOMPARE(compressed.front().second, 2.0);
    QCOMPARE(sqrt_ncd.similarity(t("abc"), t("xyz")), 0.0);
}

// The base score is (c/len1 + c/len2 + (m - t)/m) / 3, with m matching letters, t swapped pairs,
// and c being m plus 0.3 for each similar pair. Up to four equal leading letters then add a tenth
// of the remaining gap each.
void tst_TextDist::strcmp95Values_data()
{
    QTest::addColumn<QString>("s1");
    QTest::addColumn<QString>("s2");
    QTest::addColumn<bool>("longStrings");
    QTest::addColumn<double>("expected");

    QTest::newRow("case and blanks") << "abc" << " ABC " << false << 1.0;
    QTest::newRow("empty and blanks") << "" << "   " << false << 1.0;
    QTest::newRow("one empty") << "abc" << "" << false << 0.0;
    // Upper-casing turns ß into SS, so the text grows from 6 to 7 letters before the comparison.
    QTest::newRow("straße") << QStringLiteral("straße") << "STRASSE" << false << 1.0;
    // All 6 letters match with one swap: (1 + 1 + 5/6) / 3 = 0.944444. The prefix MAR adds 3 × 0.1
    // × 0.055556, giving 0.961111.
    QTest::newRow("MARTHA/marhta") << "MARTHA" << "marhta" << false << 0.961111;
    QTest::newRow("DWAYNE/DUANE") << "DWAYNE" << "DUANE" << false << 0.873;
    QTest::newRow("DIXON/DICKSONX") << "DIXON" << "DICKSONX" << false << 0.839333;
    QTest::newRow("ITMAN/SMITH") << "ITMAN" << "SMITH" << false << 0.506667;
    QTest::newRow("ABC/XYZ") << "ABC" << "XYZ" << false << 0.0;
    // Similar letters count only beside at least one real match; without any the score stays 0.
    QTest::newRow("O/0") << "O" << "0" << false << 0.0;
    // Letters match only within half the longer length less one, here 2/2 - 1 = 0 places, so
    // swapped letters do not meet.
    QTest::newRow("AB/BA") << "AB" << "BA" << false << 0.0;
    // K matches and O resembles 0, so c = 1.3: (0.65 + 0.65 + 1) / 3 = 0.766667, and the prefix K
    // lifts it to 0.79.
    QTest::newRow("KO/K0") << "KO" << "K0" << false << 0.79;
    QTest::newRow("similar beyond the window") << "OABCDEF" << "ABCDEF0" << false << 0.933333;
    QTest::newRow("digit first, no bonus") << "1234" << "1243" << false << 0.916667;
    // The digits are equal up to the swap, but only the A earns the prefix bonus: 0.933333 + 0.1 ×
    // 0.066667 = 0.94.
    QTest::newRow("bonus stops at a digit") << "A1234" << "A1243" << false << 0.94;
    QTest::newRow("ışık/ISIK") << QStringLiteral("ışık") << "ISIK" << false << 0.85;
    QTest::newRow("unit separator stripped") << QStringLiteral("\x1c" "abc") << "abc" << false << 1.0;
    QTest::newRow("no-break space stripped") << QStringLiteral("abc\u00a0") << "abc" << false << 1.0;
    QTest::newRow("superscript digit stops the bonus") << QStringLiteral("A²BCD") << QStringLiteral("A²BCE")
                                                       << false << 0.88;
    QTest::newRow("long DUNNINGHAM") << "DUNNINGHAM" << "CUNNIGHAM" << true << 0.930864;
    QTest::newRow("long DUNNINGHAM off") << "DUNNINGHAM" << "CUNNIGHAM" << false << 0.896296;
    // The long-string step adds a further part of the gap: (6 - 4) / (12 - 6 + 2) = 0.25 of
    // 0.038889, with 6 matches and a prefix of 3.
    QTest::newRow("long MARTHA") << "MARTHA" << "MARHTA" << true << 0.970833;
    QTest::newRow("long A1234") << "A1234" << "A1243" << true << 0.958;
    QTest::newRow("long OABCDEF") << "OABCDEF" << "ABCDEF0" << true << 0.954167;
    // The step needs more matches than the prefix plus one; here 5 matches stand against a prefix
    // of 4, so the score stays.
    QTest::newRow("long MASSEY stays") << "MASSEY" << "MASSIE" << true << 0.953333;
    // The step also needs both texts to be longer than 4 letters.
    QTest::newRow("long SEAN stays") << "SEAN" << "SUSAN" << true << 0.8455;
    // Twice the matches must reach the shorter length plus the prefix: 12 is less than 10 + 4.
    QTest::newRow("long ABCDEFGHIJ stays") << "ABCDEFGHIJ" << "ABCDEFXYZW" << true << 0.852;
    QTest::newRow("long digit first stays") << "1ABCDEFG" << "1ABCDEFH" << true << 0.916667;
}

void tst_TextDist::strcmp95Values()
{
    QFETCH(QString, s1);
    QFETCH(QString, s2);
    QFETCH(bool, longStrings);
    QFETCH(double, expected);
    const double value = StrCmp95(longStrings)(t(s1), t(s2));
    // The table gives six decimals, so half a unit of the last one is the widest error that
    // rounding can cause.
    QVERIFY2(std::fabs(value - expected) < 5e-7, qPrintable(QString::number(value, 'g', 17)));
}

void tst_TextDist::strcmp95Helpers()
{
    QVERIFY(StrCmp95::_in_range(t("Z")));
    QVERIFY(StrCmp95::_in_range(t("0")));
    QVERIFY(StrCmp95::_in_range(t(" ")));
    QVERIFY(StrCmp95::_in_range(Text(1, char32_t(1))));
    QVERIFY(!StrCmp95::_in_range(Text(1, char32_t(0))));
    QVERIFY(!StrCmp95::_in_range(t("[")));
    // The range runs from 1 to 90, the code of Z. Lower-case letters lie above it, so a text has
    // to be upper-cased before this check.
    QVERIFY(!StrCmp95::_in_range(t("a")));
    QVERIFY_EXCEPTION_THROWN(StrCmp95::_in_range(t("ab")), std::invalid_argument);
    QCOMPARE(StrCmp95::sp_mx().size(), std::size_t(36));
    // A pair is required: a single text is refused, while sqrt_ncd above gives a value for it.
    QVERIFY_EXCEPTION_THROWN(strcmp95(Texts{t("a")}), std::invalid_argument);
    QVERIFY_EXCEPTION_THROWN(strcmp95._get_sequences(Texts{t("a")}), std::logic_error);
    QCOMPARE(strcmp95.distance(t("MARTHA"), t("MARTHA")), 0.0);
}

void tst_TextDist::reprAndFailures()
{
    // The text follows Python's notation for a dict, with True, False and None, so an absent qval
    // prints as None.
    QCOMPARE(ratcliff_obershelp.repr(), QStringLiteral("RatcliffObershelp({'qval': 1, 'external': True})"));
    QCOMPARE(strcmp95.repr(), QStringLiteral("StrCmp95({'long_strings': False, 'external': True})"));
    QCOMPARE(textdist::jaccard.repr(), QStringLiteral("Jaccard({'qval': 1, 'as_set': False, 'external': True})"));
    QCOMPARE(sqrt_ncd.repr(), QStringLiteral("SqrtNCD({'qval': 1})"));
    QCOMPARE(Base(std::nullopt, false).repr(), QStringLiteral("Base({'qval': None, 'external': False})"));

    // The base classes only supply the frame; asked for a measure of their own they throw rather
    // than return a number.
    QVERIFY_EXCEPTION_THROWN(Base()(Texts{t("a"), t("b")}), NotImplementedError);
    QVERIFY_EXCEPTION_THROWN(BaseSimilarity().distance(t("a"), t("b")), NotImplementedError);
    QVERIFY_EXCEPTION_THROWN(NCDBase()(Texts{t("a"), t("b")}), NotImplementedError);
    QVERIFY_EXCEPTION_THROWN(Base().maximum(Texts{}), std::invalid_argument);
}

// Compares the searches in use with the plain ones in the reference namespace, on texts chosen to
// reach each branch.
void tst_TextDist::fastSearchMatchesReference()
{
    QRandomGenerator rng(20261215);
    const LCSStr lcs;
    // Short pairs: the longest-block search against the full table; long pairs: the n-gram scan.
    for (int round = 0; round < 400; ++round) {
        // Two letters make many equally long blocks, which tests the choice between ties; the
        // other alphabet brings letters beyond ASCII and line ends.
        const QString alphabet = round % 2 ? QStringLiteral("ab") : QStringLiteral("abcşı🙂\n ");
        const Text a = t(randomText(rng, alphabet, 60));
        const Text b = t(randomText(rng, alphabet, 60));
        QCOMPARE(fromText(lcs._standart(a, b)), fromText(reference::standart(a, b)));
        QCOMPARE(ratcliff_obershelp._find(Texts{a, b}), reference::find(Texts{a, b}));
    }
    // Near pairs: a text against one to three edits of it (long runs, broken in few places).
    for (int round = 0; round < 600; ++round) {
        const QString alphabet = round % 3 == 0 ? QStringLiteral("ab") : QStringLiteral("abcdeşı🙂 (\n");
        // With a limit of 63, up to three insertions and a line end carry some texts past 64
        // elements. With 190 they still stay below 200, out of reach of the long-string rule.
        const QString text = randomText(rng, alphabet, round % 2 ? 63 : 190);
        QString edited = text;
        // Stops once the text is empty, because bounded needs a limit above 0.
        for (int edits = 1 + int(rng.bounded(3)); edits > 0 && !edited.isEmpty(); --edits) {
            const int at = int(rng.bounded(edited.size()));
            switch (rng.bounded(3)) {
            case 0: edited.remove(at, 1); break;
            case 1: edited.insert(at, alphabet.at(int(rng.bounded(alphabet.size())))); break;
            default: edited[at] = alphabet.at(int(rng.bounded(alphabet.size()))); break;
            }
        }
        // Half of them end alike (a shared end bounds the runs that count).
        const Text a = t(round % 4 < 2 ? text + QLatin1Char('\n') : text);
        const Text b = t(edited);
        QCOMPARE(ratcliff_obershelp._find(Texts{a, b}), reference::find(Texts{a, b}));
        // Both orders are checked, since the choice between ties makes the total depend on which
        // text comes first.
        QCOMPARE(ratcliff_obershelp._find(Texts{b, a}), reference::find(Texts{b, a}));
    }
    // Second texts of 65 to 199 characters, beyond one machine word.
    for (int round = 0; round < 40; ++round) {
        const QString alphabet = round % 2 ? QStringLiteral("ab") : QStringLiteral("abcdeş ");
        const Text a = t(randomText(rng, alphabet, 199));
        Text b = t(randomText(rng, alphabet, 134));
        // The fixed tail of 65 sets the lower bound, and 134 + 65 = 199 keeps the text below the
        // long-string rule.
        b += t(QString(65, QLatin1Char('a')));
        QCOMPARE(ratcliff_obershelp._find(Texts{a, b}), reference::find(Texts{a, b}));
        QCOMPARE(ratcliff_obershelp._find(Texts{b, a}), reference::find(Texts{b, a}));
    }
    for (int round = 0; round < 60; ++round) {
        const QString alphabet = round % 2 ? QStringLiteral("abc") : QStringLiteral("abcdefghşı🙂");
        Text a = t(randomText(rng, alphabet, 40));
        Text b;
        const Text letters = t(alphabet);
        // Builds 200 to 349 elements, so the n-gram scan is in charge whatever the length of a.
        for (int n = 200 + int(rng.bounded(150)); n > 0; --n)
            b.push_back(letters[std::size_t(rng.bounded(int(letters.size())))]);
        // In every third round the long text comes first, because the scan has to find the shorter
        // one on either side.
        if (round % 3 == 0)
            std::swap(a, b);
        QCOMPARE(fromText(lcs._custom(Texts{a, b})), fromText(reference::scan(Texts{a, b})));
        QCOMPARE(ratcliff_obershelp._find(Texts{a, b}), reference::find(Texts{a, b}));
    }
}

void tst_TextDist::preparedTargetMatchesPlainDistance()
{
    QRandomGenerator rng(7);
    const RatcliffObershelp::Target target(t(QStringLiteral("print(\"_STR_\")  # çıktı")));
    // An empty target has no positions to look up, yet must still give 0 against an empty text and
    // 1 against any other.
    const RatcliffObershelp::Target empty(Text{});
    for (int round = 0; round < 300; ++round) {
        // Drawn mostly from the letters of the target itself, so that many blocks match.
        const Text a = t(randomText(rng, QStringLiteral("print(\"_STR_\") #çıkt\n"), 40));
        QCOMPARE(ratcliff_obershelp.distance(a, target), ratcliff_obershelp.distance(a, target.text()));
        QCOMPARE(ratcliff_obershelp.distance(a, empty), ratcliff_obershelp.distance(a, Text{}));
    }
    // A long second text goes through the long-string rule in both forms.
    const Text longB = t(QString(150, QLatin1Char('b')) + QStringLiteral("cbb") + QString(100, QLatin1Char('a')));
    const RatcliffObershelp::Target longTarget(longB);
    QCOMPARE(ratcliff_obershelp.distance(t("babca"), longTarget), ratcliff_obershelp.distance(t("babca"), longB));
}

// Pairs stay at 199 characters or fewer, where the block earliest in the first text wins, as it
// does in difflib. Without Python the test is skipped, not failed.
void tst_TextDist::agreesWithDifflib()
{
    if (!QFileInfo::exists(QString::fromLatin1(kPython)))
        QSKIP("/usr/bin/python3 is not installed");
    QRandomGenerator rng(424242);
    const QStringList alphabets{QStringLiteral("ab"), QStringLiteral("abc "), QStringLiteral("print(x)=\"_STR_\n"),
                                QStringLiteral("aşğıüöç🙂\t"), QStringLiteral("abcdefghijklmnopqrstuvwxyz(). ")};
    QJsonArray pairs;
    std::vector<std::pair<QString, QString>> cases;
    // Lengths on both sides of one machine word of positions (64) and of the 200-character rule.
    const int maxLens[] = {40, 199, 63, 64, 65, 130};
    for (int i = 0; i < 1200; ++i) {
        // The alphabet changes with every case and the length after every 5, so 30 cases in a row
        // cover each combination once and 1200 cover it 40 times.
        const QString &alphabet = alphabets[i % alphabets.size()];
        const int maxLen = maxLens[(i / alphabets.size()) % 6];
        cases.emplace_back(randomText(rng, alphabet, maxLen), randomText(rng, alphabet, maxLen));
        pairs.append(QJsonArray{cases.back().first, cases.back().second});
    }
    // autojunk is off because difflib would otherwise ignore frequent elements in long texts. repr
    // writes enough digits to read the same double back, and there is no line end after the last
    // ratio, so the split below gives one entry per pair.
    const QString script = QStringLiteral(
        "import sys, json, difflib\n"
        "pairs = json.loads(sys.stdin.buffer.read().decode('utf-8'))\n"
        "out = [repr(difflib.SequenceMatcher(None, a, b, autojunk=False).ratio()) for a, b in pairs]\n"
        "sys.stdout.write('\\n'.join(out))\n");
    QProcess python;
    // -I starts Python in isolated mode, so environment variables and user packages cannot change
    // the result.
    python.start(QString::fromLatin1(kPython), {QStringLiteral("-I"), QStringLiteral("-c"), script});
    QVERIFY(python.waitForStarted());
    python.write(QJsonDocument(pairs).toJson(QJsonDocument::Compact));
    // The script reads until its input ends; left open, the channel would keep it waiting until
    // the time limit.
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(60000));
    QCOMPARE(python.exitCode(), 0);
    const QStringList ratios = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(ratios.size(), int(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const double ours = ratcliff_obershelp.similarity(t(cases[i].first), t(cases[i].second));
        const double theirs = ratios[int(i)].toDouble();
        // Compared with != on purpose: the two doubles must be identical, which is stricter than
        // QCOMPARE. On failure both are printed in full, since rounded they could look the same.
        if (ours != theirs)
            QFAIL(qPrintable(QStringLiteral("%1 / %2: %3 against difflib %4")
                                 .arg(cases[i].first, cases[i].second, QString::number(ours, 'g', 17), ratios[int(i)])));
        // The search's own forms: a pair's distance and the distance to a prepared second text.
        const double expected = (cases[i].first.isEmpty() && cases[i].second.isEmpty()) ? 0 : 1 - theirs;
        const RatcliffObershelp::Target target(t(cases[i].second));
        QCOMPARE(ratcliff_obershelp.distance(t(cases[i].first), t(cases[i].second)), expected);
        QCOMPARE(ratcliff_obershelp.distance(t(cases[i].first), target), expected);
    }
}

QTEST_GUILESS_MAIN(tst_TextDist)
#include "tst_TextDist.moc"

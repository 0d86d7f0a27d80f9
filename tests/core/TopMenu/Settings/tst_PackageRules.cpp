/*
 * Checks the rules for package names and versions, the index addresses built from them, the
 * sorting of versions and the choice of the one selected at first. The pieces build on each other:
 * newestFirst turns a reply's release list into the displayed order, and preselected expects a
 * list in that order and returns an index into it. When the current version is not listed, that
 * choice rests on the same notion of a final release that finalRelease tests alone. Most tests are
 * tables, so a new case is usually one more row. No state is shared between them.
 */
#include <QtTest>

#include <algorithm>

#include "naturalorder.h"
#include "versionchoice.h"
#include "packagename.h"

// Package names and versions before they reach an address or pip, and the natural version order.
class tst_PackageRules : public QObject
{
    Q_OBJECT
private slots:
    void nameCheck_data();
    void nameCheck();
    void normalize_data();
    void normalize();
    void versionCheck_data();
    void versionCheck();
    void addresses();
    void newestFirst_data();
    void newestFirst();
    void orderIsTotal();
    void finalRelease_data();
    void finalRelease();
    void preselected_data();
    void preselected();
};

void tst_PackageRules::nameCheck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    // Accepted names are made of ASCII letters, digits and the separators dot, underscore and
    // dash, and both ends must be a letter or digit. The refused rows hold characters that would
    // change the address (slash, ?, #, %) or that pip would read as an option or a version
    // condition.
    QTest::newRow("plain") << "requests" << true;
    QTest::newRow("capitals and underscore") << "Tiny_Demo" << true;
    QTest::newRow("dotted") << "zope.interface" << true;
    QTest::newRow("one character") << "x" << true;
    QTest::newRow("digits") << "2to3" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank inside") << "tiny demo" << false;
    QTest::newRow("blank around") << " numpy " << false;
    QTest::newRow("option-looking") << "-r x" << false;
    QTest::newRow("leading dash") << "-e" << false;
    QTest::newRow("trailing dot") << "numpy." << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("parent folder") << "../x" << false;
    QTest::newRow("dot dot alone") << ".." << false;
    QTest::newRow("query") << "x?y=1" << false;
    QTest::newRow("fragment") << "x#y" << false;
    QTest::newRow("percent") << "x%2F" << false;
    QTest::newRow("requirement") << "x==1.0" << false;
    QTest::newRow("url") << "http://evil/x" << false;
    // A check by Unicode letter class would let this through; the rule is ASCII only.
    QTest::newRow("non-ASCII letter") << QStringLiteral("çalış") << false;
    QTest::newRow("line feed") << "a\nb" << false;
    // In a PCRE pattern $ also matches just before a final line feed, so a check anchored only
    // that way would accept this name.
    QTest::newRow("trailing line feed") << "requests\n" << false;
    QTest::newRow("trailing carriage return and line feed") << "requests\r\n" << false;
}

void tst_PackageRules::nameCheck()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(packages::isValidName(name), valid);
}

void tst_PackageRules::normalize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("underscore") << "typing_extensions" << "typing-extensions";
    QTest::newRow("capitals") << "Tiny_Demo" << "tiny-demo";
    // A run of separators becomes one dash whatever its mix: "._-" gives one and ".." gives one.
    QTest::newRow("runs of separators") << "a._-b..c" << "a-b-c";
    QTest::newRow("dot") << "zope.interface" << "zope-interface";
    QTest::newRow("capital I stays dotless-free") << "PIL" << "pil";
}

void tst_PackageRules::normalize()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(packages::normalize(name), expected);
    // In each row the two spellings differ as plain strings, so sameName has to see past case and
    // separators.
    QVERIFY(packages::sameName(name, expected));
}

void tst_PackageRules::versionCheck_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("valid");
    // Versions allow more than names: "!" for an epoch, "+" for a local part, and dashes or
    // underscores after the start. Blanks, semicolons and "@" stay out because the version is
    // joined to the name as name==version, where pip would read them as further requirement
    // syntax.
    QTest::newRow("release") << "1.10.0" << true;
    QTest::newRow("candidate") << "1.0rc1" << true;
    QTest::newRow("epoch and local") << "1!2.0+local_1" << true;
    QTest::newRow("post with dash") << "1.0-1" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("leading dash") << "-1" << false;
    QTest::newRow("blank") << "1.0 ; x" << false;
    QTest::newRow("marker") << "1.0;python_version<'4'" << false;
    QTest::newRow("url") << "1@http://x" << false;
    QTest::newRow("trailing line feed") << "1.0\n" << false;
}

void tst_PackageRules::versionCheck()
{
    QFETCH(QString, version);
    QFETCH(bool, valid);
    QCOMPARE(packages::isValidVersion(version), valid);
}

void tst_PackageRules::addresses()
{
    const QString base = QStringLiteral("https://pypi.org");
    // The base comes without a trailing slash. The document address ends in /json, while the
    // project page ends in a slash.
    QCOMPARE(packages::jsonPageUrl(base, QStringLiteral("numpy")), QStringLiteral("https://pypi.org/pypi/numpy/json"));
    QCOMPARE(packages::projectPageUrl(base, QStringLiteral("numpy")), QStringLiteral("https://pypi.org/project/numpy/"));
    // Outside the ASCII rule a character is percent-encoded in the document address only.
    QCOMPARE(packages::jsonPageUrl(base, QStringLiteral("ça y")), QStringLiteral("https://pypi.org/pypi/%C3%A7a%20y/json"));
    QCOMPARE(packages::projectPageUrl(base, QStringLiteral("ça")), QStringLiteral("https://pypi.org/project/ça/"));
    QCOMPARE(packages::indexHost(base), QStringLiteral("pypi.org"));
    // Only the host is returned: the scheme and the port 8080 are dropped.
    QCOMPARE(packages::indexHost(QStringLiteral("http://127.0.0.1:8080")), QStringLiteral("127.0.0.1"));
}

void tst_PackageRules::newestFirst_data()
{
    QTest::addColumn<QStringList>("reply");
    QTest::addColumn<QStringList>("listed");
    // Digit runs compare as numbers, so 0.10 is above 0.9 because 10 > 9; as plain text it would
    // be below.
    QTest::newRow("numbers by value") << QStringList{"0.9", "0.10", "1.0"} << QStringList{"1.0", "0.10", "0.9"};
    // After the common "1.0" the text runs "rc" and "." are compared by character code, and r is
    // above the dot. The candidate therefore lands on top, and the shorter 1.0 comes last.
    // Skipping pre-releases is left to versionchoice.
    QTest::newRow("release kinds unknown")
        << QStringList{"1.0", "1.0.1", "1.0rc1"} << QStringList{"1.0rc1", "1.0.1", "1.0"};
    QTest::newRow("leading letter on top") << QStringList{"1.0", "dev1", "2.0"} << QStringList{"dev1", "2.0", "1.0"};
    // 01 and 1 have the same value, so the two versions tie. Ties come out in the reverse of the
    // reply's order, which is what a stable ascending sort followed by a reversal gives.
    QTest::newRow("leading zeros tie, reversed")
        << QStringList{"1.01", "1.1"} << QStringList{"1.1", "1.01"};
    QTest::newRow("worked example")
        << QStringList{"0.9", "1.0", "1.0rc1", "1.10.0", "1.2"}
        << QStringList{"1.10.0", "1.2", "1.0rc1", "1.0", "0.9"};
    // The long numbers do not fit a 64-bit integer. The reply is already in the expected order, so
    // a comparison that overflowed both to the same value would make them tie, swap them and fail.
    QTest::newRow("digit run longer than 64 bits")
        << QStringList{"10000000000000000000000001", "9999999999999999999999999", "2"}
        << QStringList{"10000000000000000000000001", "9999999999999999999999999", "2"};
    // By code a (97) is above B (66); ignoring case would put 1B first. The bare 1 is a prefix of
    // both and sorts below them.
    QTest::newRow("text runs by code, case counts") << QStringList{"1a", "1B", "1"} << QStringList{"1a", "1B", "1"};
    QTest::newRow("empty version first in order") << QStringList{"1", ""} << QStringList{"1", ""};
    QTest::newRow("none") << QStringList{} << QStringList{};
}

void tst_PackageRules::newestFirst()
{
    QFETCH(QStringList, reply);
    QFETCH(QStringList, listed);
    QCOMPARE(naturalorder::newestFirst(reply), listed);
}

// Versions that are not in any standard form must still sort consistently.
void tst_PackageRules::orderIsTotal()
{
    // Sorting with an inconsistent comparison is undefined behaviour in the standard algorithms,
    // so all pairs and triples of these strings are tried, including the empty one, ties such as
    // 1.0 and 1.00, and characters outside ASCII.
    const QStringList odd{"", "x", "1..2", "1.0", "1.00", "1.0a", "a1", "A1", "٣", "3", "1-", "-1", "1.0.0.0.0",
                          QStringLiteral("1\u00e9"), QStringLiteral("1\U0001F600"), "007", "7", "1.2.3rc4"};
    for (const QString &a : odd) {
        QCOMPARE(naturalorder::compare(a, a), 0);
        for (const QString &b : odd) {
            const int ab = naturalorder::compare(a, b);
            const int ba = naturalorder::compare(b, a);
            // Swapping the arguments must flip the sign, and equality must hold both ways. Only
            // signs are checked, so compare may return any negative or positive number.
            QVERIFY2((ab < 0) == (ba > 0) && (ab == 0) == (ba == 0), qPrintable(a + QStringLiteral(" / ") + b));
            for (const QString &c : odd) {
                // Transitivity: whenever a <= b and b <= c, a <= c must follow. Ties count too, so
                // equal versions have to behave alike towards a third.
                if (ab <= 0 && naturalorder::compare(b, c) <= 0)
                    QVERIFY2(naturalorder::compare(a, c) <= 0, qPrintable(a + QStringLiteral(" / ") + b + QStringLiteral(" / ") + c));
            }
        }
    }
    // An Arabic-Indic three is the digit three.
    QCOMPARE(naturalorder::compare(QStringLiteral("\u0663"), QStringLiteral("3")), 0);
    QVERIFY(naturalorder::compare(QStringLiteral("007"), QStringLiteral("7")) == 0);
}

void tst_PackageRules::finalRelease_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("final");
    // A version is final unless it carries a pre-release or development marker, in either case and
    // with or without a dot before it. Post-releases, epochs and a leading v do not make it a
    // pre-release.
    QTest::newRow("release") << "2.0" << true;
    QTest::newRow("long release") << "1.10.0.3" << true;
    QTest::newRow("release candidate") << "2.0rc1" << false;
    QTest::newRow("alpha") << "1.0a1" << false;
    QTest::newRow("beta, dotted") << "1.0.b2" << false;
    QTest::newRow("c") << "1.0c1" << false;
    QTest::newRow("preview, spelled out") << "3.0.preview2" << false;
    QTest::newRow("capital RC") << "2.0RC1" << false;
    QTest::newRow("development") << "1.0.dev3" << false;
    QTest::newRow("post-release") << "2.0.post1" << true;
    QTest::newRow("post-release, dash") << "2.0-1" << true;
    // The candidate marker outweighs the post-release that follows it.
    QTest::newRow("post of a candidate") << "2.0rc1.post1" << false;
    QTest::newRow("epoch") << "1!2.0" << true;
    // Letters after the plus belong to the local part and must not be searched for markers.
    QTest::newRow("local part") << "1.0+ubuntu.1" << true;
    QTest::newRow("leading v") << "v1.0" << true;
    // Text that does not have the form of a version is never final, so it cannot be preselected
    // ahead of a real release.
    QTest::newRow("outside the rule") << "dev1" << false;
    QTest::newRow("letters only") << "x" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_PackageRules::finalRelease()
{
    QFETCH(QString, version);
    // The name final is allowed for a variable because C++ reserves it only in certain positions.
    QFETCH(bool, final);
    QCOMPARE(versionchoice::isFinalRelease(version), final);
}

void tst_PackageRules::preselected_data()
{
    QTest::addColumn<QStringList>("versions"); // newest first, as the box lists them
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("index");
    const QStringList candidateOnTop{"2.0rc1", "2.0", "1.0"};
    // The choice goes in three steps: the current version if it is listed, else the first final
    // release, else index 0. An empty string stands for no current version.
    QTest::newRow("current under a candidate") << candidateOnTop << "2.0" << 1;
    QTest::newRow("current is the candidate") << candidateOnTop << "2.0rc1" << 0;
    QTest::newRow("no current: newest final") << candidateOnTop << "" << 1;
    // 9.9 is not in the list, so the search runs from the top: 3.0b1 and 2.1.dev0 are passed over
    // and 2.0.post1 at index 2 counts as final.
    QTest::newRow("current not listed: newest final") << QStringList{"3.0b1", "2.1.dev0", "2.0.post1", "2.0"}
                                                      << "9.9" << 2;
    QTest::newRow("only pre-releases: the first") << QStringList{"3.0b1", "3.0a1"} << "" << 0;
    QTest::newRow("worked example: current on top") << QStringList{"1.10.0", "1.2", "1.0rc1", "1.0", "0.9"}
                                                    << "1.10.0" << 0;
    QTest::newRow("a letter version on top") << QStringList{"dev1", "2.0", "1.0"} << "" << 1;
    // With nothing to select the result is -1; 0 would point past the end of the empty list.
    QTest::newRow("empty list") << QStringList{} << "1.0" << -1;
}

void tst_PackageRules::preselected()
{
    QFETCH(QStringList, versions);
    QFETCH(QString, current);
    QFETCH(int, index);
    QCOMPARE(versionchoice::preselected(versions, current), index);
}

QTEST_GUILESS_MAIN(tst_PackageRules)
#include "tst_PackageRules.moc"

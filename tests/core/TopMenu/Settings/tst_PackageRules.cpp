#include <QtTest>

#include <algorithm>

#include "naturalorder.h"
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
};

void tst_PackageRules::nameCheck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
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
    QTest::newRow("non-ASCII letter") << QStringLiteral("çalış") << false;
    QTest::newRow("line feed") << "a\nb" << false;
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
    QTest::newRow("runs of separators") << "a._-b..c" << "a-b-c";
    QTest::newRow("dot") << "zope.interface" << "zope-interface";
    QTest::newRow("capital I stays dotless-free") << "PIL" << "pil";
}

void tst_PackageRules::normalize()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(packages::normalize(name), expected);
    QVERIFY(packages::sameName(name, expected));
}

void tst_PackageRules::versionCheck_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("valid");
    QTest::newRow("release") << "1.10.0" << true;
    QTest::newRow("candidate") << "1.0rc1" << true;
    QTest::newRow("epoch and local") << "1!2.0+local_1" << true;
    QTest::newRow("post with dash") << "1.0-1" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("leading dash") << "-1" << false;
    QTest::newRow("blank") << "1.0 ; x" << false;
    QTest::newRow("marker") << "1.0;python_version<'4'" << false;
    QTest::newRow("url") << "1@http://x" << false;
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
    QCOMPARE(packages::jsonPageUrl(base, QStringLiteral("numpy")), QStringLiteral("https://pypi.org/pypi/numpy/json"));
    QCOMPARE(packages::projectPageUrl(base, QStringLiteral("numpy")), QStringLiteral("https://pypi.org/project/numpy/"));
    // Outside the ASCII rule a character is percent-encoded in the document address only.
    QCOMPARE(packages::jsonPageUrl(base, QStringLiteral("ça y")), QStringLiteral("https://pypi.org/pypi/%C3%A7a%20y/json"));
    QCOMPARE(packages::projectPageUrl(base, QStringLiteral("ça")), QStringLiteral("https://pypi.org/project/ça/"));
    QCOMPARE(packages::indexHost(base), QStringLiteral("pypi.org"));
    QCOMPARE(packages::indexHost(QStringLiteral("http://127.0.0.1:8080")), QStringLiteral("127.0.0.1"));
}

void tst_PackageRules::newestFirst_data()
{
    QTest::addColumn<QStringList>("reply");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("numbers by value") << QStringList{"0.9", "0.10", "1.0"} << QStringList{"1.0", "0.10", "0.9"};
    QTest::newRow("release kinds unknown")
        << QStringList{"1.0", "1.0.1", "1.0rc1"} << QStringList{"1.0rc1", "1.0.1", "1.0"};
    QTest::newRow("leading letter on top") << QStringList{"1.0", "dev1", "2.0"} << QStringList{"dev1", "2.0", "1.0"};
    QTest::newRow("leading zeros tie, reversed")
        << QStringList{"1.01", "1.1"} << QStringList{"1.1", "1.01"};
    QTest::newRow("worked example")
        << QStringList{"0.9", "1.0", "1.0rc1", "1.10.0", "1.2"}
        << QStringList{"1.10.0", "1.2", "1.0rc1", "1.0", "0.9"};
    QTest::newRow("digit run longer than 64 bits")
        << QStringList{"10000000000000000000000001", "9999999999999999999999999", "2"}
        << QStringList{"10000000000000000000000001", "9999999999999999999999999", "2"};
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
    const QStringList odd{"", "x", "1..2", "1.0", "1.00", "1.0a", "a1", "A1", "٣", "3", "1-", "-1", "1.0.0.0.0",
                          QStringLiteral("1\u00e9"), QStringLiteral("1\U0001F600"), "007", "7", "1.2.3rc4"};
    for (const QString &a : odd) {
        QCOMPARE(naturalorder::compare(a, a), 0);
        for (const QString &b : odd) {
            const int ab = naturalorder::compare(a, b);
            const int ba = naturalorder::compare(b, a);
            QVERIFY2((ab < 0) == (ba > 0) && (ab == 0) == (ba == 0), qPrintable(a + QStringLiteral(" / ") + b));
            for (const QString &c : odd) {
                if (ab <= 0 && naturalorder::compare(b, c) <= 0)
                    QVERIFY2(naturalorder::compare(a, c) <= 0, qPrintable(a + QStringLiteral(" / ") + b + QStringLiteral(" / ") + c));
            }
        }
    }
    // An Arabic-Indic three is the digit three.
    QCOMPARE(naturalorder::compare(QStringLiteral("\u0663"), QStringLiteral("3")), 0);
    QVERIFY(naturalorder::compare(QStringLiteral("007"), QStringLiteral("7")) == 0);
}

QTEST_GUILESS_MAIN(tst_PackageRules)
#include "tst_PackageRules.moc"

// Help references: page and anchor, the URL that shows them, what stays inside the help folder,
// and the ordered reference → title table.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "helpreference.h"

// Checks how help references are split, resolved and kept in a title table, using real files. Qt
// Test runs initTestCase once before the other slots; it builds a small help folder in a temporary
// directory and sets m_help, which the resolve, marker and navigation tests read. Those tests
// leave the folder as it is, so their order does not matter. The splitting and table tests use no
// files. References have the form page#anchor, and a topic name adds a blank and a title after
// that.
class tst_HelpReference : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pageAndAnchor_data();
    void pageAndAnchor();
    void resolve_data();
    void resolve();
    void marker_data();
    void marker();
    void helpMarker_data();
    void helpMarker();
    void navigation_data();
    void navigation();
    void tableKeepsFirstPlaceAndLatestTitle();
    void getKeyIsExactAndFirstWins();

private:
    bool touch(const QString &path);
    // Removed together with its contents when the test object is destroyed, so the pages stay
    // available to the slots that need them.
    QTemporaryDir m_dir;
    QString m_help; // ends with "/", as the settings give it
};

// Creates a page with some content and reports failure as false. write() returns -1 on error,
// hence the test for more than zero. Parent folders are not created, so they must exist before the
// call.
bool tst_HelpReference::touch(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("<html><body id=\"a\"></body></html>") > 0;
}

void tst_HelpReference::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Help/alt")));
    // This folder's full name contains "#". A lookup of the whole reference "klasor#x" would find
    // it, whereas the part before "#" names nothing on disk.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Help/klasor#x")));
    // The closing slash matters: the tests append page names directly to this string.
    m_help = m_dir.path() + QStringLiteral("/Help/");
    QVERIFY(touch(m_help + QStringLiteral("print.html")));
    QVERIFY(touch(m_help + QStringLiteral("alt/sayfa.html")));
    // This page sits beside the help folder, not in it, and is the target of the rows that try to
    // leave the folder.
    QVERIFY(touch(m_dir.path() + QStringLiteral("/disarida.html")));
    // QFile::link takes the existing file first and the new link second. The link lies inside the
    // help folder but leads out of it, so only a check that follows links can tell.
    QVERIFY(QFile::link(m_dir.path() + QStringLiteral("/disarida.html"), m_help + QStringLiteral("bag.html")));
}

void tst_HelpReference::pageAndAnchor_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("hasAnchor");
    QTest::addColumn<QString>("anchor");
    QTest::newRow("page and anchor") << "print.html#fstring" << "print.html" << true << "fstring";
    // The anchor is the text between the first and second "#"; "son" is dropped.
    QTest::newRow("second # ends the anchor") << "a.html#orta#son" << "a.html" << true << "orta";
    // An empty anchor differs from no anchor: with a trailing "#" the optional holds an empty
    // string, without "#" it holds nothing.
    QTest::newRow("ends with #") << "a.html#" << "a.html" << true << "";
    QTest::newRow("no #") << "a.html" << "a.html" << false << "";
    QTest::newRow("anchor without page") << "#ornekler" << "" << true << "ornekler";
}

void tst_HelpReference::pageAndAnchor()
{
    QFETCH(QString, reference);
    QFETCH(QString, page);
    QFETCH(bool, hasAnchor);
    QFETCH(QString, anchor);
    QCOMPARE(helpref::pageOf(reference), page);
    const std::optional<QString> got = helpref::anchorOf(reference);
    // Presence is compared before the value is read, so the dereference below happens only when an
    // anchor was returned.
    QCOMPARE(got.has_value(), hasAnchor);
    if (hasAnchor)
        QCOMPARE(*got, anchor);
}

void tst_HelpReference::resolve_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("file");      // relative to the help folder; empty: refused
    QTest::addColumn<QString>("fragment");  // "-": no fragment at all
    // Part of the Turkish error message a refusal must contain; empty when the reference is to be
    // accepted.
    QTest::addColumn<QString>("refusal");
    QTest::newRow("page with anchor") << "print.html#ornekler" << "print.html" << "ornekler" << "";
    QTest::newRow("page in a subfolder") << "alt/sayfa.html#a" << "alt/sayfa.html" << "a" << "";
    // Dot-dot alone is no reason to refuse: the path is judged by where it ends, here back at
    // print.html.
    QTest::newRow("dot-dot that stays inside") << "alt/../print.html#a" << "print.html" << "a" << "";
    QTest::newRow("two # take the middle") << "print.html#orta#son" << "print.html" << "orta" << "";
    QTest::newRow("trailing # gives an empty fragment") << "print.html#" << "print.html" << "" << "";
    QTest::newRow("no # loads the page without fragment") << "print.html" << "print.html" << "-" << "";
    QTest::newRow("anchor without page") << "#ornekler" << "" << "" << "belirtilmemiş";
    QTest::newRow("missing page") << "yok.html#a" << "" << "" << "bulunamadı";
    // The folder exists, yet it gets the same message as a missing page, so existence alone is not
    // enough.
    QTest::newRow("folder is not a page") << "alt#a" << "" << "" << "bulunamadı";
    QTest::newRow("dot-dot out of the folder") << "../disarida.html#a" << "" << "" << "dışında";
    QTest::newRow("absolute path") << "/etc/hostname#a" << "" << "" << "dışında";
    QTest::newRow("link pointing outside") << "bag.html#a" << "" << "" << "dışında";
    // The backslash has to be treated as a separator on each platform. Read as part of a file
    // name, this would be reported as missing instead of outside.
    QTest::newRow("backslash path") << "..\\disarida.html#a" << "" << "" << "dışında";
}

void tst_HelpReference::resolve()
{
    QFETCH(QString, reference);
    QFETCH(QString, file);
    QFETCH(QString, fragment);
    QFETCH(QString, refusal);
    const helpref::Target target = helpref::resolve(m_help, reference);
    // A refused reference must also leave the URL empty. The row ends here, because its file and
    // fragment columns carry no expectation.
    if (!refusal.isEmpty()) {
        QVERIFY(!target.ok);
        QVERIFY(target.url.isEmpty());
        QVERIFY2(target.error.contains(refusal), qPrintable(target.error));
        return;
    }
    QVERIFY2(target.ok, qPrintable(target.error));
    QVERIFY(target.url.isLocalFile());
    // Canonical paths drop dot-dot and follow links, so "alt/../print.html" equals "print.html",
    // and a temporary directory reached through a link does no harm.
    QCOMPARE(QFileInfo(target.url.toLocalFile()).canonicalFilePath(),
             QFileInfo(m_help + file).canonicalFilePath());
    // QUrl tells a missing fragment from an empty one, so "print.html" and "print.html#" need
    // different checks.
    if (fragment == QLatin1String("-")) {
        QVERIFY(!target.url.hasFragment());
    } else {
        QVERIFY(target.url.hasFragment());
        QCOMPARE(target.url.fragment(), fragment);
    }
}

// pageExists accepts the same kinds of page as resolve: a file, not a folder, that really lies
// inside the help folder.
void tst_HelpReference::marker_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("marker");
    QTest::newRow("existing page") << "print.html#a" << true;
    QTest::newRow("existing page, no #") << "print.html" << true;
    QTest::newRow("missing page") << "yok.html#a" << false;
    QTest::newRow("anchor without page") << "#a" << false;
    QTest::newRow("folder named up to #") << "klasor#x" << false;
    QTest::newRow("outside the folder") << "../disarida.html#a" << false;
    QTest::newRow("link pointing outside") << "bag.html#a" << false;
}

void tst_HelpReference::marker()
{
    QFETCH(QString, reference);
    QFETCH(bool, marker);
    QCOMPARE(helpref::pageExists(m_help, reference), marker);
}

// Looser than pageExists: whatever precedes the first "#" is appended to the help folder and only
// has to exist. Folders and files outside therefore count, and an empty part stands for the help
// folder itself.
void tst_HelpReference::helpMarker_data()
{
    QTest::addColumn<QString>("topicName");
    QTest::addColumn<bool>("marker");
    QTest::newRow("page and title") << "print.html#a Ekrana Yazdırma" << true;
    QTest::newRow("page in a subfolder") << "alt/sayfa.html#a Alt Sayfa" << true;
    QTest::newRow("missing page") << "yok.html#a Sayfasız" << false;
    // Without "#" there is nothing to cut at, so the name looked for is the full "print.html
    // Çapasız Başlık", title included.
    QTest::newRow("no #: the whole name is tested") << "print.html Çapasız Başlık" << false;
    QTest::newRow("first # in the title") << "print.html Başlık#x" << false;
    QTest::newRow("a folder counts") << "alt#a Alt Klasör" << true;
    QTest::newRow("leading #: the help folder itself") << "#ornekler Çapa" << true;
    QTest::newRow("no blank, no #") << "KonuAdı" << false;
    QTest::newRow("no blank, page before #") << "print.html#a" << true;
    // Only the icon follows the name; opening such a page is refused by resolve().
    QTest::newRow("existing file outside") << "../disarida.html#a Dışarıda" << true;
}

void tst_HelpReference::helpMarker()
{
    QFETCH(QString, topicName);
    QFETCH(bool, marker);
    QCOMPARE(helpref::hasHelpMarker(m_help, topicName), marker);
}

// The rows read m_help while the table is being filled, which works because initTestCase has
// already run by then.
void tst_HelpReference::navigation_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("inside");
    const QUrl page = QUrl::fromLocalFile(m_help + QStringLiteral("print.html"));
    // fromLocalFile takes "#" as part of the file name, so the anchor has to be set on the URL
    // separately.
    QUrl withFragment = page;
    withFragment.setFragment(QStringLiteral("a"));
    QTest::newRow("help page") << page << true;
    QTest::newRow("help page with anchor") << withFragment << true;
    QTest::newRow("page in a subfolder") << QUrl::fromLocalFile(m_help + QStringLiteral("alt/sayfa.html")) << true;
    QTest::newRow("file outside") << QUrl::fromLocalFile(m_dir.path() + QStringLiteral("/disarida.html")) << false;
    QTest::newRow("link out of the folder") << QUrl::fromLocalFile(m_help + QStringLiteral("bag.html")) << false;
    // As text this path begins with the help folder, so comparing prefixes without resolving the
    // dots would let it through.
    QTest::newRow("dot-dot") << QUrl::fromLocalFile(m_help + QStringLiteral("../disarida.html")) << false;
    // The page name matches an existing help page; the URL must still be refused because it is not
    // a local file.
    QTest::newRow("web address") << QUrl(QStringLiteral("https://example.org/print.html")) << false;
    QTest::newRow("javascript") << QUrl(QStringLiteral("javascript:alert(1)")) << false;
}

void tst_HelpReference::navigation()
{
    QFETCH(QUrl, url);
    QFETCH(bool, inside);
    QCOMPARE(helpref::isInsideHelpFolder(m_help, url), inside);
}

// Merging replaces the title of a known reference in place and appends new ones. "a.html#x" comes
// last in the second table yet stays at index 0, while "c.html#z" goes to index 2. The old title
// must stop leading to the reference.
void tst_HelpReference::tableKeepsFirstPlaceAndLatestTitle()
{
    helpref::Descriptions table;
    table.insert(QStringLiteral("a.html#x"), QStringLiteral("Eski"));
    table.insert(QStringLiteral("b.html#y"), QStringLiteral("İki"));
    helpref::Descriptions later;
    later.insert(QStringLiteral("c.html#z"), QStringLiteral("Üç"));
    later.insert(QStringLiteral("a.html#x"), QStringLiteral("Yeni"));
    table.merge(later);
    QCOMPARE(table.size(), 3);
    QCOMPARE(table.items().at(0).first, QStringLiteral("a.html#x"));
    QCOMPARE(table.getKey(QStringLiteral("Yeni")), std::optional<QString>(QStringLiteral("a.html#x")));
    QVERIFY(!table.getKey(QStringLiteral("Eski")));
    QCOMPARE(table.items().at(2).first, QStringLiteral("c.html#z"));
}

// Two references may carry the same title; the lookup by title then returns the one inserted
// first. Titles must match exactly, so a different case or a trailing blank finds nothing.
void tst_HelpReference::getKeyIsExactAndFirstWins()
{
    helpref::Descriptions table;
    table.insert(QStringLiteral("if.html#a"), QStringLiteral("Koşullar"));
    table.insert(QStringLiteral("while.html#b"), QStringLiteral("Koşullar"));
    QCOMPARE(*table.getKey(QStringLiteral("Koşullar")), QStringLiteral("if.html#a"));
    QVERIFY(!table.getKey(QStringLiteral("koşullar")));
    QVERIFY(!table.getKey(QStringLiteral("Koşullar ")));
    QVERIFY(!table.getKey(QStringLiteral("KOŞULLAR")));
}

QTEST_GUILESS_MAIN(tst_HelpReference)
#include "tst_HelpReference.moc"

// The console of a run, as a learner's desktop shows it: the real launcher in the default
// xterm template, on a private X server with a window manager. Its window is named after the
// program's file, in UTF-8, whatever the session's locale.
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "configuration.h"
#include "consolecommand.h"
#include "testhome.h"
#include "xtestserver.h"

namespace {

// One X property as the server holds it: its type's name and its bytes.
struct Property {
    // Both members stay empty when the window lacks the property or the request fails, so a caller
    // can compare them without a separate check.
    QByteArray type;
    QByteArray value;
};

// The second argument of the request, 0, lets the server create an unknown atom, so XCB_ATOM_NONE
// comes back only when the request itself fails.
xcb_atom_t atomOf(xcb_connection_t *c, const char *name)
{
    auto *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

QByteArray atomName(xcb_connection_t *c, xcb_atom_t atom)
{
    auto *reply = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr);
    if (!reply)
        return QByteArray();
    // The name in the reply has no closing NUL, so its length is passed along; the bytes are
    // copied before the reply is freed.
    const QByteArray name(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
    std::free(reply);
    return name;
}

Property xproperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t name)
{
    Property p;
    // Reads without deleting and accepts whatever type is stored, since the type is itself under
    // test. The length counts 32-bit units: 4096 allows 16 KiB, and a longer value would be cut.
    auto *reply = xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr);
    if (!reply)
        return p;
    // A missing property still gets a reply, with the type None.
    if (reply->type != XCB_ATOM_NONE) {
        p.type = atomName(c, reply->type);
        p.value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    }
    std::free(reply);
    return p;
}

// The xterm client window below the root (under the window manager's frame), or 0.
xcb_window_t findXterm(xcb_connection_t *c, xcb_window_t at, int depth = 0)
{
    // WM_CLASS holds two NUL-separated strings, instance and class, hence a search inside the
    // bytes instead of a comparison. The root, at depth 0, is not tested.
    if (depth > 0 && xproperty(c, at, XCB_ATOM_WM_CLASS).value.contains("XTerm"))
        return at;
    // Windows down to five levels below the root are tested; the children of the fifth are not.
    if (depth > 4)
        return 0;
    auto *tree = xcb_query_tree_reply(c, xcb_query_tree(c, at), nullptr);
    // A window can vanish between being listed and being queried; that counts as not found, and
    // the caller's polling searches again.
    if (!tree)
        return 0;
    xcb_window_t found = 0;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i)
        found = findXterm(c, children[i], depth + 1);
    std::free(tree);
    return found;
}

} // namespace

class tst_ConsoleTitle : public QObject
{
    Q_OBJECT
private slots:
    void titleIsTheFileNameInUtf8_data();
    void titleIsTheFileNameInUtf8();
};

void tst_ConsoleTitle::titleIsTheFileNameInUtf8_data()
{
    QTest::addColumn<QString>("lang"); // the session's LANG
    QTest::newRow("bare session, LANG=C") << QStringLiteral("C");
    QTest::newRow("a UTF-8 locale that is not installed") << QStringLiteral("xx_XX.UTF-8");
    QTest::newRow("UTF-8 session") << QStringLiteral("C.UTF-8");
}

// Each row builds its own home and X server, so no console or marker file of an earlier locale can
// satisfy a later row.
void tst_ConsoleTitle::titleIsTheFileNameInUtf8()
{
    QFETCH(QString, lang);
    for (const char *tool : {"Xvfb", "twm", "xterm"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool))));
    }
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QVERIFY(!python.isEmpty());
    TestHome home;
    QVERIFY(home.isValid());
    XTestServer x(QStringLiteral("1366x768x24"));
    QVERIFY(x.isValid());
    QVERIFY(x.startWindowManager(home.file(QStringLiteral("twmrc"))));

    const QString work = home.file(QStringLiteral("calisma"));
    QVERIFY(QDir().mkpath(work));
    // The blanks try the quoting of the command; "ı" lies outside Latin-1 while "ö" lies inside
    // it, so a wrong encoding shows.
    const QString name = QStringLiteral("ilk programım örnek.py");
    const QString program = work + QLatin1Char('/') + name;
    {
        // The block closes the file, which flushes the source to disk before the console runs it.
        QFile f(program);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The relative marker lands in the working directory given to startConsole, where the test
        // looks for it; input() then keeps the program waiting while the titles are read.
        f.write("open('hazir', 'w').close()\ninput()\n");
    }
    const QString tmpl = Configuration().setStandard().get(QStringLiteral("Run"), QStringLiteral("xterm"));
    QCOMPARE(tmpl, QStringLiteral("xterm -hold -e \"python3 {}\""));
    const QString command = consolecommand::buildRunCommand(tmpl, program, QStringLiteral("xterm"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_CTYPE take precedence over LANG, so either one inherited from the tester's
    // session would hide the row's value.
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_CTYPE"));
    env.insert(QStringLiteral("LANG"), lang);
    env.insert(QStringLiteral("DISPLAY"), x.display());
    env = consolecommand::runEnvironment(env, home.file(QStringLiteral("Bin/run")), python,
                                         home.file(QStringLiteral("hata.txt")));
    QString why;
    QVERIFY2(consolecommand::startConsole(command, env, work, &why), qPrintable(why));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(work + QStringLiteral("/hazir")), 60000); // the program runs

    xcb_connection_t *c = xcb_connect(qPrintable(x.display()), nullptr);
    QVERIFY(!xcb_connection_has_error(c));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t netWmName = atomOf(c, "_NET_WM_NAME");
    xcb_window_t console = 0;
    // The assignment is repeated on each poll until a window turns up. Its title may be set later,
    // so the name is polled separately.
    QTRY_VERIFY_WITH_TIMEOUT((console = findXterm(c, root)) != 0, 20000);
    // The name the window manager's title bar and task lists read, in UTF-8.
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(xproperty(c, console, netWmName).value), name, 20000);
    QCOMPARE(xproperty(c, console, netWmName).type, QByteArray("UTF8_STRING"));
    // The old-style name holds the same letters: never Latin-1 (which has no "ı"), no stray quote.
    const Property wmName = xproperty(c, console, XCB_ATOM_WM_NAME);
    QVERIFY2(wmName.type == "UTF8_STRING" || wmName.type == "COMPOUND_TEXT", wmName.type.constData());
    // Only the ASCII ends are compared, because COMPOUND_TEXT encodes the other letters
    // differently from UTF-8: "ilk program" stops before "ı" and "rnek.py" starts after "ö".
    QVERIFY2(!wmName.value.endsWith('\'') && wmName.value.startsWith("ilk program") && wmName.value.endsWith("rnek.py"),
             wmName.value.constData());
    xcb_disconnect(c);
}

// The test process opens no windows of its own and reaches the private server through xcb, so it
// needs no display to start.
QTEST_GUILESS_MAIN(tst_ConsoleTitle)
#include "tst_ConsoleTitle.moc"

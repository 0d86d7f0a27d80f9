/*
 * Exercises TestProbe in two ways: through the JSON that its static dump() gives for the windows
 * on screen, and through the local socket on which a probe object answers requests. The dump tests
 * build real widgets, wait until the window is exposed or active, parse the JSON, pick their own
 * window out of the "windows" array by object name and then read its rows or search its children.
 * The socket test sends its requests through ask(), which plays the client in the same thread as
 * the probe and so has to run the event loop itself.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocalSocket>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest>

#include <Qsci/qsciscintilla.h>

#include "testprobe.h"

namespace {

// Searches depth first, a node before its children, so the first match on the way down wins. A
// match holds at least its objectName and is never empty for the names used here, which lets an
// empty object stand for "not found" both in the recursion and for the callers.
QJsonObject findByName(const QJsonObject &node, const QString &name)
{
    if (node.value(QStringLiteral("objectName")).toString() == name)
        return node;
    for (const QJsonValue &child : node.value(QStringLiteral("children")).toArray()) {
        const QJsonObject found = findByName(child.toObject(), name);
        if (!found.isEmpty())
            return found;
    }
    return QJsonObject();
}

} // namespace

// Qt Test runs the private slots in the order in which they are declared. Each test names its own
// top-level window differently, because a dump can also list other windows.
class tst_TestProbe : public QObject
{
    Q_OBJECT
private slots:
    void notInstalledWithoutSocketVariable();
    void dumpShowsVisibleWidgetsWithGlobalGeometry();
    void treeRowsTellLeavesFromBranches();
    void answersOnlyDump();
    void passwordTextNeverLeaves();

private:
    QByteArray ask(const QString &socketName, const QByteArray &request);
};

// Sends one request over a fresh connection and returns what came back, normally up to and
// including the closing newline. Without a connection within 2 s the result is empty; without a
// newline within 5 s it is whatever had arrived, so the caller's check of the content fails
// instead of the test hanging.
QByteArray tst_TestProbe::ask(const QString &socketName, const QByteArray &request)
{
    QLocalSocket socket;
    socket.connectToServer(socketName);
    if (!socket.waitForConnected(2000))
        return QByteArray();
    socket.write(request);
    socket.flush();
    QByteArray reply;
    // The probe answers on the GUI thread; keep its event loop turning while waiting.
    QElapsedTimer clock;
    clock.start();
    while (!reply.endsWith('\n') && clock.elapsed() < 5000) {
        // Each round first lets the probe work, then waits up to 20 ms for bytes on the client
        // side. A round in which nothing arrives adds nothing to the reply and is simply repeated.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        socket.waitForReadyRead(20);
        reply += socket.readAll();
    }
    return reply;
}

void tst_TestProbe::notInstalledWithoutSocketVariable()
{
    // Removed first, since a value inherited from the environment of the test run would count as a
    // request to install the probe.
    qunsetenv("TALVO_PROBE_SOCKET");
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    TestProbe::installIfRequested(*app);
    // An installed probe is looked for among the application's child objects, at any depth.
    QVERIFY(app->findChildren<TestProbe *>().isEmpty());
}

void tst_TestProbe::dumpShowsVisibleWidgetsWithGlobalGeometry()
{
    QWidget window;
    window.setObjectName(QStringLiteral("win"));
    // The Turkish letters here and in the widget texts also check that text comes through the JSON
    // unchanged.
    window.setWindowTitle(QStringLiteral("Pencere Başlığı"));
    auto *layout = new QVBoxLayout(&window);
    auto *label = new QLabel(QStringLiteral("Açık Dosya Bulunamadı!"));
    label->setObjectName(QStringLiteral("label"));
    auto *edit = new QLineEdit(QStringLiteral("yazı"));
    edit->setObjectName(QStringLiteral("edit"));
    auto *hidden = new QPushButton(QStringLiteral("Gizli"));
    hidden->setObjectName(QStringLiteral("hidden"));
    auto *list = new QListWidget;
    list->setObjectName(QStringLiteral("list"));
    list->addItems({QStringLiteral("satır 1"), QStringLiteral("satır 2")});
    auto *editor = new QsciScintilla;
    editor->setObjectName(QStringLiteral("editor"));
    editor->setText(QStringLiteral("print('merhaba')"));
    for (QWidget *w : {static_cast<QWidget *>(label), static_cast<QWidget *>(edit), static_cast<QWidget *>(hidden),
                       static_cast<QWidget *>(list), static_cast<QWidget *>(editor)})
        layout->addWidget(w);
    window.move(100, 50);
    window.show();
    // Hidden after show(), which has made the window's children visible, and before the dump is
    // taken.
    hidden->hide();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QJsonObject root = QJsonDocument::fromJson(TestProbe::dump()).object();
    QJsonObject win;
    // The order of the windows is not relied on; the one wanted is found by its name.
    for (const QJsonValue &v : root.value(QStringLiteral("windows")).toArray()) {
        if (v.toObject().value(QStringLiteral("objectName")).toString() == QLatin1String("win"))
            win = v.toObject();
    }
    QVERIFY(!win.isEmpty());
    QCOMPARE(win.value(QStringLiteral("windowTitle")).toString(), QStringLiteral("Pencere Başlığı"));
    QCOMPARE(findByName(win, QStringLiteral("label")).value(QStringLiteral("text")).toString(),
             QStringLiteral("Açık Dosya Bulunamadı!"));
    QCOMPARE(findByName(win, QStringLiteral("edit")).value(QStringLiteral("text")).toString(), QStringLiteral("yazı"));
    QCOMPARE(findByName(win, QStringLiteral("editor")).value(QStringLiteral("text")).toString(),
             QStringLiteral("print('merhaba')"));
    // The whole node must be missing, not just its text: findByName() gives an empty object only
    // when nothing in the tree bears the name.
    QVERIFY2(findByName(win, QStringLiteral("hidden")).isEmpty(), "hidden widgets are not what the learner sees");

    const QJsonObject listNode = findByName(win, QStringLiteral("list"));
    const QJsonArray rows = listNode.value(QStringLiteral("rows")).toArray();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(1).toObject().value(QStringLiteral("cells")).toArray().at(0).toString(), QStringLiteral("satır 2"));

    // Geometry is global: a row's rectangle lies inside its list's, which lies where the list is on screen.
    const QPoint listTopLeft = list->mapToGlobal(QPoint(0, 0));
    const QJsonObject listRect = listNode.value(QStringLiteral("rect")).toObject();
    // The position is read after the window is exposed, when it is settled on screen; move() only
    // asks for a place.
    QCOMPARE(listRect.value(QStringLiteral("x")).toInt(), listTopLeft.x());
    QCOMPARE(listRect.value(QStringLiteral("y")).toInt(), listTopLeft.y());
    const QJsonObject rowRect = rows.at(0).toObject().value(QStringLiteral("rect")).toObject();
    // visualItemRect() is in the coordinates of the viewport, so the viewport maps it to the
    // screen. Mapping through the list itself would be off by the width of its frame.
    const QRect itemGlobal(list->viewport()->mapToGlobal(list->visualItemRect(list->item(0)).topLeft()),
                           list->visualItemRect(list->item(0)).size());
    QCOMPARE(QRect(rowRect.value(QStringLiteral("x")).toInt(), rowRect.value(QStringLiteral("y")).toInt(),
                   rowRect.value(QStringLiteral("w")).toInt(), rowRect.value(QStringLiteral("h")).toInt()),
             itemGlobal);
}

// A driver drags only leaves (a snippet's code); a collapsed branch must not pass for one.
void tst_TestProbe::treeRowsTellLeavesFromBranches()
{
    // The model is topic > group > one leaf, with a second branch under the topic that is left
    // collapsed and so must keep its own child out of the rows.
    QStandardItemModel model;
    auto *topic = new QStandardItem(QStringLiteral("Döngüler"));
    auto *group = new QStandardItem(QStringLiteral("Sayma"));
    group->appendRow(new QStandardItem(QStringLiteral("for i in range(5):")));
    topic->appendRow(group);
    auto *closed = new QStandardItem(QStringLiteral("Kapalı"));
    closed->appendRow(new QStandardItem(QStringLiteral("gizli")));
    topic->appendRow(closed);
    model.appendRow(topic);
    QTreeView tree;
    tree.setObjectName(QStringLiteral("tree"));
    tree.setModel(&model);
    tree.expand(topic->index());
    tree.expand(group->index());
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));

    QJsonObject node;
    for (const QJsonValue &v : QJsonDocument::fromJson(TestProbe::dump()).object().value(QStringLiteral("windows")).toArray())
        if (v.toObject().value(QStringLiteral("objectName")).toString() == QLatin1String("tree"))
            node = v.toObject();
    QStringList seen;
    for (const QJsonValue &v : node.value(QStringLiteral("rows")).toArray()) {
        const QJsonObject row = v.toObject();
        // Each row becomes "text:level:open or shut:branch or leaf", for example
        // "Sayma:1:open:branch", so one list comparison checks content, depth, state and order
        // together.
        seen << QStringLiteral("%1:%2:%3:%4")
                    .arg(row.value(QStringLiteral("cells")).toArray().at(0).toString())
                    .arg(row.value(QStringLiteral("level")).toInt())
                    .arg(row.value(QStringLiteral("expanded")).toBool() ? QStringLiteral("open") : QStringLiteral("shut"))
                    .arg(row.value(QStringLiteral("hasChildren")).toBool() ? QStringLiteral("branch") : QStringLiteral("leaf"));
    }
    // The double colon is the snippet's own colon followed by the separator. The leaf and "Kapalı"
    // are both shut; only hasChildren tells them apart. "gizli" does not appear because its parent
    // is collapsed.
    QCOMPARE(seen, (QStringList{"Döngüler:0:open:branch", "Sayma:1:open:branch", "for i in range(5)::2:shut:leaf",
                                "Kapalı:1:shut:branch"}));
}

void tst_TestProbe::answersOnlyDump()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("probe.sock"));
    // Made directly with a socket path in the temporary folder, so the environment variable plays
    // no part.
    TestProbe probe(name);
    QVERIFY(probe.isListening());

    QLineEdit edit(QStringLiteral("değişmez"));
    edit.show();
    // A request that asks for a change has to be refused by name and must leave the visible field
    // as it was.
    const QByteArray other = ask(name, "set text\n");
    QVERIFY2(other.contains("unknown request"), other.constData());
    QCOMPARE(edit.text(), QStringLiteral("değişmez"));

    // A second connection, made after ask() has closed the first, so the refusal must not have
    // stopped the probe from serving.
    const QByteArray reply = ask(name, "dump\n");
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply, &error);
    // A reply that is empty or cut short by the time limit fails here; the closing newline is
    // plain white space to the JSON parser.
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(doc.object().value(QStringLiteral("windows")).isArray());
}

// A password field's text stays in the program; the driver sees its length and where the
// keyboard is, so it can type into the right field of the right window.
void tst_TestProbe::passwordTextNeverLeaves()
{
    QWidget window;
    window.setObjectName(QStringLiteral("girisPenceresi"));
    auto *layout = new QVBoxLayout(&window);
    auto *mail = new QLineEdit(QStringLiteral("ali@ornek.okul"));
    mail->setObjectName(QStringLiteral("mail"));
    auto *secret = new QLineEdit(QStringLiteral("gizli-parola-9"));
    secret->setObjectName(QStringLiteral("secret"));
    secret->setEchoMode(QLineEdit::Password);
    auto *typing = new QLineEdit(QStringLiteral("yazarken-gizli"));
    typing->setObjectName(QStringLiteral("typing"));
    // This mode shows the characters while they are being typed, yet the dump has to mask the
    // field just like the other one.
    typing->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    layout->addWidget(mail);
    layout->addWidget(secret);
    layout->addWidget(typing);
    window.show();
    window.activateWindow();
    // The dump reports the active window and the focus, and a widget has focus only while its
    // window is active, so both are awaited before the dump.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    secret->setFocus();
    QTRY_VERIFY(secret->hasFocus());

    const QByteArray bytes = TestProbe::dump();
    // The raw bytes are searched, so a password would be found under whatever key it had been
    // written.
    QVERIFY2(!bytes.contains("gizli-parola-9") && !bytes.contains("yazarken-gizli"), "a password left the program");
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    QCOMPARE(root.value(QStringLiteral("activeWindow")).toString(), QStringLiteral("girisPenceresi"));
    QCOMPARE(root.value(QStringLiteral("activeWindowClass")).toString(), QStringLiteral("QWidget"));
    QJsonObject win;
    for (const QJsonValue &v : root.value(QStringLiteral("windows")).toArray()) {
        if (v.toObject().value(QStringLiteral("objectName")).toString() == QLatin1String("girisPenceresi"))
            win = v.toObject();
    }
    const QJsonObject secretNode = findByName(win, QStringLiteral("secret"));
    QVERIFY(!secretNode.contains(QStringLiteral("text")));
    // "gizli-parola-9" has 5 + 1 + 6 + 1 + 1 = 14 characters; a missing key would read as 0.
    // "yazarken-gizli" below also has 14, as 8 + 1 + 5.
    QCOMPARE(secretNode.value(QStringLiteral("maskedLength")).toInt(), 14);
    QVERIFY(secretNode.value(QStringLiteral("hasFocus")).toBool());
    const QJsonObject mailNode = findByName(win, QStringLiteral("mail"));
    QCOMPARE(mailNode.value(QStringLiteral("text")).toString(), QStringLiteral("ali@ornek.okul"));
    // The key is left out for a widget without focus, not written as false.
    QVERIFY(!mailNode.contains(QStringLiteral("hasFocus")));
    QCOMPARE(findByName(win, QStringLiteral("typing")).value(QStringLiteral("maskedLength")).toInt(), 14);
}

// Makes the QApplication that the widgets and the cast in the first test need.
QTEST_MAIN(tst_TestProbe)
#include "tst_TestProbe.moc"

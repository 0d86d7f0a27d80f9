// The start page on a real X server: its rounded, translucent window needs a compositing
// manager; without one it is drawn opaque, so its labels do not vanish on black.
#include <QApplication>
#include <QLabel>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdio>
#include <memory>

#include "compositing.h"
#include "startpage.h"
#include "startpagefixture.h"
#include "talvoresources.h"
#include "testhome.h"
#include "xtestserver.h"

namespace {
class Host final : public StartPageHost
{
public:
    void newFile() override {}
    bool open(bool, const QString &) override { return false; }
    bool saveAsExample() override { return false; }
    void showHelp() override {}
    void showWindow() override {}
};
}

class TestStartPageOpaque : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opaqueWithoutCompositor();
    void translucentWithCompositor();

private:
    std::unique_ptr<TestHome> m_home;
    Host m_host;
};

void TestStartPageOpaque::initTestCase()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    writeStartSettings();
}

void TestStartPageOpaque::opaqueWithoutCompositor()
{
    QVERIFY(!compositingManagerRunning()); // a bare Xvfb
    StartPage sp(&m_host, {QStringLiteral("talvo")});
    QVERIFY(QTest::qWaitForWindowExposed(&sp));
    QVERIFY(!sp.testAttribute(Qt::WA_TranslucentBackground));
}

void TestStartPageOpaque::translucentWithCompositor()
{
    // Stand in for a compositing manager: own its selection.
    int screen = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screen);
    QVERIFY(c && !xcb_connection_has_error(c));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t owner = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, owner, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr);
    QVERIFY(atom);
    xcb_set_selection_owner(c, owner, atom->atom, XCB_CURRENT_TIME);
    std::free(atom);
    xcb_flush(c);
    QTRY_VERIFY(compositingManagerRunning());
    {
        StartPage sp(&m_host, {QStringLiteral("talvo")});
        QVERIFY(sp.testAttribute(Qt::WA_TranslucentBackground));
    }
    xcb_disconnect(c); // the selection goes with its owner
    QTRY_VERIFY(!compositingManagerRunning());
}

// A private X server first: the platform is chosen when the application object is made.
int main(int argc, char *argv[])
{
    XTestServer x;
    if (!x.isValid()) {
        std::printf("SKIP: Xvfb is not available\n");
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", x.display().toLocal8Bit());
    QApplication app(argc, argv);
    talvoInitResources();
    TestStartPageOpaque tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_StartPageOpaque.moc"

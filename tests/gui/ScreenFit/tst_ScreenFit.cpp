// Windows laid out for a large screen, shown under a real window manager (twm, which puts a
// title bar above every window) on a 1366x768 laptop screen: each window's frame, title bar
// included, lies inside the screen's free area, so nothing of it is off the screen.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <memory>

#include "codeview.h"
#include "configuration.h"
#include "customizemessagebox.h"
#include "detectos.h"
#include "finddeadcodedialog.h"
#include "gpldialog.h"
#include "help.h"
#include "talvo.h"
#include "talvoresources.h"
#include "testhome.h"
#include "treehelpdialog.h"
#include "modaldriver.h"
#include "pycodecheckerdialog.h"
#include "settingsdialog.h"
#include "xtestserver.h"

namespace {
XTestServer *server = nullptr;
bool managed = false; // twm runs on the server
} // namespace

class tst_ScreenFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void frameFitsTheScreen_data();
    void frameFitsTheScreen();
    void longMessageBoxFitsTheScreen();

private:
    std::unique_ptr<TestHome> m_home;
    QTemporaryDir m_userHome;
    QWidget m_parent;
};

void tst_ScreenFit::initTestCase()
{
    if (!server || !server->isValid())
        QSKIP("Xvfb is not available");
    if (!managed)
        QSKIP("twm is not available");
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1366, 768));
    talvoInitResources();
    QVERIFY(m_userHome.isValid());
    qputenv("HOME", QFile::encodeName(m_userHome.path()));
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    detectos().writeIni();
}

void tst_ScreenFit::cleanupTestCase()
{
    m_home.reset();
}

void tst_ScreenFit::frameFitsTheScreen_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("main window") << 0;
    QTest::newRow("Yardım") << 1;
    QTest::newRow("Yardım Menüsü") << 2;
    QTest::newRow("about window") << 3;
    // The settings dialog at an interface font size of 28: the panel scrolls inside it.
    QTest::newRow("Ayarlar") << 4;
    // The style check and the dead-code list beside the code view's corner.
    QTest::newRow("Kod Stili Kontrolü") << 5;
    QTest::newRow("Ölü Kod Listesi") << 6;
}

void tst_ScreenFit::frameFitsTheScreen()
{
    QFETCH(int, window);
    std::unique_ptr<QWidget> w;
    switch (window) {
    case 0:
        w = std::make_unique<MainWindow>();
        break;
    case 1:
        w = std::make_unique<HelpDialog>(&m_parent);
        break;
    case 2: {
        // As the left menu opens a topic's page.
        auto help = std::make_unique<TreeHelpDialog>(QStringLiteral("yok.html#a"));
        help->setMinimumSize(1200, 800);
        w = std::move(help);
        break;
    }
    case 3:
        w = std::make_unique<GPLDialog>(&m_parent);
        break;
    case 5:
    case 6: {
        // Placed from a code view in the screen's lower right corner: the window is moved in by
        // its own size, and the title bar the window manager adds must not push it out again.
        static CodeView view(nullptr, nullptr);
        view.move(1100, 600);
        if (window == 5)
            w = std::make_unique<PyCodeCheckerDialog>(nullptr, nullptr, &view);
        else
            w = std::make_unique<FindDeadCodeDialog>(nullptr, nullptr, &view);
        break;
    }
    default: {
        const QString before = QString::number(Configuration().getEditorFontSize());
        Configuration().updateConfig(QStringLiteral("Size"), QStringLiteral("editorsize"), QStringLiteral("28"));
        w = std::make_unique<SettingsDialog>(&m_parent);
        Configuration().updateConfig(QStringLiteral("Size"), QStringLiteral("editorsize"), before);
        break;
    }
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const auto client = xcb_window_t(w->winId());
    XTestServer::Window frame;
    // twm puts its frame around the window first; then the window must settle inside the area.
    QTRY_VERIFY_WITH_TIMEOUT((frame = server->frameOf(client)).id != client, 20000);
    const auto inside = [&] {
        frame = server->frameOf(client);
        return area.contains(QRect(frame.x, frame.y, frame.width, frame.height));
    };
    const auto seen = [&] {
        const QRect qt = w->frameGeometry();
        return QStringLiteral("frame %1x%2 at (%3, %4), window %5x%6 at (%7, %8), Qt's frame %9x%10 at (%11, %12)")
            .arg(frame.width).arg(frame.height).arg(frame.x).arg(frame.y).arg(w->width()).arg(w->height())
            .arg(w->x()).arg(w->y()).arg(qt.width()).arg(qt.height()).arg(qt.x()).arg(qt.y());
    };
    QTRY_VERIFY2_WITH_TIMEOUT(inside(), qPrintable(seen()), 20000);
    // And stays there once the window system is done with it.
    QTest::qWait(300);
    QVERIFY2(inside(), qPrintable(seen()));
    // Still at least as large as the window's own layout needs.
    QVERIFY(w->width() >= w->minimumSizeHint().boundedTo(area.size()).width() - 1);
    if (auto *settings = dynamic_cast<SettingsDialog *>(w.get())) {
        // Its last control can be scrolled to and lies on the screen then.
        auto *scroll = settings->findChild<QScrollArea *>();
        QVERIFY2(scroll, "the settings panel does not scroll");
        auto *ok = settings->findChild<QPushButton *>(QStringLiteral("settingsMenu"));
        QVERIFY(ok);
        scroll->ensureWidgetVisible(ok);
        const QRect okInView(ok->mapTo(scroll->viewport(), QPoint(0, 0)), ok->size());
        QVERIFY2(scroll->viewport()->rect().contains(okInView),
                 qPrintable(QStringLiteral("TAMAM at (%1, %2) in a view of %3x%4")
                                .arg(okInView.x()).arg(okInView.y())
                                .arg(scroll->viewport()->width()).arg(scroll->viewport()->height())));
        QVERIFY(area.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
    }
}

// A service text of thousands of lines in the program's message box: its frame stays on the
// screen, and its button is there to click.
void tst_ScreenFit::longMessageBoxFitsTheScreen()
{
    QStringList lines;
    for (int i = 1; i <= 1500; ++i)
        lines << QStringLiteral("Sunucu satırı %1: işlem yapılamadı, lütfen öğretmeninize bildiriniz.").arg(i);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    bool seen = false;
    whenMessageBox([&](QMessageBox *box) {
        seen = true;
        const auto client = xcb_window_t(box->winId());
        XTestServer::Window frame;
        const auto inside = [&] {
            frame = server->frameOf(client);
            return frame.id != 0 && area.contains(QRect(frame.x, frame.y, frame.width, frame.height));
        };
        const auto seenText = [&] {
            return QStringLiteral("frame %1x%2 at (%3, %4)").arg(frame.width).arg(frame.height).arg(frame.x).arg(frame.y);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(inside(), qPrintable(seenText()), 20000);
        QTest::qWait(300);
        QVERIFY2(inside(), qPrintable(seenText()));
        QAbstractButton *ok = buttonWithText(box, QStringLiteral("Tamam"));
        QVERIFY(ok && ok->isVisible());
        const QRect button(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        QVERIFY(area.contains(button));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    CustomizeMessageBox_Ok(lines.join(QLatin1Char('\n')), QMessageBox::Critical);
    QVERIFY(seen);
}

int main(int argc, char **argv)
{
    // A private X server with a window manager, before the application connects to it.
    XTestServer x(QStringLiteral("1366x768x24"));
    server = &x;
    QTemporaryDir rc;
    if (x.isValid()) {
        managed = x.startWindowManager(rc.path() + QStringLiteral("/twmrc"));
        qputenv("DISPLAY", x.display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    tst_ScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ScreenFit.moc"

// The web windows in their module: not loaded while no web page is open, loaded whole at the
// first one, bound to the program's own state, and a missing module is told in Turkish.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "configuration.h"
#include "helptitles.h"
#include "talvoresources.h"
#include "testhome.h"
#include "webpages.h"

namespace {

// The mapped files of this process whose name contains part.
QStringList mapped(const QString &part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList out;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString file = QString::fromLocal8Bit(line.mid(slash));
        if (file.contains(part) && !out.contains(file))
            out << file;
    }
    return out;
}

QWidget *webView(QWidget *window)
{
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (QByteArray(w->metaObject()->className()) == "QWebEngineView")
            return w;
    }
    return nullptr;
}

} // namespace

class tst_WebModule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void programLinksNoWebEngine();
    void missingModuleIsTold();
    void loadedAtTheFirstPageOnly();
    void moduleUsesTheProgramsState();

private:
    std::unique_ptr<TestHome> m_home;
    QStringList m_told;
};

void tst_WebModule::initTestCase()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    Configuration::writeFile(Configuration().setStandard());
    webpages::setReporter([this](const QString &message) { m_told << message; });
}

// The program's binary names no web engine library among the ones it needs at start.
void tst_WebModule::programLinksNoWebEngine()
{
    QProcess objdump;
    objdump.start(QStringLiteral("objdump"), {QStringLiteral("-p"), QStringLiteral(TALVO_PROGRAM)});
    QVERIFY2(objdump.waitForFinished(30000) && objdump.exitCode() == 0, qPrintable(objdump.errorString()));
    QStringList needed;
    for (const QByteArray &line : objdump.readAllStandardOutput().split('\n')) {
        if (line.trimmed().startsWith("NEEDED"))
            needed << QString::fromLatin1(line.trimmed().mid(6).trimmed());
    }
    QVERIFY2(needed.contains(QStringLiteral("libQt5Widgets.so.5")), qPrintable(needed.join(' ')));
    QVERIFY2(needed.filter(QStringLiteral("WebEngine")).isEmpty(), qPrintable(needed.join(' ')));
    QVERIFY2(needed.filter(QStringLiteral("WebChannel")).isEmpty(), qPrintable(needed.join(' ')));
}

// No module beside this test's binary: the learner is told, nothing is loaded, and the next
// attempt tells again.
void tst_WebModule::missingModuleIsTold()
{
    QVERIFY(!QFile::exists(webpages::moduleFile()));
    QVERIFY(webpages::get() == nullptr);
    QVERIFY(webpages::get() == nullptr);
    QCOMPARE(m_told.size(), 2);
    QVERIFY2(m_told.first().startsWith(QStringLiteral("Bu pencere açılamadı: web sayfalarını gösteren bileşen "
                                                      "yüklenemedi.")),
             qPrintable(m_told.first()));
    QVERIFY2(m_told.first().contains(QStringLiteral("talvo_web.so")), qPrintable(m_told.first()));

    QString error;
    QVERIFY(webpages::load(m_home->path() + QStringLiteral("/Config/talvo.ini"), &error) == nullptr);
    QVERIFY(!error.isEmpty());
    QVERIFY(!webpages::isLoaded());
    QVERIFY2(mapped(QStringLiteral("WebEngine")).isEmpty(), qPrintable(mapped(QStringLiteral("WebEngine")).join(' ')));
}

void tst_WebModule::loadedAtTheFirstPageOnly()
{
    QVERIFY2(mapped(QStringLiteral("WebEngine")).isEmpty(), qPrintable(mapped(QStringLiteral("WebEngine")).join(' ')));
    QVERIFY(mapped(QStringLiteral("talvo_web.so")).isEmpty());

    QString error;
    WebPages *pages = webpages::load(QStringLiteral(TALVO_WEB_MODULE), &error);
    QVERIFY2(pages, qPrintable(error));
    QVERIFY(webpages::isLoaded());
    QCOMPARE(webpages::load(QStringLiteral(TALVO_WEB_MODULE), &error), pages);
    QCOMPARE(webpages::get(), pages);
    QVERIFY(!mapped(QStringLiteral("talvo_web.so")).isEmpty());
    QVERIFY(!mapped(QStringLiteral("libQt5WebEngineCore")).isEmpty());
    QCOMPARE(m_told.size(), 2); // nothing more was told
}

// The module holds no copy of the program's state: the help titles that this program filled
// reach the module's help-page dialog, and its page loads from this program's folder.
void tst_WebModule::moduleUsesTheProgramsState()
{
    WebPages *pages = webpages::get();
    QVERIFY(pages);
    helpref::Descriptions titles;
    titles.insert(QStringLiteral("print.html#fstring"), QStringLiteral("Ekrana Yazdırma Konusu"));
    TreeViewItemFill(titles);

    const std::unique_ptr<QDialog> dialog = pages->helpPageDialog(QStringLiteral("Ekrana Yazdırma Konusu"));
    QVERIFY(dialog);
    QCOMPARE(dialog->metaObject()->className(), "TreeHelpDialog");
    QWidget *view = webView(dialog.get());
    QVERIFY(view);
    QSignalSpy loaded(view, SIGNAL(loadFinished(bool)));
    dialog->show();
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 60000);
    QCOMPARE(loaded.first().first().toBool(), true);
    const QUrl url = view->property("url").toUrl();
    const QString home = QFileInfo(m_home->path()).canonicalFilePath();
    QVERIFY2(url.isLocalFile() && QFileInfo(url.toLocalFile()).canonicalFilePath().startsWith(home + '/'),
             qPrintable(url.toString()));
    QCOMPARE(url.fileName(), QStringLiteral("print.html"));
    QCOMPARE(url.fragment(), QStringLiteral("fstring"));

    // A title outside the table opens the dialog on nothing.
    const std::unique_ptr<QDialog> none = pages->helpPageDialog(QStringLiteral("Listede Olmayan"));
    QVERIFY(webView(none.get()));
    QCOMPARE(webView(none.get())->property("url").toUrl(), QUrl());
}

// As the program does: no shared GL context asked for before the application object.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    talvoInitResources();
    tst_WebModule tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_WebModule.moc"

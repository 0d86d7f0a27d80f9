// A file opened while the recent-files store cannot be written: the learner reads in the main
// window's status bar that the list did not keep it.
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "configuration.h"
#include "testhome.h"
#include "windowtestsupport.h"

class tst_RecentFilesFailure : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_userHome.isValid());
        qputenv("HOME", QFile::encodeName(m_userHome.path()));
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        detectos().writeIni();
    }
    void cleanupTestCase() { m_home.reset(); }

    void openedFileNotKeptIsSaid()
    {
        const QString store = m_home->file(Configuration().getJsonPath(QStringLiteral("recentjson")));
        QFile::remove(store);
        QVERIFY(QDir().mkpath(store)); // the store is a folder: nothing can be written there
        const QString program = m_userHome.filePath(QStringLiteral("ders.py"));
        {
            QFile f(program);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("print(1)\n");
        }
        MainWindow w;
        QStringList said;
        connect(w.mainStatusBar(), &QStatusBar::messageChanged, this, [&said](const QString &m) {
            if (m.startsWith(QStringLiteral("Son kullanılan dosyalar listesi")))
                said << m;
        });
        QVERIFY(w.openFile(program));
        QCOMPARE(w.documentTabs()->count(), 1);
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.at(0).startsWith(QStringLiteral("Son kullanılan dosyalar listesi kaydedilemedi: ")),
                 qPrintable(said.at(0)));
        QVERIFY2(said.at(0).contains(store), qPrintable(said.at(0)));
        QVERIFY(QDir().rmdir(store));
    }

private:
    QTemporaryDir m_userHome;
    std::unique_ptr<TestHome> m_home;
};

TALVO_WEBVIEW_TEST_MAIN(tst_RecentFilesFailure)
#include "tst_RecentFilesFailure.moc"

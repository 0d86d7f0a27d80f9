// A message box that cannot show (the settings it reads for its font are broken) was the
// learner's only word of a failure: the status bar says it instead.

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <stdexcept>

#include "accountmessages.h"
#include "cloudboxmessages.h"
#include "configuration.h"
#include "failure.h"
#include "folderopener.h"
#include "testhome.h"

// Breaks the settings before each row, sends one failure down one of four roads, and checks that
// Reporter's tell signal carries the text with Tell::StatusBar. A fresh TestHome per row keeps the
// broken file from reaching the next one.
class tst_UnshownBoxes : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHome> m_home;

private slots:
    void init();
    void cleanup();
    void theStatusBarSaysWhatTheBoxWould_data();
    void theStatusBarSaysWhatTheBoxWould();
};

void tst_UnshownBoxes::init()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    Configuration::writeFile(Configuration().setStandard());
    // A repeated section: every box's reading of the settings fails before it shows.
    const QByteArray settings = m_home->read(QStringLiteral("Config/talvo.ini"));
    // The appended [Font] breaks the file only by repeating a section already in it; after an
    // empty read it would stand alone and parse.
    QVERIFY(!settings.isEmpty());
    QVERIFY(m_home->write(QStringLiteral("Config/talvo.ini"), settings + "\n[Font]\neditor_font = Sans\n"));
}

void tst_UnshownBoxes::cleanup()
{
    m_home.reset();
}

enum class Road { AccountPlain, AccountRich, CloudReport, FolderOpener };
Q_DECLARE_METATYPE(Road)

void tst_UnshownBoxes::theStatusBarSaysWhatTheBoxWould_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<QString>("told");
    QTest::newRow("account, plain") << Road::AccountPlain << QStringLiteral("Sunucuya bağlanılamadı.");
    QTest::newRow("account, marked up") << Road::AccountRich << QStringLiteral("Oturum açılamadı: 5 < 6");
    QTest::newRow("cloud box") << Road::CloudReport << QStringLiteral("Dosya yüklenemedi.");
    // The expected text stops before the closing bracket because the check is startsWith, leaving
    // the end of the message free.
    QTest::newRow("folder opener") << Road::FolderOpener
                                   << QStringLiteral("Klasör açılamadı: /yok/klasör (/yok/program başlatılamadı");
}

void tst_UnshownBoxes::theStatusBarSaysWhatTheBoxWould()
{
    QFETCH(Road, road);
    QFETCH(QString, told);
    // Created before the road is taken, since a spy records only signals emitted after it
    // connects.
    QSignalSpy spy(failure::Reporter::instance(), &failure::Reporter::tell);
    switch (road) {
    case Road::AccountPlain:
        account::showPlain(told, QMessageBox::Critical);
        break;
    case Road::AccountRich:
        // Passes markup instead of told: the tags must go and &lt; must become <, giving "Oturum
        // açılamadı: 5 < 6".
        account::showRich(QStringLiteral("<b>Oturum açılamadı:</b> 5 &lt; 6"), QMessageBox::Critical);
        break;
    case Road::CloudReport:
        cloudboxmessages::report(std::runtime_error(told.toStdString()));
        break;
    case Road::FolderOpener:
        folderopener::open(QStringLiteral("/yok/program"), {}, QStringLiteral("/yok/klasör"));
        break;
    }
    // The report may come after the call has returned, so the event loop runs until one arrives; a
    // second one by then fails the exact count.
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 1, 30000);
    QCOMPARE(spy.count(), 1);
    QVERIFY2(spy.at(0).at(0).toString().startsWith(told), qPrintable(spy.at(0).at(0).toString()));
    QCOMPARE(spy.at(0).at(1).value<failure::Tell>(), failure::Tell::StatusBar);
}

QTEST_MAIN(tst_UnshownBoxes)
#include "tst_UnshownBoxes.moc"

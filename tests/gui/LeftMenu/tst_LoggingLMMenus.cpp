// The main window's left menu: each activated category, by click or by arrow, is one activity-log
// record "Solmenü_Tıkla: " + caption without its line feeds; a failed activation records nothing.
#include "activitylog.h"
#include "logginglmmenus.h"
#include "menufixture.h"
#include "orderedjson.h"

namespace {

class FakeMain : public QWidget, public activitylog::LogHost
{
public:
    std::optional<activitylog::EditorState> currentEditorState() const override
    {
        return activitylog::EditorState::ofText(QStringLiteral("x = 1"), 1);
    }
    QString startedExamLogFile() const override { return QString(); }
};

QByteArray fixture(const QString &name)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "leftmenu/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using Panel = Recording<LoggingLMMenus>;

} // namespace

class tst_LoggingLMMenus : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clicksAndStepsAreRecorded();
    void failedActivationRecordsNothing();
    void loggingOffStillActivates();

private:
    void writeSettings(const QString &logging);
    QStringList actions() const;
    MenuFixture m_fx;
    FakeMain m_main;
    QString m_log;
};

void tst_LoggingLMMenus::writeSettings(const QString &logging)
{
    IniContent ini = Configuration().setStandard();
    ini.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
    ini.set(QStringLiteral("Logging"), QStringLiteral("logging"), logging);
    ini.set(QStringLiteral("ExamLogging"), QStringLiteral("examLogging"), logging);
    Configuration::writeFile(ini);
}

QStringList tst_LoggingLMMenus::actions() const
{
    QStringList out;
    if (!QFile::exists(m_log))
        return out;
    const std::optional<orderedjson::Json> records = orderedjson::readFile(m_log);
    if (!records || !records->is_array())
        return {QStringLiteral("<unreadable log>")};
    for (const auto &record : *records)
        out << orderedjson::stringMember(record, "action");
    return out;
}

void tst_LoggingLMMenus::init()
{
    QVERIFY(m_fx.setUp());
    for (const char *name : {"menus.json", "zeta.json", "alfa.json", "beta.json", "gama.json", "delta.json"})
        QVERIFY(m_fx.tree(QString::fromLatin1(name), fixture(QString::fromLatin1(name))));
    writeSettings(QStringLiteral("True"));
    activitylog::resetForTesting();
    m_log = activitylog::initialize_log();
    activitylog::setMainPointer(&m_main);
}

void tst_LoggingLMMenus::cleanup()
{
    activitylog::resetForTesting();
}

void tst_LoggingLMMenus::clicksAndStepsAreRecorded()
{
    Panel panel(&m_main);
    panel.solGenislik(&panel);
    QCOMPARE(panel.main.data(), static_cast<QWidget *>(&m_main));
    QVERIFY(actions().isEmpty()); // building the bar records nothing

    panel.toolButtons.value(1)->click();
    panel.toolButtons.value(1)->click(); // the active category again: still a record
    panel.downButton->click();
    panel.upButton->click();
    panel.upButton->click(); // at the top: nothing activated, nothing recorded
    QCOMPARE(actions(), (QStringList{QStringLiteral("Solmenü_Tıkla: ZetaKategori"),
                                     QStringLiteral("Solmenü_Tıkla: ZetaKategori"),
                                     QStringLiteral("Solmenü_Tıkla: Alfa"),
                                     QStringLiteral("Solmenü_Tıkla: ZetaKategori")}));
    QCOMPARE(panel.activeMenu, 1);
    QVERIFY(panel.treeView->isVisible());
}

void tst_LoggingLMMenus::failedActivationRecordsNothing()
{
    QVERIFY(QFile::remove(m_fx.home->file(QStringLiteral("Data/TreeMenuFiles/beta.json"))));
    Panel panel(&m_main);
    panel.messages.clear();
    panel.toolButtons.value(3)->click();
    QCOMPARE(panel.messages.size(), 1);
    QVERIFY(actions().isEmpty());
    panel.toolButtons.value(4)->click();
    QCOMPARE(actions(), QStringList{QStringLiteral("Solmenü_Tıkla: Gama")});
}

void tst_LoggingLMMenus::loggingOffStillActivates()
{
    writeSettings(QStringLiteral("False"));
    Panel panel(&m_main);
    panel.solGenislik(&panel);
    panel.toolButtons.value(2)->click();
    QCOMPARE(panel.activeMenu, 2);
    QVERIFY(panel.forceNewPage);
    QVERIFY(panel.treeView->isVisible());
    QVERIFY(!QFile::exists(m_log));
}

LEFTMENU_TEST_MAIN(tst_LoggingLMMenus)
#include "tst_LoggingLMMenus.moc"

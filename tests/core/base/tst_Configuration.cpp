/*
 * Runs Configuration against real ini files on disk and checks what it reads, which built-in
 * values it falls back to, what it writes, and what stays on disk when a write fails. Each test
 * creates its own TestHome first, usually writes Config/talvo.ini into it, and only then
 * constructs a Configuration, because an instance works on the copy it read at construction. Slots
 * ending in _data fill rows, and the slot of the same name runs once per row. Whole-file
 * expectations come from a golden file, so updates are compared byte for byte. The permission
 * tests run their body through runUnprivileged and report the outcome as an integer.
 */
#include <QtTest>

#include <functional>

#include <signal.h>
#include <sys/resource.h>

#include "configuration.h"
#include "testhome.h"
#include "unprivileged.h"

using Getter = std::function<QVariant(const Configuration &)>;
// Declared by its alias: the spelled-out type is not a normalised type name, which Debug Qt rejects.
Q_DECLARE_METATYPE(Getter)

namespace {

// Gives the bytes of a test data file, or an empty array if it cannot be opened, so a missing file
// looks like an empty one. TEST_DATA_DIR is joined to "config/" at compile time, so it must be a
// string literal that ends in a slash.
QByteArray golden(const char *name)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "config/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Relative to the test home: it goes through home.file, home.read or home.write, and is not opened
// as it stands.
const QString kIni = QStringLiteral("Config/talvo.ini");

} // namespace

// Qt Test calls the private slots in the order they are declared. There is no init or cleanup
// slot, so a test must not rely on files or settings left by another one.
class tst_Configuration : public QObject
{
    Q_OBJECT
private slots:
    void withoutFile();
    void paths();
    void checkPath_data();
    void checkPath();
    void getters_data();
    void getters();
    void missingKeyNamed_data();
    void missingKeyNamed();
    void intGetters_data();
    void intGetters();
    void getShell_data();
    void getShell();
    void malformedFileFailsConstruction();
    void unreadableFileReadsEmpty();
    void updateConfigSnapshots();
    void updateConfigMissingSection();
    void updateConfigBadPercent();
    void fontSetters();
    void setStandardWritesNothing();
    void lastWriterWins();
    void newFileWritten();
    void readOnlyFolderKeepsFile();
    void readOnlyFileKeepsFile();
    void failedWriteKeepsFile();
    void missingConfigFolder();
};

void tst_Configuration::withoutFile()
{
    TestHome home(false);
    QVERIFY(home.isValid());
    // The folder exists but the file does not, so the later check that no file appeared means
    // something: there was a place to create it.
    QDir().mkpath(home.file(QStringLiteral("Config")));
    const Configuration c;
    try {
        c.getSystem();
        QFAIL("getSystem should fail without a settings file");
    } catch (const ConfigError &e) {
        QCOMPARE(e.kind(), ConfigError::Kind::MissingSection);
        QVERIFY2(e.message().contains(QLatin1String("System")), qPrintable(e.message()));
    }
    Configuration w;
    // Updating does not create a missing section, so with no file loaded even a well-known key is
    // refused and nothing is written.
    QVERIFY_EXCEPTION_THROWN(w.updateConfig(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("windows")),
                             ConfigError);
    QVERIFY(!QFile::exists(home.file(kIni)));
    QCOMPARE(Configuration::getHomeDir(), home.path() + QLatin1Char('/'));
    // The default content is built in: all 17 sections are there although no file was read.
    QCOMPARE(c.setStandard().sections().size(), 17);
}

void tst_Configuration::paths()
{
    TestHome home(false);
    const QString dir = Configuration::getHomeDir();
    QVERIFY(dir.endsWith(QLatin1Char('/')));
    // Exactly one trailing slash, because relative paths are appended directly, as in the getDir
    // check below.
    QVERIFY(!dir.endsWith(QLatin1String("//")));
    QVERIFY(!dir.contains(QLatin1Char('\\')));
    QCOMPARE(Configuration::getDir(), dir + QStringLiteral("Config/talvo.ini"));
}

void tst_Configuration::checkPath_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("backslashes") << "C:\\Users\\ali\\Talvo" << "C:/Users/ali/Talvo";
    QTest::newRow("mixed") << "a\\b/c\\" << "a/b/c/";
    QTest::newRow("no backslash") << "/opt/talvo/" << "/opt/talvo/";
    QTest::newRow("empty") << "" << "";
}

void tst_Configuration::checkPath()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(Configuration::checkPath(in), out);
}

// Each row holds extra ini text, a getter wrapped in a common type, and the expected result. The
// wrapper lets getters with different arguments and return types share one test body.
void tst_Configuration::getters_data()
{
    QTest::addColumn<QByteArray>("extra");   // appended to the default content
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<QVariant>("expected");

    // Builds a QString variant, to match the getters that return text. A plain number in the
    // expected column marks a getter that returns int.
    const auto s = [](const char *t) { return QVariant(QString::fromUtf8(t)); };
    QTest::newRow("getRun") << QByteArray() << Getter([](const Configuration &c) { return c.getRun("gnome"); })
                            << s("gnome-terminal -- sh -c \"python3 {}; exec bash\"");
    // Tags are looked up without regard to case: WINDOWS finds the entry that is stored for
    // windows.
    QTest::newRow("getRun tag in capitals") << QByteArray()
        << Getter([](const Configuration &c) { return c.getRun("WINDOWS"); })
        << s("start cmd.exe /k \"TITLE TALVO CALISTIR & color 0F & prompt $G & python {} & echo. &(Pause >nul | echo Devam icin bir tusa basiniz...) & exit\"");
    QTest::newRow("getTerminal") << QByteArray() << Getter([](const Configuration &c) { return c.getTerminal("kde"); }) << s("konsole");
    QTest::newRow("getInterpreter") << QByteArray()
        << Getter([](const Configuration &c) { return c.getInterpreter("windows"); })
        << s("start cmd /K \"TITLE PYTHON YORUMLAYICI & python\"");
    QTest::newRow("getSystem") << QByteArray() << Getter([](const Configuration &c) { return c.getSystem(); }) << s("windows");
    QTest::newRow("getTab") << QByteArray() << Getter([](const Configuration &c) { return c.getTab(); }) << s("6");
    // This size is handed out as text, while the editor size in the next row is an int.
    QTest::newRow("getFontSize") << QByteArray() << Getter([](const Configuration &c) { return c.getFontSize(); }) << s("16");
    QTest::newRow("getEditorFontSize") << QByteArray() << Getter([](const Configuration &c) { return c.getEditorFontSize(); }) << QVariant(10);
    QTest::newRow("getLogEnabled") << QByteArray() << Getter([](const Configuration &c) { return c.getLogEnabled(); }) << s("True");
    QTest::newRow("getLogFolder") << QByteArray() << Getter([](const Configuration &c) { return c.getLogFolder(); }) << s("Log");
    QTest::newRow("getExamLogEnabled") << QByteArray() << Getter([](const Configuration &c) { return c.getExamLogEnabled(); }) << s("True");
    QTest::newRow("getChatbotStatusEnabled") << QByteArray() << Getter([](const Configuration &c) { return c.getChatbotStatusEnabled(); }) << s("True");
    QTest::newRow("getCodeFont") << QByteArray() << Getter([](const Configuration &c) { return c.getCodeFont(); }) << s("Consolas");
    QTest::newRow("getEditorFont") << QByteArray() << Getter([](const Configuration &c) { return c.getEditorFont(); }) << s("Segoe UI");
    QTest::newRow("getHistoryMenuFont") << QByteArray() << Getter([](const Configuration &c) { return c.getHistoryMenuFont(); }) << s("Segoe UI");
    QTest::newRow("getHtmlChatbotPath") << QByteArray() << Getter([](const Configuration &c) { return c.getHtmlChatbotPath("html_chatbot"); }) << s("Data/HtmlChatbot/");
    QTest::newRow("getHtmlExamPath") << QByteArray() << Getter([](const Configuration &c) { return c.getHtmlExamPath("html_exam"); }) << s("Data/HtmlExam/");
    QTest::newRow("getJsonPath recentJson") << QByteArray() << Getter([](const Configuration &c) { return c.getJsonPath("recentJson"); }) << s("Data/recents.json");
    QTest::newRow("getTreeMenuPath") << QByteArray() << Getter([](const Configuration &c) { return c.getTreeMenuPath("tree_menu_path"); }) << s("Data/TreeMenuFiles/");
    QTest::newRow("getHtmlHelpPath") << QByteArray() << Getter([](const Configuration &c) { return c.getHtmlHelpPath("html_help_path"); }) << s("Data/HtmlHelpFiles/");
    QTest::newRow("getLicenseFiles") << QByteArray() << Getter([](const Configuration &c) { return c.getLicenseFiles("license_files"); }) << s("Data/LicenseFiles/");
    QTest::newRow("getParam ChatbotStatus") << QByteArray() << Getter([](const Configuration &c) { return c.getParam("ChatbotStatus", "ChatbotStatus"); }) << s("True");
    QTest::newRow("getParam ExamLogging") << QByteArray() << Getter([](const Configuration &c) { return c.getParam("ExamLogging", "ExamLogging"); }) << s("True");
    // Goes through the public config member, so no getter can supply a fallback here.
    QTest::newRow("config read directly") << QByteArray()
        << Getter([](const Configuration &c) { return c.config.get("PreferenceRecent", "prefrecent"); }) << s("first");

    // Keys the default content lacks: built-in values, and the file's value when it has one.
    QTest::newRow("historymenusize default") << QByteArray() << Getter([](const Configuration &c) { return c.getHistoryMenuFontSize(); }) << QVariant(10);
    // The golden file already has a [Size] section, so getters() puts this key inside it instead
    // of adding a second header.
    QTest::newRow("historymenusize set") << QByteArray("[Size]\nhistorymenusize = 14\n") << Getter([](const Configuration &c) { return c.getHistoryMenuFontSize(); }) << QVariant(14);
    QTest::newRow("ExamLog_folder default") << QByteArray() << Getter([](const Configuration &c) { return c.getExamLogFolder(); }) << s("Log/ExamLogs/");
    QTest::newRow("ExamLog_folder set") << QByteArray("[ExamLogging]\nexamlog_folder = Sinav/\n") << Getter([](const Configuration &c) { return c.getExamLogFolder(); }) << s("Sinav/");
    QTest::newRow("data_directory default") << QByteArray() << Getter([](const Configuration &c) { return c.getDataDirPath("data_directory"); }) << s("Data/");
    // The golden file has no [Data] section, so this row's text is appended at the end as a new
    // one.
    QTest::newRow("data_directory set") << QByteArray("[Data]\ndata_directory = Veri/\n") << Getter([](const Configuration &c) { return c.getDataDirPath("data_directory"); }) << s("Veri/");

    // Settings this program adds.
    QTest::newRow("interpreter default") << QByteArray() << Getter([](const Configuration &c) { return c.getPythonInterpreter(); }) << s("python3");
    QTest::newRow("interpreter set") << QByteArray("[Python]\ninterpreter = /opt/py/bin/python3\n") << Getter([](const Configuration &c) { return c.getPythonInterpreter(); }) << s("/opt/py/bin/python3");
    QTest::newRow("web service default") << QByteArray() << Getter([](const Configuration &c) { return c.getWebServiceUrl(); }) << s("http://127.0.0.1:8765");
    QTest::newRow("web start-up timeout default") << QByteArray() << Getter([](const Configuration &c) { return c.getWebStartupTimeout(); }) << QVariant(3);
    QTest::newRow("web service set") << QByteArray("[WebService]\nbase_url = http://127.0.0.1:8080\n") << Getter([](const Configuration &c) { return c.getWebServiceUrl(); }) << s("http://127.0.0.1:8080");
    QTest::newRow("portal default") << QByteArray() << Getter([](const Configuration &c) { return c.getPortalHost(); }) << s("talvo.example");
    QTest::newRow("timeout default") << QByteArray() << Getter([](const Configuration &c) { return c.getWebTimeout(); }) << QVariant(10);
    QTest::newRow("timeout set") << QByteArray("[WebService]\ntimeout = 3\n") << Getter([](const Configuration &c) { return c.getWebTimeout(); }) << QVariant(3);
    QTest::newRow("package index default") << QByteArray() << Getter([](const Configuration &c) { return c.getPackageIndexUrl(); }) << s("https://pypi.org");
    QTest::newRow("package index set") << QByteArray("[PackageIndex]\nbase_url = http://127.0.0.1:9\n") << Getter([](const Configuration &c) { return c.getPackageIndexUrl(); }) << s("http://127.0.0.1:9");
}

void tst_Configuration::getters()
{
    QFETCH(QByteArray, extra);
    QFETCH(Getter, getter);
    QFETCH(QVariant, expected);
    TestHome home(false);
    QByteArray text = golden("default-windows.ini");
    // Without this check a missing golden file would give an empty configuration, and the rows
    // that expect built-in values would still pass.
    QVERIFY(!text.isEmpty());
    // Extra keys join their section when it exists, so the file keeps no duplicate header.
    if (!extra.isEmpty()) {
        // The extra text must begin with a section header line. For "[Size]\nhistorymenusize =
        // 14\n", nl is 6, the header is the 7 bytes "[Size]\n", and the remainder is the key line.
        const int nl = extra.indexOf('\n');
        const QByteArray header = extra.left(nl + 1);
        // The header is searched for together with its newline, so the insertion point falls at
        // the start of the next line.
        const int at = text.indexOf(header);
        if (at >= 0)
            text.insert(at + header.size(), extra.mid(nl + 1));
        else
            text += extra;
    }
    QVERIFY(home.write(kIni, text));
    // Constructed after the write, since the file is read at construction.
    const Configuration c;
    QCOMPARE(getter(c), expected);
}

// Pairs a getter that has no fallback with a word its error message must contain, so that a user
// can tell which setting is missing.
void tst_Configuration::missingKeyNamed_data()
{
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("getRun unknown tag") << Getter([](const Configuration &c) { return c.getRun("beos"); }) << "beos";
    QTest::newRow("getCodeFont") << Getter([](const Configuration &c) { return c.getCodeFont(); }) << "code_font";
    // Unlike historymenusize, editorsize has no built-in value, so its absence is an error.
    QTest::newRow("getEditorFontSize") << Getter([](const Configuration &c) { return c.getEditorFontSize(); }) << "editorsize";
    // The built-in Data/ value belongs to the data_directory key alone; another key still fails.
    QTest::newRow("getDataDirPath other key") << Getter([](const Configuration &c) { return c.getDataDirPath("emoji"); }) << "Data";
    QTest::newRow("getParam") << Getter([](const Configuration &c) { return c.getParam("Logging", "nothing"); }) << "nothing";
    QTest::newRow("getShell") << Getter([](const Configuration &c) { return c.getShell(); }) << "System";
}

void tst_Configuration::missingKeyNamed()
{
    QFETCH(Getter, getter);
    QFETCH(QString, mentions);
    TestHome home(false);
    // Run, Size, Logging and Font exist but lack the requested key, so those messages must name
    // the key. Data and System are missing altogether, so there the section name is expected.
    QVERIFY(home.write(kIni, "[Run]\nmate = x\n[Size]\nsize = 16\n[Logging]\nlogging = True\n[Font]\neditor_font = Sans\n"));
    const Configuration c;
    try {
        getter(c);
        QFAIL("the getter should fail");
    } catch (const ConfigError &e) {
        QVERIFY2(e.message().contains(mentions), qPrintable(e.message()));
    }
}

// Lists which texts count as whole numbers. In rows where ok is false, the 0 under expected is
// only a filler and is not compared.
void tst_Configuration::intGetters_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("ok");
    QTest::newRow("plain") << QByteArray("12") << 12 << true;
    QTest::newRow("blanks around") << QByteArray(" 12 ") << 12 << true; // stripped by the reader too
    QTest::newRow("sign") << QByteArray("+12") << 12 << true;
    QTest::newRow("negative") << QByteArray("-3") << -3 << true;
    // A single underscore between digits is accepted, so 1_2 reads as 12; the doubled one further
    // down is refused.
    QTest::newRow("underscore") << QByteArray("1_2") << 12 << true;
    // A leading zero does not switch to octal: 012 is 12, not 10.
    QTest::newRow("leading zero") << QByteArray("012") << 12 << true;
    QTest::newRow("fraction") << QByteArray("12.5") << 0 << false;
    QTest::newRow("word") << QByteArray("on iki") << 0 << false;
    QTest::newRow("empty") << QByteArray("") << 0 << false;
    QTest::newRow("hex") << QByteArray("0x10") << 0 << false;
    QTest::newRow("double underscore") << QByteArray("1__2") << 0 << false;
    // Above 2147483647, the largest 32-bit int, so it must fail rather than wrap around.
    QTest::newRow("too large") << QByteArray("99999999999") << 0 << false;
    // The doubled percent sign becomes a single one before conversion, which leaves 1% and is not
    // a number.
    QTest::newRow("percent expanded first") << QByteArray("1%%") << 0 << false;
    // The reference is replaced by the size key of the same section, which intGetters() sets to
    // 16.
    QTest::newRow("reference expanded first") << QByteArray("%(size)s") << 16 << true;
}

void tst_Configuration::intGetters()
{
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    QFETCH(bool, ok);
    TestHome home(false);
    // The same value goes under both integer keys, so the getter with a fallback and the one
    // without must agree on what is valid. The size line is there as the target of the reference
    // row.
    QVERIFY(home.write(kIni, "[Size]\nsize = 16\neditorsize = " + value + "\nhistorymenusize = " + value + "\n"));
    const Configuration c;
    // A value that is present but not a whole number fails; the built-in default is only for absence.
    for (const auto &get : {std::function<int()>([&c] { return c.getEditorFontSize(); }),
                            std::function<int()>([&c] { return c.getHistoryMenuFontSize(); })}) {
        if (ok) {
            QCOMPARE(get(), expected);
        } else {
            try {
                get();
                QFAIL("the integer getter should fail");
            } catch (const ConfigError &e) {
                // Either kind is accepted, because a bad value may be rejected during percent
                // expansion or during the conversion to a number.
                QVERIFY(e.kind() == ConfigError::Kind::Value || e.kind() == ConfigError::Kind::Interpolation);
            }
        }
    }
}

// The shell answer is true just for the exact lower-case value windows. Values keep their case
// when compared, unlike key names.
void tst_Configuration::getShell_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<bool>("shell");
    QTest::newRow("windows") << QByteArray("windows") << true;
    QTest::newRow("capital W") << QByteArray("Windows") << false;
    // A key with an empty value is present, so the result is false and not an error.
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("gnome") << QByteArray("gnome") << false;
}

void tst_Configuration::getShell()
{
    QFETCH(QByteArray, tag);
    QFETCH(bool, shell);
    TestHome home(false);
    QVERIFY(home.write(kIni, "[System]\nsystem = " + tag + "\n"));
    QCOMPARE(Configuration().getShell(), shell);
}

// A file that exists but cannot be parsed stops construction with a Parse error, and its text is
// left untouched for the user to repair.
void tst_Configuration::malformedFileFailsConstruction()
{
    TestHome home(false);
    // The first line is a key that comes before any section header, which is what makes the text
    // malformed.
    const QByteArray text("k = v\n[System]\nsystem = windows\n");
    QVERIFY(home.write(kIni, text));
    try {
        Configuration c;
        QFAIL("construction should fail");
    } catch (const ConfigError &e) {
        QCOMPARE(e.kind(), ConfigError::Kind::Parse);
    }
    QCOMPARE(home.read(kIni), text);
}

// A path that cannot be read as a file behaves like a missing one: construction succeeds with no
// sections, and the failure shows up only when a value is requested.
void tst_Configuration::unreadableFileReadsEmpty()
{
    TestHome home(false);
    QVERIFY(QDir().mkpath(home.file(kIni))); // a folder where the file should be
    const Configuration c;
    QVERIFY(c.config.sections().isEmpty());
    QVERIFY_EXCEPTION_THROWN(c.getSystem(), ConfigError);
}

void tst_Configuration::updateConfigSnapshots()
{
    TestHome home(false);
    QVERIFY(home.write(kIni, golden("default-windows.ini")));
    // Must be constructed before the update, to show that an existing instance does not see later
    // changes to the file.
    const Configuration before;
    Configuration writer;
    // The key is given in mixed case on purpose: it must change the existing code_font entry and
    // be stored in lower case, not added as a second key.
    writer.updateConfig(QStringLiteral("Font"), QStringLiteral("CODE_Font"), QStringLiteral("Fira Code"));
    QCOMPARE(writer.getCodeFont(), QStringLiteral("Fira Code"));
    QCOMPARE(before.getCodeFont(), QStringLiteral("Consolas"));
    // A fresh instance reads the file again and so does see the change.
    QCOMPARE(Configuration().getCodeFont(), QStringLiteral("Fira Code"));
    QByteArray expected = golden("default-windows.ini");
    expected.replace("code_font = Consolas\n", "code_font = Fira Code\n");
    // Comparing the whole file shows that the order and text of all other entries survive being
    // written back.
    QCOMPARE(home.read(kIni), expected);
}

// An update naming an unknown section fails as a whole: the section appears neither in the file
// nor in the instance's copy.
void tst_Configuration::updateConfigMissingSection()
{
    TestHome home(false);
    const QByteArray text = golden("default-windows.ini");
    QVERIFY(home.write(kIni, text));
    Configuration c;
    try {
        c.updateConfig(QStringLiteral("Data"), QStringLiteral("data_directory"), QStringLiteral("X/"));
        QFAIL("updateConfig should fail for a missing section");
    } catch (const ConfigError &e) {
        QCOMPARE(e.kind(), ConfigError::Kind::MissingSection);
        QVERIFY(e.message().contains(QLatin1String("Data")));
    }
    QCOMPARE(home.read(kIni), text);
    QVERIFY(!c.config.hasSection(QStringLiteral("Data")));
}

void tst_Configuration::updateConfigBadPercent()
{
    TestHome home(false);
    const QByteArray text = golden("default-windows.ini");
    QVERIFY(home.write(kIni, text));
    Configuration c;
    // A lone percent sign is invalid in a value. It is refused before anything changes, so both
    // the copy and the file keep 6.
    QVERIFY_EXCEPTION_THROWN(c.updateConfig(QStringLiteral("Tab"), QStringLiteral("tab"), QStringLiteral("50%")), ConfigError);
    QCOMPARE(c.getTab(), QStringLiteral("6"));
    QCOMPARE(home.read(kIni), text);
    // A literal percent sign has to be doubled by the caller. The file keeps 50%% while the getter
    // returns 50%.
    c.updateConfig(QStringLiteral("Tab"), QStringLiteral("tab"), QStringLiteral("50%%"));
    QCOMPARE(c.getTab(), QStringLiteral("50%"));
    // The leading newline ties the match to the start of a line, so a longer key ending in tab
    // would not satisfy it.
    QVERIFY(home.read(kIni).contains("\ntab = 50%%\n"));
}

void tst_Configuration::fontSetters()
{
    TestHome home(false);
    QVERIFY(home.write(kIni, golden("default-windows.ini")));
    Configuration c;
    // Each setter writes the file at once. The comparison after the third one shows that later
    // writes keep the earlier changes and that only these three lines differ.
    c.setEditorFont(QStringLiteral("Noto Sans"));
    c.setCodeFont(QStringLiteral("DejaVu Sans Mono"));
    c.setSystem(QStringLiteral("mac"));
    QByteArray expected = golden("default-windows.ini");
    expected.replace("editor_font = Segoe UI\n", "editor_font = Noto Sans\n");
    expected.replace("code_font = Consolas\n", "code_font = DejaVu Sans Mono\n");
    expected.replace("system = windows\n", "system = mac\n");
    QCOMPARE(home.read(kIni), expected);
}

// Three different values tell the sources apart: 4 is in the file, 8 is set only in memory, and 6
// is the built-in default. setStandard must return 6 without disturbing the other two.
void tst_Configuration::setStandardWritesNothing()
{
    TestHome home(false);
    QVERIFY(home.write(kIni, "[Tab]\ntab = 4\n"));
    Configuration c;
    c.config.set(QStringLiteral("Tab"), QStringLiteral("tab"), QStringLiteral("8"));
    const IniContent d = c.setStandard();
    QCOMPARE(d.get(QStringLiteral("Tab"), QStringLiteral("tab")), QStringLiteral("6"));
    QCOMPARE(d.sections().size(), 17);
    QCOMPARE(c.getTab(), QStringLiteral("8"));
    QCOMPARE(c.config.sections(), QStringList{QStringLiteral("Tab")});
    QCOMPARE(home.read(kIni), QByteArray("[Tab]\ntab = 4\n"));
}

void tst_Configuration::lastWriterWins()
{
    // Instances are independent snapshots: a write carries the writer's whole copy.
    TestHome home(false);
    QVERIFY(home.write(kIni, golden("default-windows.ini")));
    Configuration a;
    Configuration b;
    // Only a and the file now hold tab = 4; b still has the 6 it read at construction.
    a.updateConfig(QStringLiteral("Tab"), QStringLiteral("tab"), QStringLiteral("4"));
    // Writes b's whole copy, so size becomes 20 and tab goes back to 6 in the file, while a keeps
    // its own size of 16.
    b.updateConfig(QStringLiteral("Size"), QStringLiteral("size"), QStringLiteral("20"));
    const Configuration after;
    QCOMPARE(after.getFontSize(), QStringLiteral("20"));
    QCOMPARE(after.getTab(), QStringLiteral("6"));
    QCOMPARE(a.getFontSize(), QStringLiteral("16"));
}

void tst_Configuration::newFileWritten()
{
    TestHome home(false);
    // writeFile does not create the folder, so it has to exist beforehand; missingConfigFolder()
    // covers the other case.
    QVERIFY(QDir().mkpath(home.file(QStringLiteral("Config"))));
    IniContent d = Configuration().setStandard();
    // Set explicitly so that the content matches the golden Windows file, whatever system value
    // setStandard supplied.
    d.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("windows"));
    Configuration::writeFile(d);
    QCOMPARE(home.read(kIni), golden("default-windows.ini"));
    const QFileInfo info(home.file(kIni));
    QVERIFY(info.permissions() & QFile::ReadOwner);
    QVERIFY(info.permissions() & QFile::WriteOwner);
    // No temporary file left beside it.
    QCOMPARE(QDir(home.file(QStringLiteral("Config"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("talvo.ini")});
}

// The folder refuses new entries although the file itself is writable by its owner. The update
// must fail with a Write error, leave the file as it was and leave no temporary file behind.
void tst_Configuration::readOnlyFolderKeepsFile()
{
    TestHome home(false);
    const QByteArray text = golden("default-windows.ini");
    QVERIFY(home.write(kIni, text));
    const QString config = home.file(QStringLiteral("Config"));
    // Another user needs the execute bits on both folders to reach the file, and its read bit to
    // load it.
    QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                           | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    QFile::setPermissions(config, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
                                      | QFile::ReadGroup | QFile::ExeGroup);
    QFile::setPermissions(home.file(kIni), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup);
    // Root is not held back by permission bits, so the body runs without privileges. It returns
    // codes because the QtTest check macros leave with a plain return, which does not fit a lambda
    // returning int: 1 means no error was thrown, 2 the wrong kind, 3 an unreadable file, 4 a lost
    // value.
    const int result = runUnprivileged([] {
        Configuration c;
        if (c.getTab() != QLatin1String("6"))
            return 3; // could not read the file
        try {
            c.updateConfig(QStringLiteral("Tab"), QStringLiteral("tab"), QStringLiteral("2"));
            return 1;
        } catch (const ConfigError &e) {
            if (e.kind() != ConfigError::Kind::Write)
                return 2;
        }
        // A failed write does not undo the change in memory, in contrast to a value refused for
        // its percent sign, which never reaches the copy.
        return c.getTab() == QLatin1String("2") ? 0 : 4; // the copy holds the new value
    });
    // Restored before the first check, since a failing check returns at once and removing entries
    // from a folder needs write permission on it.
    QFile::setPermissions(config, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(result, 0);
    QCOMPARE(home.read(kIni), text);
    QCOMPARE(QDir(config).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("talvo.ini")});
}

void tst_Configuration::readOnlyFileKeepsFile()
{
    // A writable folder but a read-only file: the file is not replaced behind its mode.
    TestHome home(false);
    const QByteArray text = golden("default-windows.ini");
    QVERIFY(home.write(kIni, text));
    const QString config = home.file(QStringLiteral("Config"));
    // Includes write permission for others, so the unprivileged user can create and rename files
    // in the folder.
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                   | QFile::WriteOther | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup;
    QFile::setPermissions(home.path(), all & ~QFile::WriteOther);
    QFile::setPermissions(config, all);
    // Nobody has write permission on the file. Renaming a new file over it would need only the
    // folder's permission and would succeed, so the update has to respect the file's own mode.
    QFile::setPermissions(home.file(kIni), QFile::ReadOwner | QFile::ReadOther | QFile::ReadGroup);
    const int result = runUnprivileged([] {
        Configuration c;
        if (c.getTab() != QLatin1String("6"))
            return 3;
        try {
            // Any ConfigError will do here; unlike in the test above, its kind is not checked.
            c.updateConfig(QStringLiteral("Tab"), QStringLiteral("tab"), QStringLiteral("2"));
            return 1;
        } catch (const ConfigError &) {
        }
        return 0;
    });
    // Permissions are opened again before the checks, which may end the test early.
    QFile::setPermissions(home.file(kIni), QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(config, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(result, 0);
    QCOMPARE(home.read(kIni), text);
}

void tst_Configuration::failedWriteKeepsFile()
{
    // A write that fails halfway (the file size limit stops it) leaves the previous file whole.
    TestHome home(false);
    const QByteArray text = golden("default-windows.ini");
    QVERIFY(home.write(kIni, text));
    Configuration c;
    struct rlimit old {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the size limit raises SIGXFSZ, which ends the process by default. Ignoring it
    // makes the write call return an error instead, so this must come before the limit is lowered.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit changes, because a process without privileges cannot raise a lowered
    // hard limit again. At 100 bytes the write is cut off well before the default content is
    // complete.
    small.rlim_cur = 100;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The outcome is kept in a flag and checked later, because a check failing here would return
    // with the limit and the signal setting still in place.
    bool failed = false;
    try {
        c.updateConfig(QStringLiteral("Tab"), QStringLiteral("tab"), QStringLiteral("2"));
    } catch (const ConfigError &e) {
        failed = e.kind() == ConfigError::Kind::Write;
    }
    // The limit goes back up before the signal handler returns, so no write can hit the small
    // limit with the default action active.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    QVERIFY(failed);
    QCOMPARE(home.read(kIni), text);
    // The partly written temporary file must be gone as well.
    QCOMPARE(QDir(home.file(QStringLiteral("Config"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("talvo.ini")});
}

// Construction and setStandard work without the folder, but writing reports an error and does not
// create the folder on the way.
void tst_Configuration::missingConfigFolder()
{
    TestHome home(false);
    IniContent d = Configuration().setStandard();
    QVERIFY_EXCEPTION_THROWN(Configuration::writeFile(d), ConfigError);
    QVERIFY(!QFileInfo::exists(home.file(QStringLiteral("Config"))));
}

// Provides a main function with a QCoreApplication, so no display is needed. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_Configuration)
#include "tst_Configuration.moc"

// The package manager against a real pip in a fresh venv and a package index of the test's own
// on 127.0.0.1 (tests/data/packagemanager/indexserver.py builds its wheels with zipfile). pip's
// command lines are the program's own: the configured index reaches pip through the environment
// the program gives it (PIP_INDEX_URL), never through the test's.
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextDocument>
#include <QTcpSocket>
#include <QElapsedTimer>
#include <QtTest>

#include <memory>

#include "configuration.h"
#include "modaldriver.h"
#include "packagemanager.h"
#include "pipcommand.h"
#include "startpagefixture.h"
#include "talvoresources.h"
#include "testhome.h"
#include "webrequest.h"

namespace {

// A snapshot of a message box and of the dialog behind it, copied while the box is open.
// runOperation() closes the box at once and the dialog changes after that, so the values could not
// be read later.
struct Box {
    QString text;
    QMessageBox::Icon icon;
    bool searchEnabled;    // Search_button while the box is open
    QString description;   // the description box while the box is open
    QString current;       // the list's current item while the box is open
};

// One entry for each text block, empty ones included, so the tests can address a line of the
// description by its position: index 0 is the package name, index 3 a version line.
QStringList paragraphs(const QTextEdit *box)
{
    QStringList out;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

// The row texts from top to bottom, so comparing with an expected list checks the sorting as well.
QStringList listed(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The entries in the order of the drop-down, whichever one is chosen.
QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

// All tests share one venv and one index server, both made in initTestCase(), while init()
// rewrites the settings before each test. The tests expect the venv to hold only pip and
// setuptools at their start, so a test that installs something has to remove it again.
class tst_PMDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void atOpening();
    void searchNotInstalled();
    void installUpdateFailRemove();
    void installBringsDependency();
    void unknownAndBrokenReplies_data();
    void unknownAndBrokenReplies();
    void invalidNamesNeverLeave_data();
    void invalidNamesNeverLeave();
    void indexTextsStayPlain();
    void oddVersionsSortTotally();
    void indexUnreachable();
    void installFromUnreachableIndex();
    void preselectsTheCurrentRelease_data();
    void preselectsTheCurrentRelease();
    void pipIsNotRemoved();
    void externallyManagedInterpreter();
    void interpreterMissing();
    void closingMidInstall();
    void lookupThatNeverLeftIsNoMissingPackage();
    void aLookupWaitsWithTheWindowAnswering();
    void unshowableBoxLeavesDialogUsable(); // last: it leaves the settings file broken

private:
    std::unique_ptr<TestHome> m_home;
    QProcess m_server;
    // Scheme, host and port without a closing slash; paths are appended with a leading one.
    QString m_base;
    // The venv's interpreter, used by the dialog through the settings and by the tests' own pip
    // calls.
    QString m_python;

    void writeSettings(const QString &interpreter, const QString &base);
    QStringList requestedPaths();
    QStringList venvPackages();
    void pipDirect(const QStringList &args);
    std::unique_ptr<PMDialog> openDialog(bool waitForList = true);
    // Clicks the button and collects the boxes up to and including the result box.
    QVector<Box> runOperation(PMDialog &d, QPushButton *button);
    void search(PMDialog &d, const QString &text);
    // Waits for the lookup's answer to land.
    void lookedUp(PMDialog &d);
};

// Prepares what the other tests share, in this order: the temporary home, a clean pip environment,
// the venv inside the home, then the index server, whose port is known only once it runs.
void tst_PMDialog::initTestCase()
{
    talvoInitResources();
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());

    // Nothing from this machine's pip set-up may reach the test's pip.
    for (const QString &name : QProcessEnvironment::systemEnvironment().keys())
        if (name.startsWith(QLatin1String("PIP_")))
            qunsetenv(name.toLatin1().constData());
    // Set after the loop above, which would have removed these variables again. With /dev/null as
    // its configuration file, pip loads no configuration of the machine or the user.
    qputenv("PIP_CONFIG_FILE", "/dev/null");
    // With a cache, pip could install a wheel it had fetched before instead of getting it from the
    // test's index.
    qputenv("PIP_NO_CACHE_DIR", "1");
    // Without retries a failed connection is reported at once, not after several attempts with
    // pauses between them.
    qputenv("PIP_RETRIES", "0");

    const QString venv = m_home->file(QStringLiteral("venv"));
    QProcess make;
    make.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-m"), QStringLiteral("venv"), venv});
    // Creating a venv also installs pip into it, which can take far longer than the 30 s that
    // waitForFinished() allows by default.
    QVERIFY(make.waitForFinished(300000));
    QVERIFY2(make.exitCode() == 0, make.readAllStandardError().constData());
    m_python = venv + QStringLiteral("/bin/python");

    m_server.setProgram(QStringLiteral("/usr/bin/python3"));
    // -I runs Python isolated, so PYTHON* variables and the user's own site-packages do not affect
    // the server.
    m_server.setArguments({QStringLiteral("-I"), QStringLiteral(TEST_DATA_DIR "packagemanager/indexserver.py")});
    m_server.start();
    QVERIFY(m_server.waitForStarted());
    // Data may arrive in pieces, so the loop waits for a whole line. The server announces its port
    // there; if it ends or stays silent for 60 s, its error output becomes the failure message.
    while (!m_server.canReadLine())
        QVERIFY2(m_server.waitForReadyRead(60000), m_server.readAllStandardError().constData());
    const QByteArray line = m_server.readLine().trimmed();
    QVERIFY2(line.startsWith("PORT "), line.constData());
    // "PORT " is five characters long, so "PORT 40123" leaves "40123".
    m_base = QStringLiteral("http://127.0.0.1:") + QString::fromLatin1(line.mid(5));
}

// Runs before each test and so undoes the interpreter, index or timeout that the test before it
// may have written.
void tst_PMDialog::init()
{
    writeSettings(m_python, m_base);
}

void tst_PMDialog::cleanupTestCase()
{
    // Comes first, because pip runs and lookups still under way use the server, the venv and the
    // home, which go away below.
    PMDialog::waitForWorkers();
    m_server.closeWriteChannel(); // the server ends when its input closes
    if (!m_server.waitForFinished(10000))
        m_server.kill();
    // Goes last, since the venv lies inside this home.
    m_home.reset();
}

// Starts from what setStandard() returns, not from Configuration().config as the timeout tests do,
// because those want to add to the settings written here.
void tst_PMDialog::writeSettings(const QString &interpreter, const QString &base)
{
    IniContent ini = Configuration().setStandard();
    ini.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
    ini.addSection(QStringLiteral("Python"));
    ini.set(QStringLiteral("Python"), QStringLiteral("interpreter"), interpreter);
    ini.addSection(QStringLiteral("PackageIndex"));
    ini.set(QStringLiteral("PackageIndex"), QStringLiteral("base_url"), base);
    Configuration::writeFile(ini);
    const QString qss = QStringLiteral("qssfiles/qmessagebox.qss");
    // QFile::copy() never overwrites an existing file, so the copy is made once and later calls
    // skip it.
    if (!QFileInfo::exists(m_home->file(qss)))
        QFile::copy(TestHome::buildHome() + qss, m_home->file(qss));
}

// Fetches the server's own log of requests, one "path agent" string for each, which shows both
// what was asked for and whether the dialog or pip asked. invalidNamesNeverLeave() compares the
// length of two such lists and so relies on this query not being counted.
QStringList tst_PMDialog::requestedPaths()
{
    webrequest::Request r;
    r.method = "GET";
    r.url = QUrl(m_base + QStringLiteral("/_requests"));
    const webrequest::Reply reply = webrequest::send(r);
    QStringList out;
    for (const QJsonValue &v : QJsonDocument::fromJson(reply.body).array())
        out << v.toObject().value(QStringLiteral("path")).toString() + QLatin1Char(' ')
                   + v.toObject().value(QStringLiteral("agent")).toString();
    return out;
}

// Asks pip in the venv directly, so the checks do not depend on what the dialog shows. Each entry
// reads like "tiny_demo=1.0", with a single equals sign; output that cannot be parsed gives an
// empty list.
QStringList tst_PMDialog::venvPackages()
{
    const pip::RunResult r = pip::runCollect(m_python, pip::listArguments());
    QStringList out;
    if (const auto list = pip::parseList(r.output))
        for (const pip::InstalledPackage &p : *list)
            out << p.name + QLatin1Char('=') + p.version;
    return out;
}

// Runs pip past the dialog, to tidy up after a test. A failure is recorded, but QVERIFY2 leaves
// only this function; the calling test goes on.
void tst_PMDialog::pipDirect(const QStringList &args)
{
    const pip::RunResult r = pip::runCollect(m_python, QStringList{QStringLiteral("-m"), QStringLiteral("pip")} + args);
    QVERIFY2(r.succeeded(), r.errorOutput.constData());
}

// Opens a dialog with the settings as they are now, so a test has to write its own settings before
// the call. Pass false when the state before the listing matters or when the list is going to stay
// empty.
std::unique_ptr<PMDialog> tst_PMDialog::openDialog(bool waitForList)
{
    auto d = std::make_unique<PMDialog>(nullptr);
    d->show();
    // The QTRY macros return without a value on failure, which does not compile in a function that
    // returns something; the lambda takes that return. After a timeout the test is marked as
    // failed but still gets the dialog.
    if (waitForList)
        [&] { QTRY_VERIFY_WITH_TIMEOUT(d->List_line->count() > 0, 120000); }();
    return d;
}

// Drives one install, update or removal from the click to the point where the dialog can be used
// again. Callers mostly check that exactly one box came, which also shows that the lookup after
// the operation did not complain.
QVector<Box> tst_PMDialog::runOperation(PMDialog &d, QPushButton *button)
{
    QVector<Box> boxes;
    bool done = false;
    // Set up before the click, because a box may open while click() is still running, and then
    // nothing else would close it.
    MessageBoxWatcher watch([&](QMessageBox *box) {
        const QListWidgetItem *current = d.List_line->currentItem();
        boxes.push_back({box->text(), box->icon(), d.Search_button->isEnabled(), d.Description_line->toPlainText(),
                         current ? current->text() : QString()});
        // "Paket Bulunamadı!" can come from the lookup that follows an operation, so it is
        // collected but does not end the wait. Any other text is taken as the result.
        done = box->text() != QStringLiteral("Paket Bulunamadı!");
        box->accept();
    });
    button->click();
    // Allows four minutes, since a real pip process runs behind the button.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 240000); }();
    // The box has closed and the controls are back.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(d.Search_button->isEnabled(), 60000); }();
    return boxes;
}

// Goes through the field and the button as a user would. When no lookup starts, as for a blank
// text, the wait ends at once.
void tst_PMDialog::search(PMDialog &d, const QString &text)
{
    d.Search_line->setText(text);
    d.Search_button->click(); // the lookup waits off this thread
    lookedUp(d);
}

void tst_PMDialog::lookedUp(PMDialog &d)
{
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!d.lookingUp(), 60000); }();
}

void tst_PMDialog::atOpening()
{
    // Not waiting for the list lets the checks below see the dialog as it first appears.
    auto d = openDialog(false);
    QCOMPARE(d->windowTitle(), QStringLiteral("Paket Yöneticisi"));
    QCOMPARE(d->size(), QSize(620, 393));
    // The maximum equals the actual size, so the dialog cannot be made larger.
    QCOMPARE(d->maximumSize(), QSize(620, 393));
    QVERIFY(d->Description_line->isReadOnly());
    QCOMPARE(d->Description_line->styleSheet(), QStringLiteral("background-color: rgb(255, 203, 201);"));
    const QString text = d->Description_line->toPlainText();
    // The description names the index by its host alone, without the port that m_base carries.
    QVERIFY(text.startsWith(QStringLiteral("Paketler 127.0.0.1 siyesinden indirilmektedir. Aradığınız paket 127.0.0.1 sitesinde")));
    QCOMPARE(d->Search_line->placeholderText(), QStringLiteral("Aradığınız paketin tam adını yazınız."));
    QCOMPARE(d->Download_button->text(), QStringLiteral("Kur"));
    QVERIFY(!d->Download_button->isEnabled());
    QVERIFY(!d->Update_button->isVisible() && !d->Update_button->isEnabled());
    QCOMPARE(d->Version_list->count(), 0);
    QCOMPARE(d->Version_list->objectName(), QStringLiteral("settigsComboBox"));
    // The base URL ends in a slash, and a lookup appends the name and "/json" to it.
    QCOMPARE(d->baseUrl, m_base + QStringLiteral("/pypi/"));

    // The listing of the venv arrives from its worker, lower-cased and sorted.
    QTRY_VERIFY_WITH_TIMEOUT(d->List_line->count() > 0, 120000);
    QCOMPARE(listed(d->List_line), (QStringList{"pip", "setuptools"}));
    QVERIFY(d->dPackageDict.installed.contains(QStringLiteral("pip")));

    // Typing never searches; with no row selected it hides "Güncelle".
    d->Update_button->show();
    // setText() emits textChanged() just as typing does, so it stands for a key press here.
    d->Search_line->setText(QStringLiteral("x"));
    QVERIFY(!d->Update_button->isVisible());
    QVERIFY(d->Version_list->count() == 0);
}

void tst_PMDialog::searchNotInstalled()
{
    auto d = openDialog();
    // The blanks around the name and the capitals must be gone from the address, while the
    // underscore stays: " Tiny_Demo " is asked for as tiny_demo.
    search(*d, QStringLiteral(" Tiny_Demo "));
    QCOMPARE(d->dPackageDict.jsonPage, m_base + QStringLiteral("/pypi/tiny_demo/json"));
    QCOMPARE(d->dPackageDict.pypiPage, m_base + QStringLiteral("/project/tiny_demo/"));
    // Newest first, compared number by number: 1.10.0 stands above 1.2 because 10 > 2, where a
    // comparison as text would turn them round. In this list 1.0rc1 stands above 1.0.
    QCOMPARE(items(d->Version_list), (QStringList{"1.10.0", "1.2", "1.0rc1", "1.0", "0.9"}));
    QCOMPARE(d->Version_list->currentIndex(), 0);
    const QStringList shown = paragraphs(d->Description_line);
    // Nine paragraphs for a package that is not installed; an installed one has twelve.
    QCOMPARE(shown.size(), 9);
    QCOMPARE(shown.at(0), QStringLiteral("TINY_DEMO"));
    QCOMPARE(shown.at(3), QStringLiteral("Güncel versiyon : 1.10.0 "));
    QCOMPARE(shown.at(6), QStringLiteral("PyPI sayfası :") + m_base + QStringLiteral("/project/tiny_demo/ "));
    QCOMPARE(d->Download_button->text(), QStringLiteral("Kur"));
    QVERIFY(d->Download_button->isEnabled());
    QVERIFY(!d->Update_button->isEnabled() && !d->Update_button->isVisible());
    QVERIFY(!d->btnIsUninstall);
    QVERIFY(!d->List_line->currentItem());
    QCOMPARE(d->Description_line->styleSheet(), QStringLiteral("background-color: rgb(255, 255, 255);"));
    // The agent after the path tells this request from pip's own, which begins with "pip/".
    QVERIFY(requestedPaths().contains(QStringLiteral("/pypi/tiny_demo/json Mozilla/5.0 (Windows NT 10.0; Win64; x64; "
                                                     "rv:78.0) Gecko/20100101 Firefox/78.0")));
    // An empty or blank search only hides the update button.
    const QString before = d->dPackageDict.jsonPage;
    search(*d, QStringLiteral("   "));
    // The address of the last lookup is unchanged, so the blank text did not start a new one.
    QCOMPARE(d->dPackageDict.jsonPage, before);
}

// Takes one package through its whole life in a single dialog, each step starting from the state
// the last one left: install 1.0, update to 1.2, fail on 0.9, then remove.
void tst_PMDialog::installUpdateFailRemove()
{
    auto d = openDialog();
    search(*d, QStringLiteral("tiny_demo"));
    // Chosen by hand, because the preselected 1.10.0 would leave nothing newer to update to.
    d->Version_list->setCurrentText(QStringLiteral("1.0"));

    // Install 1.0: the output streams in, the result box comes after the re-listing and the
    // lookup, and the venv really holds the package.
    QVector<Box> boxes = runOperation(*d, d->Download_button);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Kurulum Başarı ile Tamamlandı."));
    QCOMPARE(boxes[0].icon, QMessageBox::Information);
    QVERIFY(!boxes[0].searchEnabled); // blocked until the box is closed
    QVERIFY2(boxes[0].description.contains(QStringLiteral("İndirilen versiyon : 1.0")), qPrintable(boxes[0].description));
    QCOMPARE(boxes[0].current, QStringLiteral("tiny_demo"));
    QVERIFY(venvPackages().contains(QStringLiteral("tiny_demo=1.0")));
    // pip installed from the configured index.
    QVERIFY2(requestedPaths().filter(QRegularExpression(QStringLiteral("^/simple/tiny[-_]demo/? pip/"))).size() > 0,
             qPrintable(requestedPaths().join(QLatin1Char('\n'))));
    // Three paragraphs more than before the install; the installed version now stands at index 3,
    // where the current version stood.
    QCOMPARE(paragraphs(d->Description_line).size(), 12);
    QCOMPARE(paragraphs(d->Description_line).at(3), QStringLiteral("İndirilen versiyon : 1.0"));
    QCOMPARE(d->Download_button->text(), QStringLiteral("Kaldır"));
    QVERIFY(d->Download_button->isEnabled());
    QVERIFY(d->Update_button->isVisible());
    QVERIFY(!d->Update_button->isEnabled()); // the installed version is the chosen one
    // For an installed package the box goes to the installed version, not to the newest one.
    QCOMPARE(d->Version_list->currentText(), QStringLiteral("1.0"));
    QCOMPARE(d->dwnVersion, QStringLiteral("1.0"));

    // Update to 1.2.
    d->Version_list->setCurrentText(QStringLiteral("1.2"));
    // The button is enabled as soon as the chosen version differs from the installed one.
    QVERIFY(d->Update_button->isEnabled());
    boxes = runOperation(*d, d->Update_button);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Güncelleme Başarı ile Tamamlandı."));
    QVERIFY(venvPackages().contains(QStringLiteral("tiny_demo=1.2")));
    QCOMPARE(d->dwnVersion, QStringLiteral("1.2"));

    // A version the index lists but has no file for: pip refuses, and the box says so.
    d->Version_list->setCurrentText(QStringLiteral("0.9"));
    // 0.9 is older than the installed 1.2 and still goes through the update button, which installs
    // whichever version is chosen.
    boxes = runOperation(*d, d->Update_button);
    QCOMPARE(boxes.size(), 1);
    // The first line says which operation failed, the second gives the reason in plain words;
    // pip's own wording stays in the description box.
    QCOMPARE(boxes[0].text, QStringLiteral("Güncelleme yapılırken bir hata oluştu.<br>Bu sürüm bulunamadı."));
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QVERIFY2(d->Description_line->toPlainText().contains(QStringLiteral("No matching distribution found for tiny_demo==0.9")),
             qPrintable(d->Description_line->toPlainText()));
    // Both action buttons stay off after a failure, while searching and the list work; the lookup
    // below brings the removal button back.
    QVERIFY(!d->Download_button->isEnabled() && !d->Update_button->isEnabled());
    QVERIFY(d->Search_line->isEnabled() && d->List_line->isEnabled());
    QVERIFY(venvPackages().contains(QStringLiteral("tiny_demo=1.2")));

    // Remove it again: looked up from the list first.
    QListWidgetItem *item = d->List_line->findItems(QStringLiteral("tiny_demo"), Qt::MatchExactly).value(0);
    QVERIFY(item);
    d->List_line->setCurrentItem(item);
    // setCurrentItem() only selects the row and sends no click signal, so the handler is called
    // directly.
    d->_listItemClicked();
    lookedUp(*d);
    QCOMPARE(d->Download_button->text(), QStringLiteral("Kaldır"));
    boxes = runOperation(*d, d->Download_button);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Paket Başarılı Bir Şekilde Kaldırıldı."));
    QVERIFY(boxes[0].description.contains(QStringLiteral("Successfully uninstalled tiny_demo-1.2")));
    // Polled, because the dialog may go back to its empty state only after the result box has
    // closed.
    QTRY_COMPARE(d->Download_button->text(), QStringLiteral("Kur"));
    QVERIFY(!d->Download_button->isEnabled());
    QVERIFY(!d->Update_button->isVisible());
    QVERIFY(!d->btnIsUninstall);
    QCOMPARE(d->Version_list->count(), 0);
    QVERIFY(!d->List_line->currentItem());
    // Back to the list the test began with, which the following tests expect.
    QCOMPARE(listed(d->List_line), (QStringList{"pip", "setuptools"}));
    QVERIFY(!venvPackages().join(QLatin1Char(' ')).contains(QStringLiteral("tiny_demo")));
}

void tst_PMDialog::installBringsDependency()
{
    auto d = openDialog();
    search(*d, QStringLiteral("Tiny-App")); // spelled otherwise than pip lists it
    QCOMPARE(d->Version_list->currentText(), QStringLiteral("2.0"));
    const QVector<Box> boxes = runOperation(*d, d->Download_button);
    QCOMPARE(boxes.value(0).text, QStringLiteral("Kurulum Başarı ile Tamamlandı."));
    // Only tiny_app was asked for; pip fetched tiny_dep by itself as a dependency.
    QVERIFY(venvPackages().contains(QStringLiteral("tiny_dep=0.1")));
    QCOMPARE(listed(d->List_line), (QStringList{"pip", "setuptools", "tiny_app", "tiny_dep"}));
    // The row has to be found although "Tiny-App" was typed: letter case and the choice of hyphen
    // or underscore do not count.
    QCOMPARE(d->List_line->currentItem()->text(), QStringLiteral("tiny_app"));
    QCOMPARE(paragraphs(d->Description_line).at(3), QStringLiteral("İndirilen versiyon : 2.0"));
    // Both have to go, or later tests that look up tiny_dep would find it installed and be offered
    // its removal.
    pipDirect({QStringLiteral("uninstall"), QStringLiteral("-y"), QStringLiteral("tiny_app"), QStringLiteral("tiny_dep")});
}

// Each row is a name for which the lookup must end in the same "not found" message, whether the
// server reports an error or sends a reply that lacks what is needed.
void tst_PMDialog::unknownAndBrokenReplies_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("unknown (404 JSON)") << "missing";
    QTest::newRow("not JSON") << "not-json";
    QTest::newRow("no info") << "no-info";
    QTest::newRow("no releases") << "no-releases";
    QTest::newRow("unknown to the server") << "nosuchthing";
}

void tst_PMDialog::unknownAndBrokenReplies()
{
    QFETCH(QString, name);
    auto d = openDialog();
    // Fills the dialog first; with an empty one it could not be seen that a rejected reply leaves
    // the contents alone.
    search(*d, QStringLiteral("tiny_dep")); // a package shown before
    const QString shownBefore = d->Description_line->toPlainText();
    const QStringList versionsBefore = items(d->Version_list);
    QStringList boxes;
    MessageBoxWatcher watch([&](QMessageBox *box) {
        boxes << box->text();
        box->accept();
    });
    search(*d, name);
    QCOMPARE(boxes, QStringList{"Paket Bulunamadı!"});
    QCOMPARE(d->Description_line->toPlainText(), shownBefore);
    QCOMPARE(items(d->Version_list), versionsBefore); // nothing is cleared for a rejected reply
    QVERIFY(!d->Update_button->isVisible());
    QVERIFY(d->Search_button->isEnabled() && d->Search_line->isEnabled() && d->List_line->isEnabled());
}

// Names that would mean something else if passed on as typed: "-r x" is an option to pip, "../"
// climbs out of the index's folder, "?" and "#" end the path of a URL, and the tags would be taken
// as formatting in a box.
void tst_PMDialog::invalidNamesNeverLeave_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("option") << "-r x";
    QTest::newRow("parent folder") << "../../_requests";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("query") << "x?y=1";
    QTest::newRow("blank inside") << "tiny demo";
    QTest::newRow("fragment") << "x#y";
    QTest::newRow("ampersand") << "a&b";
    QTest::newRow("markup") << "<b>x</b>";
}

void tst_PMDialog::invalidNamesNeverLeave()
{
    QFETCH(QString, name);
    auto d = openDialog();
    // Counted after the dialog has opened, so requests made by earlier tests do not matter.
    const int before = requestedPaths().size();
    QStringList boxes;
    MessageBoxWatcher watch([&](QMessageBox *box) {
        boxes << box->text();
        box->accept();
    });
    search(*d, name);
    QCOMPARE(boxes, QStringList{"Paket Bulunamadı!"});
    QCOMPARE(requestedPaths().size(), before); // the index was never asked
    // Nor does such a name reach pip: the install refuses it.
    d->Version_list->addItem(QStringLiteral("1.0"));
    // A rejected name brings no versions and leaves the button off, so the test supplies both to
    // get as far as the check in the install step.
    d->Download_button->setEnabled(true);
    d->Download_button->click();
    // Checked right after the click: the refusal comes at once, before any worker is started.
    QCOMPARE(boxes.size(), 2);
    // Shown as typed: escaped once, for the box.
    QString shown = boxes[1];
    // By default a message box uses this same test to choose between HTML and plain text.
    // Converting once therefore gives what the user reads; a name escaped twice would still show
    // entities.
    if (Qt::mightBeRichText(shown)) {
        QTextDocument doc;
        doc.setHtml(shown);
        shown = doc.toPlainText();
    }
    QCOMPARE(shown, QStringLiteral("Geçersiz paket adı: \"%1\"").arg(name));
    QVERIFY(d->Search_button->isEnabled());
}

void tst_PMDialog::indexTextsStayPlain()
{
    auto d = openDialog();
    search(*d, QStringLiteral("tiny_dep"));
    const QStringList shown = paragraphs(d->Description_line);
    // The tags from the index have to appear as ordinary characters in the description.
    QCOMPARE(shown.at(4), QStringLiteral("Açıklama :<b>bold</b> & <i>html</i> "));
    QCOMPARE(shown.at(5), QStringLiteral("Anasayfa : <a href='x'>x</a>  "));
    QCOMPARE(shown.at(7), QStringLiteral("Yazar :  "));
    QCOMPARE(shown.at(8), QStringLiteral("Gerekli olanlar : "));
    // toHtml() writes literal tag characters as entities, so finding the tag itself would mean
    // that the text had been taken as formatting.
    QVERIFY(!d->Description_line->toHtml().contains(QStringLiteral("<b>bold")));
}

void tst_PMDialog::oddVersionsSortTotally()
{
    auto d = openDialog();
    search(*d, QStringLiteral("odd-versions"));
    // Odd versions still need one fixed order. The long number does not fit into 64 bits yet has
    // to stand above 2; 1.1 and 1.01 are equal number by number, so something further must decide
    // between them; the empty version comes last.
    QCOMPARE(items(d->Version_list),
             (QStringList{"x", "dev1", "10000000000000000000000001", "2", "1..2", "1.1", "1.01", ""}));
    QCOMPARE(paragraphs(d->Description_line).last(), QStringLiteral("Gerekli olanlar : []"));
}

void tst_PMDialog::indexUnreachable()
{
    QTcpServer probe; // a port that nothing listens on once the probe has closed
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const QString closed = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
    probe.close();
    // Written before the dialog opens, which is when it takes over the index address.
    writeSettings(m_python, closed);
    // The list still fills, because it comes from the local interpreter and not from the index.
    auto d = openDialog();
    QListWidgetItem *pip = d->List_line->findItems(QStringLiteral("pip"), Qt::MatchExactly).value(0);
    QVERIFY(pip);
    d->List_line->setCurrentItem(pip);
    QStringList boxes;
    MessageBoxWatcher watch([&](QMessageBox *box) {
        boxes << box->text();
        box->accept();
    });
    d->_listItemClicked();
    lookedUp(*d);
    QCOMPARE(boxes.size(), 1);
    // A failed connection has a message of its own and must not be reported as a package that does
    // not exist.
    QVERIFY2(boxes[0].startsWith(QStringLiteral("Paket dizinine bağlanılamadı: ")), qPrintable(boxes[0]));
    QVERIFY(d->Update_button->isVisible());
    QVERIFY(d->Search_button->isEnabled() && d->List_line->isEnabled());
}

void tst_PMDialog::installFromUnreachableIndex()
{
    auto d = openDialog();
    // This lookup still reaches the real test index, so the dialog has a version to install.
    search(*d, QStringLiteral("tiny_dep"));
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const QString closed = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
    probe.close();
    d->baseAddress = closed; // the index goes away between the lookup and the install
    qputenv("PIP_RETRIES", "1"); // as pip's own default, pip then tells of the connection
    const QVector<Box> boxes = runOperation(*d, d->Download_button);
    // Restored before the checks, since a failing one leaves the function and the later tests
    // would then run with retries.
    qputenv("PIP_RETRIES", "0");
    QCOMPARE(boxes.size(), 1);
    // The address in the message is the one pip was given: the index address with "/simple"
    // appended.
    QVERIFY2(boxes[0].text.startsWith(QStringLiteral("Kurulum yapılırken bir hata oluştu.<br>Paket dizinine "
                                                     "bağlanılamadı: %1/simple").arg(closed)),
             qPrintable(boxes[0].text));
    QVERIFY(!venvPackages().join(QLatin1Char(' ')).contains(QStringLiteral("tiny_dep")));
}

// The version offered first is the index's current one (or the newest final release), not a
// pre-release that sorts above it; every version stays in the box.
void tst_PMDialog::preselectsTheCurrentRelease_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("versions");
    QTest::addColumn<QString>("chosen");
    // Both 3.0b1 and 2.0rc1 sort above 2.0, so taking the first entry would offer a pre-release.
    QTest::newRow("current under two pre-releases") << "tiny_pre" << QStringList{"3.0b1", "2.0rc1", "2.0", "1.0"}
                                                   << "2.0";
    QTest::newRow("current not listed: newest final") << "tiny_unlisted" << QStringList{"1.1rc1", "1.0"} << "1.0";
    QTest::newRow("current on top") << "tiny_demo" << QStringList{"1.10.0", "1.2", "1.0rc1", "1.0", "0.9"}
                                    << "1.10.0";
}

void tst_PMDialog::preselectsTheCurrentRelease()
{
    QFETCH(QString, name);
    QFETCH(QStringList, versions);
    QFETCH(QString, chosen);
    auto d = openDialog();
    search(*d, name);
    QCOMPARE(items(d->Version_list), versions);
    QCOMPARE(d->Version_list->currentText(), chosen);
    // The package is not installed, so the choice comes from the index and not from an installed
    // version.
    QCOMPARE(d->Download_button->text(), QStringLiteral("Kur"));
}

void tst_PMDialog::pipIsNotRemoved()
{
    auto d = openDialog();
    QListWidgetItem *pip = d->List_line->findItems(QStringLiteral("pip"), Qt::MatchExactly).value(0);
    d->List_line->setCurrentItem(pip);
    d->_listItemClicked();
    lookedUp(*d);
    // The button offers removal for pip as for any installed package; the refusal comes only with
    // the click.
    QCOMPARE(d->Download_button->text(), QStringLiteral("Kaldır"));
    QStringList boxes;
    MessageBoxWatcher watch([&](QMessageBox *box) {
        boxes << box->text();
        box->accept();
    });
    d->Download_button->click();
    // No waiting is needed: the refusal appears during the click and no pip process is started.
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0].startsWith(QStringLiteral("pip kaldırılamaz")));
    QVERIFY(d->Search_button->isEnabled());
    QVERIFY(venvPackages().join(QLatin1Char(' ')).contains(QStringLiteral("pip=")));
}

void tst_PMDialog::externallyManagedInterpreter()
{
    // Needs a system Python that is marked as externally managed, as on Debian and its
    // derivatives. Without that mark pip would not refuse the install for this reason.
    writeSettings(QStringLiteral("/usr/bin/python3"), m_base);
    auto d = openDialog();
    search(*d, QStringLiteral("tiny_dep"));
    const QVector<Box> boxes = runOperation(*d, d->Download_button);
    QCOMPARE(boxes.size(), 1);
    // What to do comes with it, line by line.
    QCOMPARE(boxes[0].text, QStringLiteral("Kurulum yapılırken bir hata oluştu.<br>")
                                + pip::externallyManagedAdvice().toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    // The comparison above builds its expected text from the same advice, so this line checks on
    // its own that the settings section and key are spelled out, each on its own line.
    QVERIFY(boxes[0].text.contains(QStringLiteral("<br>[Python]<br>interpreter = ")));
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QVERIFY2(boxes[0].description.contains(QStringLiteral("externally-managed-environment")), qPrintable(boxes[0].description));
}

void tst_PMDialog::interpreterMissing()
{
    // The folder does not exist, so the interpreter can neither list packages nor run pip.
    writeSettings(m_home->file(QStringLiteral("yok/python3")), m_base);
    // The list never fills here, so waiting for it would only run into the timeout.
    auto d = openDialog(false);
    // The listing fails without a message; the list stays empty and the search still works.
    search(*d, QStringLiteral("tiny_dep"));
    QCOMPARE(d->Download_button->text(), QStringLiteral("Kur"));
    const QVector<Box> boxes = runOperation(*d, d->Download_button);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].text.startsWith(QStringLiteral("Kurulum yapılırken bir hata oluştu.<br>Python yorumlayıcısı "
                                                     "başlatılamadı (")),
             qPrintable(boxes[0].text));
    // The path that could not be started has to be shown, so the user can tell which setting is
    // wrong.
    QVERIFY2(boxes[0].description.contains(QStringLiteral("yok/python3")), qPrintable(boxes[0].description));
    QCOMPARE(d->List_line->count(), 0);
}

void tst_PMDialog::closingMidInstall()
{
    // Ownership is given up with release(), because the dialog has to delete itself later. The
    // QPointer becomes null at that moment, which the checks below use.
    QPointer<PMDialog> d = openDialog().release();
    search(*d, QStringLiteral("tiny_dep"));
    QStringList boxes;
    MessageBoxWatcher watch([&](QMessageBox *box) {
        boxes << box->text();
        box->accept();
    });
    d->Download_button->click();
    QVERIFY(!d->Search_button->isEnabled()); // running
    d->reject();
    d->releaseWhenDone(); // as the main window does after exec()
    QVERIFY(d);           // kept while the installer runs
    // The result is still announced although the dialog was closed in the meantime.
    QTRY_COMPARE_WITH_TIMEOUT(boxes, QStringList{"Kurulum Başarı ile Tamamlandı."}, 240000);
    QTRY_VERIFY_WITH_TIMEOUT(!d, 60000); // gone once its worker has ended and the box closed
    QVERIFY(venvPackages().contains(QStringLiteral("tiny_dep=0.1")));
    // The install ran to its end despite the closing, so the package has to be taken out again.
    pipDirect({QStringLiteral("uninstall"), QStringLiteral("-y"), QStringLiteral("tiny_dep")});
}

void tst_PMDialog::unshowableBoxLeavesDialogUsable()
{
    auto d = openDialog();
    // Every box reads the settings afresh: a settings file broken while the dialog is open (here a
    // repeated section) makes it fail before it shows.
    const QByteArray settings = m_home->read(QStringLiteral("Config/talvo.ini"));
    // Broken only now, because opening the dialog needs readable settings.
    QVERIFY(m_home->write(QStringLiteral("Config/talvo.ini"), settings + "\n[Font]\neditor_font = Sans\n"));
    int shown = 0; // a box that shows after all is closed and counted, never waited on
    MessageBoxWatcher watch([&shown](QMessageBox *) { ++shown; });
    // Puts the controls into the locked state of a running operation; the message must unlock them
    // even though its box cannot be shown.
    d->block();
    StdoutCapture out;
    d->_messages(1, QStringLiteral("Kurulum yapılırken bir hata oluştu."));
    // The text must not be lost: when no box can be shown it goes to standard output.
    QVERIFY(out.text().contains("Kurulum yapılırken bir hata oluştu."));
    QVERIFY(d->Search_button->isEnabled() && d->Search_line->isEnabled() && d->List_line->isEnabled());
    // The same for a lookup that finds nothing.
    d->block();
    d->Search_line->setText(QStringLiteral("missing"));
    // Called directly on the field; the "not found" message meets the same broken settings, and
    // the lock must still be released.
    d->_searchQuery(d->Search_line);
    lookedUp(*d);
    QVERIFY(d->Search_button->isEnabled());
    QCOMPARE(shown, 0);
}

// A lookup that fails before it leaves (here a web timeout that is no number) says why; it is
// not a package the index lacks.
void tst_PMDialog::lookupThatNeverLeftIsNoMissingPackage()
{
    // Adds to the settings that init() has just written, so the interpreter and the index address
    // stay valid and only the timeout is wrong.
    IniContent ini = Configuration().config;
    ini.addSection(QStringLiteral("WebService"));
    ini.set(QStringLiteral("WebService"), QStringLiteral("timeout"), QStringLiteral("on"));
    Configuration::writeFile(ini);
    // The package listing has to work in spite of the bad timeout, since openDialog() waits for
    // it.
    auto d = openDialog();
    QListWidgetItem *pip = d->List_line->findItems(QStringLiteral("pip"), Qt::MatchExactly).value(0);
    QVERIFY(pip);
    d->List_line->setCurrentItem(pip);
    QStringList boxes;
    MessageBoxWatcher watch([&](QMessageBox *box) {
        boxes << box->text();
        box->accept();
    });
    d->_listItemClicked();
    lookedUp(*d);
    QCOMPARE(boxes.size(), 1);
    // One of three separate messages: the lookup could not be made, the index could not be
    // reached, or the package was not found.
    QVERIFY2(boxes[0].startsWith(QStringLiteral("Paket bilgisi alınamadı: ")), qPrintable(boxes[0]));
    QVERIFY(d->Search_button->isEnabled() && d->List_line->isEnabled());
}

// An index that takes the request and answers nothing for its whole 5 s timeout: the dialog says
// what it waits for, stays locked, and the window's thread answers throughout.
void tst_PMDialog::aLookupWaitsWithTheWindowAnswering()
{
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    // The connections are kept open on purpose. Closing one would end the lookup at once, where
    // the test needs it to run until its timeout.
    QList<QTcpSocket *> held;
    connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *s = silent.nextPendingConnection())
            held << s; // read nothing, answer nothing
    });
    auto d = openDialog();
    writeSettings(m_python, QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
    IniContent ini = Configuration().config;
    ini.addSection(QStringLiteral("WebService"));
    ini.set(QStringLiteral("WebService"), QStringLiteral("timeout"), QStringLiteral("5"));
    Configuration::writeFile(ini);
    // The first dialog was opened under the old settings; the new one takes over the silent index
    // and the 5 s timeout.
    d.reset();
    d = openDialog();
    QStringList boxes;
    MessageBoxWatcher watch([&](QMessageBox *box) {
        boxes << box->text();
        box->accept();
    });
    // Counts the ticks of a 20 ms timer in the window's thread. The timer can fire only while the
    // event loop runs, so a lookup that blocked this thread would stop the count.
    int beats = 0;
    QTimer beat;
    connect(&beat, &QTimer::timeout, [&beats] { ++beats; });
    beat.start(20);
    QElapsedTimer clock;
    clock.start();
    d->Search_line->setText(QStringLiteral("tiny_demo"));
    d->Search_button->click();
    // The click must return well before the 5 s timeout; a lookup made inside it would hold it up
    // for that long.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(d->lookingUp());
    QVERIFY(!d->Search_button->isEnabled() && !d->List_line->isEnabled());
    QCOMPARE(d->Description_line->toPlainText(),
             QStringLiteral("«tiny_demo» paketinin bilgileri getiriliyor; paket dizininin yanıtı bekleniyor…"));
    QTRY_VERIFY_WITH_TIMEOUT(beats >= 100, 30000); // 2 s of beats while the index says nothing
    // 100 ticks of 20 ms are about 2 s, so with a timeout of 5 s the lookup must still be waiting.
    QVERIFY(d->lookingUp());
    lookedUp(*d);
    QCOMPARE(boxes.size(), 1);
    // An index that stays silent until the timeout is reported like one that cannot be reached.
    QVERIFY2(boxes[0].startsWith(QStringLiteral("Paket dizinine bağlanılamadı")), qPrintable(boxes[0]));
    QVERIFY(d->Search_button->isEnabled() && d->List_line->isEnabled());
    // The server is the parent of these sockets, so it would delete them itself if a check above
    // had left the test early.
    qDeleteAll(held);
}

QTEST_MAIN(tst_PMDialog)
#include "tst_PMDialog.moc"

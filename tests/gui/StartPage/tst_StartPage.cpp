/*
 * Drives the start page against a recording host in place of the main window, and checks what the
 * page shows, what it asks of the host and when it hands over. Each test gets a new temporary home
 * with settings, a folder for its files and a reset FakeHost. The test first writes the store or
 * settings it needs, then builds the page, because the constructor already reads them, handles the
 * command line and shows the page. After that, clicks go in and the effects are read from the
 * host's call log, the page's widgets and the bytes of the store file.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <stdexcept>

#include "emptyrecent.h"
#include "failure.h"
#include "modaldriver.h"
#include "recentmanager.h"
#include "startpage.h"
#include "startpagefixture.h"
#include "talvoresources.h"
#include "testhome.h"
#include "uc_sp_menuitem.h"
#include "uc_sp_recentitem.h"

namespace {

// Records what the page asks of the main window.
class FakeHost : public StartPageHost
{
public:
    // One entry per request, in order of arrival, so comparing the whole list also proves that
    // nothing else was asked.
    QStringList calls;
    // The answers that saveAsExample() and open() give; a test sets them false to play a cancelled
    // or failed action.
    bool exampleResult = true;
    bool openResult = true;

    QString failure; // when set, the window's new-file and help answer with this error

    void newFile() override
    {
        // Logged before the throw, so a failed request still appears in the list.
        calls << QStringLiteral("new");
        if (!failure.isEmpty())
            throw std::runtime_error(failure.toStdString());
    }
    bool open(bool starter, const QString &getPath) override
    {
        // The flag becomes a digit: open(true, "/ev/a.py") is logged as "open:1:/ev/a.py".
        calls << QStringLiteral("open:%1:%2").arg(int(starter)).arg(getPath);
        return openResult;
    }
    bool saveAsExample() override
    {
        calls << QStringLiteral("example");
        return exampleResult;
    }
    void showHelp() override
    {
        calls << QStringLiteral("help");
        if (!failure.isEmpty())
            throw std::runtime_error(failure.toStdString());
    }
    void showWindow() override { calls << QStringLiteral("show"); }
};

// Holds copies of what a box showed, so the checks can run after the box has been answered and is
// gone.
struct SeenBox {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Finds the first row whose user data is the given code. Returns null when there is none, which
// startActions uses to notice codes without a row.
QListWidgetItem *itemWithCode(QListWidget *list, const QString &code)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toString() == code)
            return list->item(i);
    return nullptr;
}

} // namespace

class tst_StartPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageLayout();
    void closeButtonFollowsTheSystemTag();
    void emptyStoreShowsThePlaceholder();
    void recentListShowsTheStoreUnchanged();
    void firstLoadResetsTheStore();
    void unreadableStore_data();
    void unreadableStore();
    void startActions_data();
    void startActions();
    void helpRow();
    void failedActionIsTold_data();
    void failedActionIsTold();
    void recentFileThatExists_data();
    void recentFileThatExists();
    void missingRecentFile();
    void failedRemovalShowsItsBox();
    void commandLine_data();
    void commandLine();
    void anOpenThatLeftNoTabKeepsThePage_data();
    void anOpenThatLeftNoTabKeepsThePage();
    void closingBeforeAChoiceEndsTheProgram_data();
    void closingBeforeAChoiceEndsTheProgram();

private:
    // Both are replaced before each test, so files and settings written by one test do not reach
    // the next.
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<QTemporaryDir> m_files;
    // Pages keep its address. init() assigns a new value to the same object, so the address stays
    // the same throughout the run.
    FakeHost m_host;
    QString m_oldCwd;

    QString store() const { return m_home->file(QStringLiteral("Data/recents.json")); }
    QString file(const QString &name) const { return m_files->path() + QLatin1Char('/') + name; }
    // Builds the page with a given argument list, by default the program name alone. The page is
    // already visible on return, so the store, the settings, the host's answers and any box
    // watcher must be in place before the call.
    std::unique_ptr<StartPage> makePage(const QStringList &args = {QStringLiteral("talvo")})
    {
        auto page = std::make_unique<StartPage>(&m_host, args);
        return page;
    }
};

void tst_StartPage::initTestCase()
{
    talvoInitResources();
    m_oldCwd = QDir::currentPath();
}

void tst_StartPage::init()
{
    // Comes first because store() takes its path from it.
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    writeStartSettings();
    // Tests start without a store file; those that need entries write their own.
    QFile::remove(store());
    m_files = std::make_unique<QTemporaryDir>();
    QVERIFY(m_files->isValid());
    m_host = FakeHost();
}

void tst_StartPage::cleanup()
{
    // Leaves the temporary folder before it is deleted, since commandLine() makes it the working
    // folder. Qt Test calls cleanup() after failed tests too.
    QDir::setCurrent(m_oldCwd);
    m_files.reset();
    m_home.reset();
}

void tst_StartPage::pageLayout()
{
    auto page = makePage();
    QVERIFY(page->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QCOMPARE(page->objectName(), QStringLiteral("StartPage"));
    QCOMPARE(page->windowTitle(), QStringLiteral("TalVo Kod Editörü"));
    QVERIFY(page->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(page->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(!page->isModal());
    QVERIFY(!page->parent());
    QCOMPARE(page->size(), QSize(1004, 660));

    // Centred by floor division, so a page larger than the screen sits at a negative offset.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // C++ division truncates toward zero, so negative values need their own branch. For a screen
    // 599 high, 599 - 660 = -61 gives -(62 / 2) = -31, where plain division would give -30.
    const auto floorHalf = [](int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); };
    QCOMPARE(page->pos(), QPoint(floorHalf(screen.width() - 1004), floorHalf(screen.height() - 660)));

    // The four start actions in order, the help row outside the list.
    const QStringList codes{QStringLiteral("example"), QStringLiteral("new"), QStringLiteral("open"), QStringLiteral("skip")};
    const QStringList titles{QStringLiteral("Örnek Uygulama"), QStringLiteral("Yeni"), QStringLiteral("Aç"), QStringLiteral("Atla")};
    const QStringList texts{QStringLiteral("Merhaba Dünya uygulaması oluştur"), QStringLiteral("Boş Python dosyası oluştur"),
                            QStringLiteral("Mevcut Python Dosyası Aç"), QStringLiteral("Editör Ekranını Aç")};
    QCOMPARE(page->lw_menu->count(), 4);
    for (int i = 0; i < 4; ++i) {
        QListWidgetItem *item = page->lw_menu->item(i);
        QCOMPARE(item->data(Qt::UserRole).toString(), codes.at(i));
        auto *row = qobject_cast<UcSpMenuItem *>(page->lw_menu->itemWidget(item));
        QVERIFY(row);
        QCOMPARE(row->lbl_title->text(), titles.at(i));
        QCOMPARE(row->lbl_description->text(), texts.at(i));
        QVERIFY(!row->lbl_icon->pixmap(Qt::ReturnByValue).isNull());
        // The list does not size an item by its row widget, so the item has to carry the row's
        // hint itself.
        QCOMPARE(item->sizeHint(), row->sizeHint());
        QCOMPARE(row->lbl_title->font().pointSize(), 14);
        QVERIFY(row->lbl_title->font().bold());
        QCOMPARE(row->lbl_description->font().pointSize(), 10);
    }
    // With no current row and selection switched off, no start action looks chosen beforehand.
    QVERIFY(!page->lw_menu->currentIndex().isValid());
    QCOMPARE(page->lw_menu->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(page->btnHelp->lbl_title->text(), QStringLiteral("Yardım"));
    QCOMPARE(page->btnHelp->lbl_description->text(), QStringLiteral("TalVo Yardım"));
    QVERIFY(page->btnHelp->isVisible());
    QVERIFY(!itemWithCode(page->lw_menu, QStringLiteral("help")));

    // The recent list's title font: interface size + 6, bold.
    QCOMPARE(page->font_editor.pointSize(), 16);
    // 75 is QFont::Bold on the weight scale of Qt 5.
    QCOMPARE(page->font_editor.weight(), 75);
    QCOMPARE(page->font_editor.family(), QStringLiteral("Segoe UI"));
    QCOMPARE(page->lbl_title_recent->text(), QStringLiteral("Son Kullanılan Dosyalar"));
    // Building the page without a file argument asks nothing of the host.
    QVERIFY(m_host.calls.isEmpty());
    QVERIFY(!page->handedOver());
}

void tst_StartPage::closeButtonFollowsTheSystemTag()
{
    {
        // The inner scope destroys this page before the settings change; the tag is picked up at
        // construction, so a second page is needed to see the new value.
        auto page = makePage();
        QCOMPARE(page->closePushButton->text(), QStringLiteral("X"));
        QCOMPARE(page->closePushButton->size(), QSize(30, 30));
    }
    // Overrides are applied after the defaults, so "windows" replaces the "xterm" that init()
    // wrote.
    writeStartSettings({{QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("windows")}});
    auto page = makePage();
    QCOMPARE(page->closePushButton->text(), QStringLiteral("r"));
}

void tst_StartPage::emptyStoreShowsThePlaceholder()
{
    auto page = makePage();
    QVERIFY(page->emptyrecent);
    QVERIFY(page->emptyrecent->isVisible());
    QCOMPARE(page->emptyrecent->lbl_info->text(),
             QStringLiteral("Açık Dosya Bulunamadı! \n Yandaki menüden Yeni Proje oluşturabilir veya mevcut projenizi açabilirsiniz."));
    QCOMPARE(page->emptyrecent->lbl_info->font().pointSize(), 10);
    QVERIFY(page->emptyrecent->lbl_info->font().bold());
    QVERIFY(!page->emptyrecent->lbl_image->pixmap(Qt::ReturnByValue).isNull());
    // With the placeholder in place the list's title is taken out of the page altogether, not just
    // hidden.
    QVERIFY(!page->lbl_title_recent->parent());
    QVERIFY(!page->lbl_title_recent->isVisible());
    QVERIFY(!page->lw_recent->isVisible());
    // A missing store was created empty on the way.
    QCOMPARE(fileBytes(store()), QByteArray("{\"files\": []}"));
}

void tst_StartPage::recentListShowsTheStoreUnchanged()
{
    // The path is far too long for the 245 pixel column, to exercise wrapping and the tool tip.
    const QString longPath = QStringLiteral("/ev/") + QString(90, QLatin1Char('k')) + QStringLiteral("/uzun adlı dosya.py");
    // Three traps for a page that would tidy its input: names out of alphabetical order, markup in
    // a name, and "dün", which is no date. They must come through in store order and unaltered.
    QVERIFY(putFile(store(), storeBytes({{QStringLiteral("b.py"), QStringLiteral("/ev/b.py"), QStringLiteral("02/01/2024 10:00:00")},
                                         {QStringLiteral("<b>kalın</b>.py"), longPath, QStringLiteral("01/01/2024 10:00:00")},
                                         {QStringLiteral("a.py"), QStringLiteral("/ev/a.py"), QStringLiteral("dün")}})));
    auto page = makePage();
    QVERIFY(!page->emptyrecent);
    QVERIFY(page->lbl_title_recent->isVisible());
    QCOMPARE(page->lw_recent->count(), 3);
    const QStringList paths{QStringLiteral("/ev/b.py"), longPath, QStringLiteral("/ev/a.py")};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(page->lw_recent->item(i)->data(Qt::UserRole).toMap().value(QStringLiteral("filepath")).toString(), paths.at(i));
    auto *row = qobject_cast<UcSpRecentItem *>(page->lw_recent->itemWidget(page->lw_recent->item(1)));
    QVERIFY(row);
    QCOMPARE(row->lbl_title->text(), QStringLiteral("<b>kalın</b>.py"));
    // As plain text the tags in the name are shown as typed; as rich text they would vanish and
    // turn the name bold.
    QCOMPARE(row->lbl_title->textFormat(), Qt::PlainText);
    QCOMPARE(row->lbl_description->text(), longPath);
    QCOMPARE(row->lbl_description->toolTip(), longPath);
    QCOMPARE(row->lbl_date->text(), QStringLiteral("01/01/2024 10:00:00"));
    QCOMPARE(row->lbl_title->font().pointSize(), 12);
    QVERIFY(row->lbl_title->font().bold());
    QCOMPARE(row->lbl_date->font().pointSize(), 10);
    QCOMPARE(row->lbl_date->width(), 152);
    QVERIFY(row->lbl_description->maximumWidth() == 245 && row->lbl_description->wordWrap());
    QVERIFY(!page->lw_recent->currentIndex().isValid());
}

void tst_StartPage::firstLoadResetsTheStore()
{
    // The value "first" asks for the reset, so the valid entry below is discarded on loading. The
    // page then stores "second", which keeps later starts from clearing the list again.
    writeStartSettings({{QStringLiteral("PreferenceRecent"), QStringLiteral("prefrecent"), QStringLiteral("first")}});
    QVERIFY(putFile(store(), storeBytes({{QStringLiteral("a.py"), QStringLiteral("/a.py"), QStringLiteral("01/01/2024 10:00:00")}})));
    auto page = makePage();
    QVERIFY(page->emptyrecent);
    QCOMPARE(page->lw_recent->count(), 0);
    QCOMPARE(fileBytes(store()), QByteArray("{\"files\": []}"));
    // A new Configuration reads the settings again, so this sees what the page wrote.
    QCOMPARE(Configuration().config.get(QStringLiteral("PreferenceRecent"), QStringLiteral("prefrecent")), QStringLiteral("second"));
}

void tst_StartPage::unreadableStore_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("setAside"); // a damaged store is kept aside and a new one started
    QTest::newRow("not JSON") << QByteArray("{\"files\": [") << 0 << true;
    // The missing date condemns the whole store: no row is shown, although the first and third
    // entries are complete.
    QTest::newRow("second entry has no date")
        << QByteArray("{\"files\": [{\"filename\": \"a\", \"filepath\": \"/a\", \"opendate\": \"x\"}, "
                      "{\"filename\": \"b\", \"filepath\": \"/b\"}, {\"filename\": \"c\", \"filepath\": \"/c\", \"opendate\": \"x\"}]}")
        << 0 << true;
    // A missing name is milder: the entry before it is still shown and the file is left alone.
    QTest::newRow("second entry has no name")
        << QByteArray("{\"files\": [{\"filename\": \"a\", \"filepath\": \"/a\", \"opendate\": \"x\"}, "
                      "{\"filepath\": \"/b\", \"opendate\": \"x\"}]}")
        << 1 << false;
}

void tst_StartPage::unreadableStore()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, rows);
    QFETCH(bool, setAside);
    QVERIFY(putFile(store(), bytes));
    // Starts before the page is built, because the store is read in the constructor. text() puts
    // standard output back, so the test's own messages after it are not swallowed.
    StdoutCapture out;
    auto page = makePage();
    const QByteArray printed = out.text();
    // Exactly one line is printed, however many entries the store holds.
    QVERIFY2(printed.startsWith("error: ") && printed.count('\n') == 1, printed.constData());
    QCOMPARE(page->lw_recent->count(), rows);
    // The placeholder goes with an empty list; the notice checked below appears in both cases.
    QCOMPARE(bool(page->emptyrecent), rows == 0);
    // The page says that the list could not be read, above the list or the placeholder.
    QVERIFY(page->lbl_recent_notice);
    QVERIFY(page->lbl_recent_notice->isVisibleTo(page.get()));
    QCOMPARE(page->lbl_recent_notice->textFormat(), Qt::PlainText);
    if (setAside) {
        QCOMPARE(page->lbl_recent_notice->text(),
                 QStringLiteral("Son kullanılan dosyalar listesi okunamadı, yeni bir liste başlatıldı. "
                                "Eski liste recents.json.bozuk olarak saklandı."));
        // The damaged bytes are kept exactly as they were, so nothing the learner had is lost when
        // the new list starts.
        QCOMPARE(fileBytes(store() + QStringLiteral(".bozuk")), bytes);
        QCOMPARE(fileBytes(store()), QByteArray("{\"files\": []}"));
    } else {
        QVERIFY2(page->lbl_recent_notice->text().startsWith(QStringLiteral("Son kullanılan dosyalar listesi okunamadı: ")),
                 qPrintable(page->lbl_recent_notice->text()));
        QCOMPARE(fileBytes(store()), bytes); // a store it can read in part stays as it is
        QVERIFY(!QFileInfo::exists(store() + QStringLiteral(".bozuk")));
    }
    if (setAside) {
        // Said once: the next start finds the new list and says nothing.
        page.reset();
        // A second capture for a second page: the store is now a valid empty one, so nothing may
        // be printed and no notice built.
        StdoutCapture quiet;
        auto next = makePage();
        QVERIFY(quiet.text().isEmpty());
        QVERIFY(!next->lbl_recent_notice);
        QVERIFY(next->emptyrecent);
    }
}

void tst_StartPage::startActions_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("result");   // of saveAsExample or open
    // What the host should have logged. "show" comes last and appears just in the rows that hand
    // over; HOME stands for the test's home folder, unknown until the test runs.
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("handedOver");
    const QString home = TestHome::buildHome(); // replaced by the real home in the test
    QTest::newRow("example saved") << QStringLiteral("example") << true << QStringList{QStringLiteral("example"), QStringLiteral("show")} << true;
    QTest::newRow("example cancelled") << QStringLiteral("example") << false << QStringList{QStringLiteral("example")} << false;
    // newFile() returns nothing, so the false here has no effect and the page hands over anyway.
    QTest::newRow("new") << QStringLiteral("new") << false << QStringList{QStringLiteral("new"), QStringLiteral("show")} << true;
    QTest::newRow("open opened") << QStringLiteral("open") << true << QStringList{QStringLiteral("open:0:HOME"), QStringLiteral("show")} << true;
    QTest::newRow("open cancelled") << QStringLiteral("open") << false << QStringList{QStringLiteral("open:0:HOME")} << false;
    QTest::newRow("skip") << QStringLiteral("skip") << false << QStringList{QStringLiteral("show")} << true;
    // Help opens beside the page, which stays for a choice.
    QTest::newRow("help code") << QStringLiteral("help") << false << QStringList{QStringLiteral("help")} << false;
    // A code the page does not know is ignored: no call, no hand-over.
    QTest::newRow("unknown code") << QStringLiteral("yok") << false << QStringList{} << false;
}

void tst_StartPage::startActions()
{
    QFETCH(QString, code);
    QFETCH(bool, result);
    QFETCH(QStringList, calls);
    QFETCH(bool, handedOver);
    m_host.exampleResult = result;
    m_host.openResult = result;
    auto page = makePage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QListWidgetItem *item = itemWithCode(page->lw_menu, code);
    // The codes "help" and "yok" get a row made here. Passing the list as parent appends the item,
    // and the size hint gives it an area that can be clicked.
    if (!item) { // codes that have no row of their own
        item = new QListWidgetItem(page->lw_menu);
        item->setData(Qt::UserRole, code);
        item->setSizeHint(QSize(100, 40));
    }
    // Must exist before the click, or the signal would be missed.
    QSignalSpy handed(page.get(), &StartPage::handedOverToWindow); // the program frees the page on it
    clickRow(page->lw_menu, item);
    // The page asks for the home folder with a closing slash: with a home of /tmp/h, "open:0:HOME"
    // becomes "open:0:/tmp/h/".
    calls.replaceInStrings(QStringLiteral("HOME"), m_home->path() + QLatin1Char('/'));
    QCOMPARE(m_host.calls, calls);
    // Signal, flag and visibility must agree: a hand-over emits once and hides the page, and
    // otherwise the page stays up without a signal.
    QCOMPARE(handed.count(), handedOver ? 1 : 0);
    QCOMPARE(page->handedOver(), handedOver);
    QCOMPARE(page->isVisible(), !handedOver);
    QVERIFY(!page->lw_menu->currentItem() || page->lw_menu->selectedItems().isEmpty());
}

void tst_StartPage::helpRow()
{
    auto page = makePage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // Uses the right button, while failedActionIsTold() uses the left: the help row answers to
    // both. The click goes to the inner frame, as a real one would.
    QTest::mouseClick(page->btnHelp->frame, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(m_host.calls, QStringList{QStringLiteral("help")});
    QVERIFY(page->isVisible());
    QVERIFY(!page->handedOver());
}

// An action the window could not carry out leaves the page as it was; the learner is told why
// in a box (the page has no status bar).
void tst_StartPage::failedActionIsTold_data()
{
    QTest::addColumn<bool>("helpButton");
    QTest::addColumn<QString>("told");
    QTest::newRow("new file row") << false << QStringLiteral("İşlem yapılamadı: disk dolu");
    QTest::newRow("help button") << true << QStringLiteral("Yardım açılamadı: disk dolu");
}

void tst_StartPage::failedActionIsTold()
{
    QFETCH(bool, helpButton);
    QFETCH(QString, told);
    // Makes newFile() and showHelp() throw. The error has to be caught on the way, since Qt does
    // not support exceptions passing through its event handling.
    m_host.failure = QStringLiteral("disk dolu");
    auto page = makePage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // Listens to the shared reporter, so the message is checked as a signal and not by finding a
    // box on screen. It is set up after the page is built, so it counts the click's report alone.
    QSignalSpy spy(failure::Reporter::instance(), &failure::Reporter::tell);
    if (helpButton)
        QTest::mouseClick(page->btnHelp->frame, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    else
        clickRow(page->lw_menu, itemWithCode(page->lw_menu, QStringLiteral("new")));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), told);
    QCOMPARE(spy.at(0).at(1).value<failure::Tell>(), failure::Tell::Box);
    QVERIFY(page->isVisible());
    QVERIFY(!page->handedOver());
}

void tst_StartPage::recentFileThatExists_data()
{
    // True makes a folder at the path instead of a file; the page tests for existence, not for the
    // kind of entry.
    QTest::addColumn<bool>("folder");
    QTest::newRow("file") << false;
    QTest::newRow("folder counts as existing") << true;
}

void tst_StartPage::recentFileThatExists()
{
    QFETCH(bool, folder);
    const QString path = file(QStringLiteral("ödev 1.py"));
    if (folder)
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(putFile(path, "print(1)\n"));
    // The first entry points to a missing file, so a page that took the wrong row would not log
    // the expected path.
    QVERIFY(putFile(store(), storeBytes({{QStringLiteral("x.py"), QStringLiteral("/yok/x.py"), QStringLiteral("02/01/2024 10:00:00")},
                                         {QStringLiteral("ödev 1.py"), path, QStringLiteral("01/01/2024 10:00:00")}})));
    auto page = makePage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    clickRow(page->lw_recent, itemWithPath(page->lw_recent, path));
    // A recent file is opened with starter 1 and its own path, unlike the "Aç" row, which passes 0
    // and the home folder.
    QCOMPARE(m_host.calls, (QStringList{QStringLiteral("open:1:") + path, QStringLiteral("show")}));
    // The clicked path is remembered even when the file exists and nothing is to be removed.
    QCOMPARE(page->removeItemPath, path);
    QVERIFY(page->handedOver());
    QVERIFY(!page->isVisible());
}

void tst_StartPage::missingRecentFile()
{
    const QString kept = file(QStringLiteral("var.py"));
    QVERIFY(putFile(kept, "x"));
    const QString gone = file(QStringLiteral("silindi.py"));
    QVERIFY(putFile(store(), storeBytes({{QStringLiteral("silindi.py"), gone, QStringLiteral("02/01/2024 10:00:00")},
                                         {QStringLiteral("var.py"), kept, QStringLiteral("01/01/2024 10:00:00")}})));
    const QByteArray before = fileBytes(store());
    auto page = makePage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));

    SeenBox seen;
    // Captured by reference below, so changing this string changes the button that the same
    // watcher presses next time.
    QString answer = QStringLiteral("Hayır");
    // In place before the first click, because the checks that follow each click read what it
    // recorded.
    MessageBoxWatcher watcher([&seen, &answer](QMessageBox *box) {
        seen = {box->text(), box->icon()};
        QTest::mouseClick(buttonWithText(box, answer), Qt::LeftButton);
    });

    // "Hayır": nothing changes, and the next click asks again.
    clickRow(page->lw_recent, itemWithPath(page->lw_recent, gone));
    QCOMPARE(seen.text, QStringLiteral("<b>Dosya bulunamadı </br><b>Son kullanılan dosyalar listesinden çıkarmak ister misiniz ?"));
    QCOMPARE(seen.icon, QMessageBox::Question);
    // Compares bytes, so even rewriting the store with the same entries in another form would
    // fail.
    QCOMPARE(fileBytes(store()), before);
    QCOMPARE(page->lw_recent->count(), 2);
    QVERIFY(m_host.calls.isEmpty());
    QVERIFY(page->isVisible());

    // "Evet": the entry leaves the store and the list is rebuilt in place.
    seen = {};
    // The record was cleared just above, so the icon checked after the click proves that a new box
    // appeared.
    answer = QStringLiteral("Evet");
    clickRow(page->lw_recent, itemWithPath(page->lw_recent, gone));
    QCOMPARE(seen.icon, QMessageBox::Question);
    QCOMPARE(page->lw_recent->count(), 1);
    QVERIFY(!itemWithPath(page->lw_recent, gone));
    // Reads the file back, as the shorter list on screen alone would not show that the removal was
    // saved.
    QCOMPARE(recentstore::readEntries(store()).entries.size(), 1);
    QVERIFY(m_host.calls.isEmpty());

    // Removing the last row leaves the list, empty, without the placeholder.
    QVERIFY(QFile::remove(kept));
    clickRow(page->lw_recent, itemWithPath(page->lw_recent, kept));
    QCOMPARE(page->lw_recent->count(), 0);
    QCOMPARE(fileBytes(store()), QByteArray("{\"files\": []}"));
    // The placeholder is chosen when the page is built, so a list emptied afterwards stays visible
    // as an empty list.
    QVERIFY(!page->emptyrecent);
    QVERIFY(page->lw_recent->isVisible());
    QVERIFY(page->isVisible());
}

void tst_StartPage::failedRemovalShowsItsBox()
{
    const QString gone = file(QStringLiteral("silindi.py"));
    QVERIFY(putFile(store(), storeBytes({{QStringLiteral("silindi.py"), gone, QStringLiteral("02/01/2024 10:00:00")}})));
    auto page = makePage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // The store goes bad after the list was read.
    QVERIFY(putFile(store(), "bozuk"));
    QList<SeenBox> seen;
    MessageBoxWatcher watcher([&seen](QMessageBox *box) {
        seen << SeenBox{box->text(), box->icon()};
        QAbstractButton *b = buttonWithText(box, QStringLiteral("Evet"));
        // Serves two boxes in turn: the question has an "Evet" button, and the error box after it
        // has none, so "Tamam" is pressed there.
        QTest::mouseClick(b ? b : buttonWithText(box, QStringLiteral("Tamam")), Qt::LeftButton);
    });
    clickRow(page->lw_recent, itemWithPath(page->lw_recent, gone));
    // Waits for the second box, which need not have been answered by the time the click returns.
    QTRY_COMPARE(seen.size(), 2);
    QCOMPARE(seen.at(1).text, QStringLiteral("Listeden çıkarma işlemi gerçekleştirilemedi!"));
    QCOMPARE(seen.at(1).icon, QMessageBox::Critical);
    // A removal that failed must not take the row away, or the list would disagree with the store.
    QCOMPARE(page->lw_recent->count(), 1);
    // The store is left as found here, unlike at construction, where damaged content is set aside
    // and replaced.
    QCOMPARE(fileBytes(store()), QByteArray("bozuk"));
}

void tst_StartPage::anOpenThatLeftNoTabKeepsThePage_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Aç") << QStringLiteral("open");
    QTest::newRow("a recent file") << QStringLiteral("recent");
    QTest::newRow("the command line") << QStringLiteral("command line");
}

// The window could not open the file (its box said why) and holds no tab: the page stays for
// another choice rather than handing over to an empty window.
void tst_StartPage::anOpenThatLeftNoTabKeepsThePage()
{
    QFETCH(QString, way);
    const QString path = file(QStringLiteral("okunmaz.py"));
    // The file only has to exist. FakeHost does not read it; the refusal comes from openResult.
    QVERIFY(putFile(path, "print('\xfc')\n"));
    QVERIFY(putFile(store(), storeBytes({{QStringLiteral("okunmaz.py"), path, QStringLiteral("01/01/2024 10:00:00")}})));
    // Set before makePage(), because a file on the command line is opened while the page is being
    // built.
    m_host.openResult = false;
    auto page = makePage(way == QLatin1String("command line") ? QStringList{QStringLiteral("talvo"), path}
                                                             : QStringList{QStringLiteral("talvo")});
    // The command line case has no branch here: its attempt is already over.
    if (way == QLatin1String("open"))
        clickRow(page->lw_menu, itemWithCode(page->lw_menu, QStringLiteral("open")));
    else if (way == QLatin1String("recent"))
        clickRow(page->lw_recent, itemWithPath(page->lw_recent, path));
    // One call means open() was tried once and showWindow() was not called after it.
    QCOMPARE(m_host.calls.size(), 1);
    QVERIFY2(m_host.calls.at(0).startsWith(QStringLiteral("open:")), qPrintable(m_host.calls.at(0)));
    QVERIFY(!page->handedOver());
    QVERIFY(page->isVisible());
    // Another choice still hands over.
    m_host.openResult = true;
    // The earlier refusal must leave the page usable; "new" does not depend on openResult.
    clickRow(page->lw_menu, itemWithCode(page->lw_menu, QStringLiteral("new")));
    QVERIFY(page->handedOver());
}

void tst_StartPage::commandLine_data()
{
    QTest::addColumn<QStringList>("args");      // FILE: an existing file, DIR: a folder
    QTest::addColumn<bool>("handedOver");
    QTest::newRow("no argument") << QStringList{QStringLiteral("talvo")} << false;
    QTest::newRow("existing file") << QStringList{QStringLiteral("talvo"), QStringLiteral("FILE")} << true;
    QTest::newRow("existing folder") << QStringList{QStringLiteral("talvo"), QStringLiteral("DIR")} << true;
    QTest::newRow("missing file") << QStringList{QStringLiteral("talvo"), QStringLiteral("/yok/yok.py")} << false;
    // An empty argument still counts as given, so it brings the "not found" warning, unlike a list
    // with no argument.
    QTest::newRow("empty argument") << QStringList{QStringLiteral("talvo"), QString()} << false;
    // Found because commandLine() makes the folder that holds this file the working folder.
    QTest::newRow("relative to the working folder") << QStringList{QStringLiteral("talvo"), QStringLiteral("göreli dosya.py")} << true;
    // The second path does not exist, yet no warning may appear.
    QTest::newRow("only the first argument counts")
        << QStringList{QStringLiteral("talvo"), QStringLiteral("FILE"), QStringLiteral("/yok/iki.py")} << true;
}

void tst_StartPage::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(bool, handedOver);
    // Space, apostrophe and a non-ASCII letter check that the argument reaches open() unchanged.
    QVERIFY(putFile(file(QStringLiteral("a b'ç.py")), "print(1)\n"));
    QVERIFY(QDir().mkpath(file(QStringLiteral("klasör"))));
    QVERIFY(putFile(file(QStringLiteral("göreli dosya.py")), "x"));
    QVERIFY(QDir::setCurrent(m_files->path()));
    // The anchors limit the replacement to an argument that is exactly the marker, so the second
    // pass cannot alter a path put in by the first.
    args.replaceInStrings(QRegularExpression(QStringLiteral("^FILE$")), file(QStringLiteral("a b'ç.py")));
    args.replaceInStrings(QRegularExpression(QStringLiteral("^DIR$")), file(QStringLiteral("klasör")));

    QList<SeenBox> seen;
    // Must be ready before makePage(): the warning comes up while the page is being built and has
    // to be answered for the test to go on.
    MessageBoxWatcher watcher([&seen](QMessageBox *box) {
        seen << SeenBox{box->text(), box->icon()};
        QTest::mouseClick(buttonWithText(box, QStringLiteral("Tamam")), Qt::LeftButton);
    });
    auto page = makePage(args);
    QCOMPARE(page->handedOver(), handedOver);
    QCOMPARE(page->isVisible(), !handedOver);
    // A page handed over keeps no picture for the rest of the session.
    const QLabel *picture = page->findChild<QLabel *>(QStringLiteral("lblImageMenu"));
    QVERIFY(picture);
    // The picture is dropped on hand-over and kept while the page waits for a choice.
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).isNull(), handedOver);
    if (handedOver) {
        // The argument is passed on as typed: the relative case expects "open:1:göreli dosya.py",
        // not a full path.
        QCOMPARE(m_host.calls, (QStringList{QStringLiteral("open:1:") + args.at(1), QStringLiteral("show")}));
        QVERIFY(seen.isEmpty());
    } else {
        QVERIFY(m_host.calls.isEmpty());
        // The program name takes the first place in the list, so a size above one means that a
        // path, perhaps an empty one, was given.
        QCOMPARE(seen.size(), args.size() > 1 ? 1 : 0);
        if (!seen.isEmpty()) {
            QCOMPARE(seen.at(0).text, QStringLiteral("Dosya bulunamadı"));
            QCOMPARE(seen.at(0).icon, QMessageBox::Warning);
        }
        // The page still works after the warning.
        clickRow(page->lw_menu, itemWithCode(page->lw_menu, QStringLiteral("skip")));
        QCOMPARE(m_host.calls, QStringList{QStringLiteral("show")});
    }
    // The page's own lists are built either way.
    QCOMPARE(page->lw_menu->count(), 4);
}

void tst_StartPage::closingBeforeAChoiceEndsTheProgram_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("close button") << false;
    QTest::newRow("Escape") << true;
}

void tst_StartPage::closingBeforeAChoiceEndsTheProgram()
{
    QFETCH(bool, escape);
    auto page = makePage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // Placed before the loop starts, so the closing is counted.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    StartPage *p = page.get();
    // With a zero delay the action waits for the event loop, so the page closes while exec() is
    // running and can end it.
    QTimer::singleShot(0, p, [p, escape] {
        if (escape)
            QTest::keyClick(p, Qt::Key_Escape);
        else
            QTest::mouseClick(p->closePushButton, Qt::LeftButton);
    });
    // A program that would not end is stopped with another code.
    QTimer guard;
    // Without a limit, a page that failed to end the loop would leave the test hanging in exec().
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { qApp->exit(99); });
    guard.start(20000);
    const int code = qApp->exec();
    // Zero means the loop ended because the last window closed; 99 would come from the guard after
    // 20 seconds.
    QCOMPARE(code, 0);
    QCOMPARE(lastClosed.count(), 1);
    QVERIFY(!page->isVisible());
    // Closing the page is not a choice: the host is not even asked to show its window.
    QVERIFY(m_host.calls.isEmpty());
}

// Supplies main() with an application object; the .moc include is needed because the test class
// with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(tst_StartPage)
#include "tst_StartPage.moc"

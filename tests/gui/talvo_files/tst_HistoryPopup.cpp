#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QScrollBar>
#include <QScreen>
#include <QSignalSpy>
#include <QGuiApplication>
#include <QtTest>

#include <memory>

#include "configuration.h"
#include "emptyrecent.h"
#include "failure.h"
#include "historypopup.h"
#include "historyrecentitem.h"
#include "modaldriver.h"
#include "recentmanager.h"
#include "startpagefixture.h"
#include "talvoresources.h"
#include "testhome.h"

// Qt Test calls the private slots by name: initTestCase once, init and cleanup around a test run,
// and a slot ending in _data first, to supply the rows for the test of the same name. Renaming one
// slot of such a pair breaks the link between them.
class tst_HistoryPopup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyStoreShowsOnlyThePlaceholder_data();
    void emptyStoreShowsOnlyThePlaceholder();
    void popupLayout();
    void rowsShowWhole_data();
    void rowsShowWhole();
    void shortenedTexts_data();
    void shortenedTexts();
    void clickOpensAndCloses();
    void missingFileQuestion();
    void missingFileLeavesNoPopupBehind_data();
    void missingFileLeavesNoPopupBehind();
    void damagedStorePrintsAndShowsPlaceholder();
    void loadReplacesTheWindowSettings();
    void listNotLoadedIsTold();

private:
    std::unique_ptr<TestHome> m_home;
    // Holds the files that store entries point at, apart from the home directory with the store
    // and the settings. A path under it that was never written serves as a vanished file.
    std::unique_ptr<QTemporaryDir> m_files;
    // Given to the popup as its main window. The popup takes its position from this widget's
    // geometry but does not become its child, so the two are destroyed separately.
    std::unique_ptr<QWidget> m_main;
    // Paths the popup handed to its open callback, in order. Empty after a test means that nothing
    // was opened.
    QStringList m_opened;

    // Dereferences m_home, so it may be called only between init and cleanup. The same holds for
    // file() and m_files.
    QString store() const { return m_home->file(QStringLiteral("Data/recents.json")); }
    QString file(const QString &name) const { return m_files->path() + QLatin1Char('/') + name; }
    // The caller owns the popup and lets it go at the end of the test, before cleanup destroys the
    // main window. The callback captures this, which outlives it. Without an argument the popup
    // gets a null settings pointer.
    std::unique_ptr<HistoryPopup> makePopup(Configuration *settings = nullptr)
    {
        return std::make_unique<HistoryPopup>(m_main.get(), [this](const QString &p) { m_opened << p; }, settings);
    }
};

void tst_HistoryPopup::initTestCase()
{
    talvoInitResources();
}

void tst_HistoryPopup::init()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    writeStartSettings();
    // A test starts with no store file, so one that needs entries has to write them before it
    // calls makePopup. The result is ignored because there may be nothing to remove.
    QFile::remove(store());
    m_files = std::make_unique<QTemporaryDir>();
    m_main = std::make_unique<QWidget>();
    // The origin matters: popupLayout expects the popup at an offset of (240, 107) from it, so at
    // (340, 157).
    m_main->setGeometry(100, 50, 900, 600);
    m_opened.clear();
}

void tst_HistoryPopup::cleanup()
{
    m_main.reset();
    m_files.reset();
    m_home.reset();
}

void tst_HistoryPopup::emptyStoreShowsOnlyThePlaceholder_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("no store file yet") << false;
    QTest::newRow("empty store") << true;
}

void tst_HistoryPopup::emptyStoreShowsOnlyThePlaceholder()
{
    QFETCH(bool, fileExists);
    if (fileExists)
        QVERIFY(putFile(store(), "{\"files\": []}"));
    auto popup = makePopup();
    // isVisible() on a child is true only when its parents are shown too, so the popup must be
    // shown before the placeholder is checked.
    popup->show();
    QVERIFY(popup->emptyrecent);
    QVERIFY(popup->emptyrecent->isVisible());
    QCOMPARE(popup->emptyrecent->parentWidget(), popup.get());
    QVERIFY(!popup->lbl_title_recent->isVisible());
    QVERIFY(!popup->lw_recent->isVisible());
    // Holds for both rows: an empty store is left as it was, and where no file existed the popup
    // has written this one.
    QCOMPARE(fileBytes(store()), QByteArray("{\"files\": []}"));
}

void tst_HistoryPopup::popupLayout()
{
    // The popup is never shown in this test. What is compared below is already settled by the
    // constructor.
    QVERIFY(putFile(store(), storeBytes({{QStringLiteral("a.py"), QStringLiteral("/a.py"), QStringLiteral("01/01/2024 10:00:00")}})));
    auto popup = makePopup();
    QVERIFY(!popup->parent());
    QVERIFY(popup->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(popup->windowType(), Qt::Popup);
    QCOMPARE(popup->minimumSize(), popup->maximumSize()); // a fixed size, at least 415 x 218
    QVERIFY(popup->minimumWidth() >= 415 && popup->minimumHeight() >= 218);
    QCOMPARE(popup->pos(), m_main->geometry().topLeft() + QPoint(240, 107));
    // The placeholder pointer is null when the store has an entry at construction.
    QVERIFY(!popup->emptyrecent);
    QCOMPARE(popup->lbl_title_recent->text(), QStringLiteral("Son Kullanılan Dosyalar"));
    QCOMPARE(popup->lbl_title_recent->objectName(), QStringLiteral("lblTitleRecent"));
    QCOMPARE(popup->lbl_title_recent->styleSheet(), QStringLiteral("color:#0070ba;"));
    QCOMPARE(popup->font_history_menu.pointSize(), 16); // history size 10 (its default) + 6
    QCOMPARE(popup->font_history_menu.weight(), 75);
    QVERIFY(popup->lw_recent->minimumWidth() >= 400); // wider when a row needs it
    QCOMPARE(popup->lw_recent->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(popup->lw_recent->styleSheet(),
             QStringLiteral("QListWidget{ background-color: #f0f0f0;}QListWidget::item{}QListWidget::item:hover{background-color:#d0d7da;}; "));
    QVERIFY(!popup->lw_recent->currentIndex().isValid());
    auto *layout = qobject_cast<QVBoxLayout *>(popup->layout());
    QVERIFY(layout);
    // Index 1 is the second item of the layout, the one that takes the spare height.
    QCOMPARE(layout->stretch(1), 2);
    QCOMPARE(layout->spacing(), 10);

    auto *row = qobject_cast<UcHistoryRecentItem *>(popup->lw_recent->itemWidget(popup->lw_recent->item(0)));
    QVERIFY(row);
    QCOMPARE(row->cursor().shape(), Qt::PointingHandCursor);
    // Row fonts are derived from the history size as well: the title is 10 + 5 = 15 points, the
    // description 10 + 3 = 13.
    QCOMPARE(row->lbl_title->font().pointSize(), 15);
    QVERIFY(row->lbl_title->font().bold());
    QCOMPARE(row->lbl_title->styleSheet(), QStringLiteral("color:#0070ba;"));
    QCOMPARE(row->lbl_description->font().pointSize(), 13);
    QCOMPARE(row->lbl_description->styleSheet(), QStringLiteral("color:#394b58;"));
    QCOMPARE(row->lbl_description->minimumWidth(), 300);
    QCOMPARE(row->lbl_description->maximumWidth(), 300);
    QCOMPARE(row->lbl_date->styleSheet(), QStringLiteral("color:#394b58;"));
    QCOMPARE(row->lbl_date->text(), QStringLiteral("01/01/2024 10:00:00"));

    // The history size follows the settings file.
    writeStartSettings({{QStringLiteral("Size"), QStringLiteral("historymenusize"), QStringLiteral("7")}});
    // Built on its own after the settings were rewritten, so the row must read the size itself: 7
    // + 5 = 12 for the title and 7 + 3 = 10 for the date. The texts checked after that are what a
    // row shows before it is given an entry.
    UcHistoryRecentItem small;
    QCOMPARE(small.lbl_title->font().pointSize(), 12);
    QCOMPARE(small.lbl_date->font().pointSize(), 10);
    QCOMPARE(small.lbl_title->text(), QStringLiteral("Title"));
    QCOMPARE(small.lbl_date->text(), QStringLiteral("09.09.9999 00:00:00"));
    QVERIFY(small.lbl_description->toolTip().isEmpty());
}

void tst_HistoryPopup::rowsShowWhole_data()
{
    QTest::addColumn<int>("entries");
    QTest::newRow("one entry") << 1;
    QTest::newRow("ten entries with long paths") << 10;
}

// At the default fonts nothing of a row is cut: whole dates, no sideways scroll bar, several
// whole rows in view, and the popup inside the screen's free area.
void tst_HistoryPopup::rowsShowWhole()
{
    QFETCH(int, entries);
    QList<QStringList> list;
    // The paths have 58 characters, for example
    // /home/öğrenci/Belgeler/TalvoKutu/dersler/hafta_3/ödev_3.py, so they stay below the length at
    // which shortenedTexts expects a cut.
    for (int i = 0; i < entries; ++i) {
        const QString name = QStringLiteral("ödev_%1.py").arg(i);
        list << QStringList{name, QStringLiteral("/home/öğrenci/Belgeler/TalvoKutu/dersler/hafta_%1/").arg(i) + name,
                            QStringLiteral("28/12/2024 23:58:5%1").arg(i % 10)};
    }
    QVERIFY(putFile(store(), storeBytes(list)));
    auto popup = makePopup();
    popup->show();
    // Widths and item rectangles are final only once the window is laid out and on screen, so
    // measuring earlier could give wrong numbers.
    QVERIFY(QTest::qWaitForWindowExposed(popup.get()));
    QListWidget *lw = popup->lw_recent;
    QVERIFY(!lw->horizontalScrollBar()->isVisible());
    int whole = 0;
    for (int i = 0; i < lw->count(); ++i) {
        auto *row = qobject_cast<UcHistoryRecentItem *>(lw->itemWidget(lw->item(i)));
        QVERIFY(row);
        // A label narrower than its text would clip it, so the width is compared with what the
        // label's own font needs.
        QVERIFY2(row->lbl_date->width() >= row->lbl_date->fontMetrics().horizontalAdvance(row->lbl_date->text()),
                 qPrintable(row->lbl_date->text()));
        const QRect r = lw->visualItemRect(lw->item(i));
        QVERIFY(r.width() <= lw->viewport()->width());
        // Only rows lying completely inside the viewport count; a row cut at the lower edge does
        // not.
        if (lw->viewport()->rect().contains(r))
            ++whole;
    }
    // One entry gives 1 and ten entries give 4: exactly four whole rows fit, and the rest are
    // reached by scrolling.
    QCOMPARE(whole, qMin(entries, 4));
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY(popup->width() <= area.width() && popup->height() <= area.height());
}

void tst_HistoryPopup::shortenedTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("shownPath");
    // 1 + 27 = 28 characters. The first one takes two bytes in UTF-8, so a limit counted in bytes
    // would see 29 and cut this name wrongly.
    const QString n28 = QStringLiteral("ğ") + QString(27, QLatin1Char('a'));
    const QString p75 = QStringLiteral("/") + QString(74, QLatin1Char('k'));
    QTest::newRow("28 and 75 stay whole") << n28 << p75 << n28 << p75;
    // The two cuts differ. A name of 29 characters keeps its first 25 and gets three dots, 28 in
    // total, while a path of 76 keeps its first 75 and becomes 78 long with the dots.
    QTest::newRow("29 and 76 are cut") << n28 + QLatin1Char('b') << p75 + QLatin1Char('x') << n28.left(25) + QStringLiteral("...")
                                       << p75 + QStringLiteral("...");
}

void tst_HistoryPopup::shortenedTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(QString, shownName);
    QFETCH(QString, shownPath);
    QVERIFY(putFile(store(), storeBytes({{name, path, QStringLiteral("01/01/2024 10:00:00")}})));
    auto popup = makePopup();
    auto *row = qobject_cast<UcHistoryRecentItem *>(popup->lw_recent->itemWidget(popup->lw_recent->item(0)));
    QVERIFY(row);
    QCOMPARE(row->lbl_title->text(), shownName);
    QCOMPARE(row->lbl_description->text(), shownPath);
    QCOMPARE(row->lbl_description->toolTip(), shownPath);
    // Shortening touches only the labels. The item's data keeps the full name and path, and
    // opening a file depends on that.
    const QVariantMap entry = popup->lw_recent->item(0)->data(Qt::UserRole).toMap();
    QCOMPARE(entry.value(QStringLiteral("filename")).toString(), name);
    QCOMPARE(entry.value(QStringLiteral("filepath")).toString(), path);
}

void tst_HistoryPopup::clickOpensAndCloses()
{
    // The directory name alone has 80 characters, which guarantees that the row shows a cut path.
    const QString deep = m_files->path() + QLatin1Char('/') + QString(80, QLatin1Char('d'));
    QVERIFY(QDir().mkpath(deep));
    const QString path = deep + QStringLiteral("/uzun ödev.py");
    QVERIFY(putFile(path, "x"));
    QVERIFY(putFile(store(), storeBytes({{QStringLiteral("uzun ödev.py"), path, QStringLiteral("01/01/2024 10:00:00")}})));
    auto popup = makePopup();
    HistoryPopup *p = popup.get();
    // exec() blocks until the popup closes, so the click is queued beforehand and runs inside the
    // popup's own event loop.
    QTimer::singleShot(0, p, [p] {
        QVERIFY(QTest::qWaitForWindowExposed(p));
        clickRow(p->lw_recent, p->lw_recent->item(0));
    });
    // If the click does not close the popup, this ends exec() after 20 seconds, so the test fails
    // on its comparisons instead of hanging.
    QTimer guard;
    connect(&guard, &QTimer::timeout, p, &QDialog::reject);
    guard.start(20000);
    popup->exec();
    // The row shows a shortened path, yet the full one is opened.
    QCOMPARE(m_opened, QStringList{path});
    QVERIFY(!popup->isVisible());
}

void tst_HistoryPopup::missingFileQuestion()
{
    const QString gone = file(QStringLiteral("gitti.py"));
    const QString kept = file(QStringLiteral("kaldı.py"));
    QVERIFY(putFile(kept, "x"));
    QVERIFY(putFile(store(), storeBytes({{QStringLiteral("gitti.py"), gone, QStringLiteral("02/01/2024 10:00:00")},
                                         {QStringLiteral("kaldı.py"), kept, QStringLiteral("01/01/2024 10:00:00")}})));
    const QByteArray before = fileBytes(store());
    auto popup = makePopup();
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup.get()));
    QString seen;
    // Captured by reference, so assigning a new text later changes which button the same watcher
    // presses.
    QString answer = QStringLiteral("Hayır");
    MessageBoxWatcher watcher([&seen, &answer](QMessageBox *box) {
        seen = box->text();
        QTest::mouseClick(buttonWithText(box, answer), Qt::LeftButton);
    });
    // Returns only after the question has been answered, which is why the results can be compared
    // on the next lines.
    clickRow(popup->lw_recent, itemWithPath(popup->lw_recent, gone));
    QCOMPARE(seen, QStringLiteral("<b>Dosya bulunamadı </br><b>Son kullanılan dosyalar listesinden çıkarmak ister misiniz ?"));
    // Answering no must leave the store identical byte for byte, not merely with the same entries.
    QCOMPARE(fileBytes(store()), before);
    QCOMPARE(popup->lw_recent->count(), 2);
    QCOMPARE(popup->removeItemPath, gone);

    // Shown again here as its modal run shows it again (missingFileLeavesNoPopupBehind).
    answer = QStringLiteral("Evet");
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup.get()));
    clickRow(popup->lw_recent, itemWithPath(popup->lw_recent, gone));
    QCOMPARE(popup->lw_recent->count(), 1);
    QCOMPARE(recentstore::readEntries(store()).entries.size(), 1);

    // Deleting the second file makes its row ask as well, so the list can be emptied through the
    // same question.
    QVERIFY(QFile::remove(kept));
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup.get()));
    clickRow(popup->lw_recent, itemWithPath(popup->lw_recent, kept));
    QCOMPARE(popup->lw_recent->count(), 0);
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup.get()));
    // A list emptied by use keeps its title and gets no placeholder, unlike a popup built on an
    // empty store.
    QVERIFY(popup->lbl_title_recent->isVisible());
    QVERIFY(!popup->emptyrecent);
    QVERIFY(m_opened.isEmpty());
}

// As the main window runs it (exec): after the question about a vanished file, whatever the
// answer, the popup is back with the list as the store has it, and once it closes no popup is
// left holding the keyboard and the mouse (the window took no input any more).
void tst_HistoryPopup::missingFileLeavesNoPopupBehind_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("Evet") << QStringLiteral("Evet") << 1;
    QTest::newRow("Hayır") << QStringLiteral("Hayır") << 2;
    QTest::newRow("Escape") << QString() << 2;
}

void tst_HistoryPopup::missingFileLeavesNoPopupBehind()
{
    QFETCH(QString, answer);
    QFETCH(int, rowsAfter);
    const QString gone = file(QStringLiteral("gitti.py"));
    const QString kept = file(QStringLiteral("kaldı.py"));
    QVERIFY(putFile(kept, "x"));
    QVERIFY(putFile(store(), storeBytes({{QStringLiteral("gitti.py"), gone, QStringLiteral("02/01/2024 10:00:00")},
                                         {QStringLiteral("kaldı.py"), kept, QStringLiteral("01/01/2024 10:00:00")}})));
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    auto popup = makePopup();
    HistoryPopup *p = popup.get();
    int asked = 0;
    MessageBoxWatcher watcher([&](QMessageBox *box) {
        ++asked;
        // With no button text to look for, the box is closed by Escape. The two rows expected
        // afterwards show that this counts as a no.
        if (answer.isEmpty())
            QTest::keyClick(box, Qt::Key_Escape);
        else
            QTest::mouseClick(buttonWithText(box, answer), Qt::LeftButton);
    });
    // No count can be -1, so the comparison below fails if the inner step never ran.
    int rowsSeen = -1;
    bool shownAgain = false;
    // First the row is clicked; once the popup is on screen again its rows are counted and it is
    // closed as the learner closes it.
    QTimer::singleShot(0, p, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(p));
        clickRow(p->lw_recent, itemWithPath(p->lw_recent, gone));
        // Queued separately so that the click's handling can return to the event loop first. The
        // locals captured by reference stay valid because exec() keeps this function running
        // meanwhile.
        QTimer::singleShot(0, p, [&] {
            // Being visible is not enough: the popup must also be the active popup, the one that
            // receives keyboard and mouse. The macro keeps checking while events are processed.
            QTRY_VERIFY(p->isVisible() && QApplication::activePopupWidget() == p);
            shownAgain = true;
            rowsSeen = p->lw_recent->count();
            QTest::keyClick(p, Qt::Key_Escape);
        });
    });
    QTimer guard;
    connect(&guard, &QTimer::timeout, p, &QDialog::reject);
    guard.start(20000);
    popup->exec();
    QVERIFY(guard.isActive());
    QCOMPARE(asked, 1);
    QVERIFY(shownAgain);
    QCOMPARE(rowsSeen, rowsAfter);
    QVERIFY(!popup->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QVERIFY(m_opened.isEmpty());
}

void tst_HistoryPopup::damagedStorePrintsAndShowsPlaceholder()
{
    QVERIFY(putFile(store(), "{bozuk"));
    // Must exist before the popup, since the error is printed during construction.
    StdoutCapture out;
    auto popup = makePopup();
    const QByteArray printed = out.text();
    QVERIFY2(printed.startsWith("error: "), printed.constData());
    QVERIFY(popup->emptyrecent);
    // Kept aside, as the start page does, and a new list started.
    QCOMPARE(fileBytes(store() + QStringLiteral(".bozuk")), QByteArray("{bozuk"));
    QCOMPARE(fileBytes(store()), QByteArray("{\"files\": []}"));
}

void tst_HistoryPopup::loadReplacesTheWindowSettings()
{
    // Loaded while the settings file still has its default, so the change to False below can only
    // arrive through the popup reloading this very object.
    Configuration windowSettings;
    QCOMPARE(windowSettings.getChatbotStatusEnabled(), QStringLiteral("True"));
    writeStartSettings({{QStringLiteral("ChatbotStatus"), QStringLiteral("chatbotStatus"), QStringLiteral("False")}});
    auto popup = makePopup(&windowSettings);
    QCOMPARE(windowSettings.getChatbotStatusEnabled(), QStringLiteral("False"));
}

// Settings broken after the popup opened: the refilled list stays empty, and the status bar
// says it could not be read, beside the "error: " line.
void tst_HistoryPopup::listNotLoadedIsTold()
{
    QVERIFY(putFile(file(QStringLiteral("a.py")), "x = 1\n"));
    // The entry goes in through RecentManager instead of hand-written store bytes, so the popup
    // opens on a list the program itself wrote.
    RecentManager().addItem(QStringLiteral("a.py"), file(QStringLiteral("a.py")));
    auto popup = makePopup();
    QCOMPARE(popup->lw_recent->count(), 1);
    const QByteArray settings = m_home->read(QStringLiteral("Config/talvo.ini"));
    // The settings are spoilt only after the popup was built and its one row counted, so the
    // failure falls in loadRecents and not in the constructor.
    QVERIFY(m_home->write(QStringLiteral("Config/talvo.ini"), settings + "\n[Font]\neditor_font = Sans\n"));
    // The spy and the capture start right before the reload, so what they hold comes from that
    // call.
    QSignalSpy spy(failure::Reporter::instance(), &failure::Reporter::tell);
    StdoutCapture out;
    popup->loadRecents();
    QVERIFY2(out.text().startsWith("error: "), out.text().constData());
    QCOMPARE(popup->lw_recent->count(), 0);
    QCOMPARE(spy.count(), 1);
    const QString told = spy.at(0).at(0).toString();
    // Only the fixed beginning is compared; the text after the colon is left open.
    QVERIFY2(told.startsWith(QStringLiteral("Son kullanılan dosyalar listesi okunamadı: ")), qPrintable(told));
    QCOMPARE(spy.at(0).at(1).value<failure::Tell>(), failure::Tell::StatusBar);
}

// Supplies main() with a QApplication, which widgets need. The .moc include follows because a
// Q_OBJECT class defined in a .cpp file needs its generated code compiled in the same file.
QTEST_MAIN(tst_HistoryPopup)
#include "tst_HistoryPopup.moc"

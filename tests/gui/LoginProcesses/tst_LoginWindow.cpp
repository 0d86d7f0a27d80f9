/*
 * Drives the account popup, its sign-in and sign-up dialogs and the sign-in from a stored token
 * against a service process started once for the whole run. Before each test, init() makes a new
 * program folder, points the settings at the service, resets it and builds a new popup around
 * FakeHost. A test installs a ModalDriver first, because the popup's click methods return after
 * their dialog has closed; the driver's handler fills in the dialog, and message boxes collect in
 * driver.boxes. The results are then compared in up to four places: the widgets, what FakeHost was
 * told, the token file and the requests the service recorded.
 */
#include "accounthost.h"
#include "login.h"
#include "loginwindow.h"
#include "machineid.h"
#include "offthread.h"
#include "productservice.h"
#include "register.h"
#include "dropserver.h"
#include "gatewayserver.h"
#include "talvoresources.h"
#include "tokenfile.h"
#include "userlabel.h"

#include "accountdriver.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

namespace {
// Takes the main window's place and records the two calls these tests care about. Opening a cloud
// file does nothing and saving reports false, so neither can affect a result.
class FakeHost : public AccountHost
{
public:
    // Holds exactly what it was last given. The tests ask isNull(), not isEmpty(), for the
    // signed-out state, so a sign-out has to hand over a null string; an empty but non-null one
    // would fail them.
    QString token;
    // Counts the calls, so a test can tell one refresh from two: a sign-in followed by a sign-out
    // must end at 2.
    int refreshes = 0;
    void setAccountToken(const QString &t) override { token = t; }
    void refreshExamImage() override { ++refreshes; }
    void openCloudFile(const QString &) override {}
    bool saveOverFile(QsciScintilla *) override { return false; }
};

// An account the service already has after reset(): tests sign in with it without creating it, and
// expect its full name to be "Ali Veli". It also serves as an address that is already taken.
const QString kDemoEmail = QStringLiteral("ali.veli@ornek.okul");
const QString kDemoPassword = QStringLiteral("talvo123");

// An address of its own for each sign-up of a run: the service keeps its accounts between tests.
QString freshAddress(const QString &who)
{
    // The process id keeps two runs apart and the counter keeps calls within a run apart: the
    // first call with "gecit" in process 4711 gives "gecit.4711.1" before the @ sign.
    static int n = 0;
    return QStringLiteral("%1.%2.%3@ornek.okul").arg(who).arg(QCoreApplication::applicationPid()).arg(++n);
}

// Fills the sign-up form and presses "Kayıt Ol".
void signUpWith(Register *reg, const QString &name, const QString &surname, const QString &email, const QString &password)
{
    // Both password fields get the same text, so the form passes its own checks and the press
    // leads to a request. The caller sees the outcome in the driver's boxes or in the handler's
    // next call.
    ModalDriver::type(reg->input_ad, name);
    ModalDriver::type(reg->input_soyad, surname);
    ModalDriver::type(reg->input_email, email);
    ModalDriver::type(reg->input_sifre, password);
    ModalDriver::type(reg->input_sifre_r, password);
    ModalDriver::clickLater(reg->button);
}
} // namespace

// The account popup, the sign-in and sign-up dialogs and the silent sign-in against the
// bundled service, with the token file of a private program folder.
class TestLoginWindow : public QObject
{
    Q_OBJECT
    ServiceProcess service;
    // Made anew by init() and released by cleanup(), so a token file left by one test cannot be
    // found by the next.
    std::unique_ptr<TestHome> home;
    // The popup keeps working with the address of this member, so init() assigns a new value to it
    // instead of replacing the object.
    FakeHost host;
    // Declared before the popup, which is given a plain pointer to it: members are destroyed in
    // reverse order, so the label outlives the popup here too.
    std::unique_ptr<UserLabel> avatarLabel;
    std::unique_ptr<LoginWindow> popup;

    // Dereferences home, so it may be called only between init() and cleanup().
    QString tokenPath() const { return home->file(QStringLiteral("Config/token")); }
    QString demoToken() const
    {
        // Signs in past the popup, with a client of its own. This leaves a request in the
        // service's record, so tests that go on to look at the requests call service.reset()
        // afterwards; the token still works after that reset.
        return productservice::Client(service.baseUrl(), 10000).signIn(kDemoEmail, kDemoPassword).token;
    }
    void makePopup()
    {
        // The label comes first because the popup's constructor takes its address. Its picture
        // comes from the compiled-in resources, so talvoInitResources() must have run before.
        avatarLabel = std::make_unique<UserLabel>();
        avatarLabel->setPixmap(QPixmap(QStringLiteral(":/icon/images/user.png")));
        popup = std::make_unique<LoginWindow>(&host, avatarLabel.get());
    }
    int apiRequests()
    {
        // Counts what the service has received so far under /api/. Since requests are sent from
        // another thread, callers expecting a number poll it, while a test expecting 0 reads it
        // once after the dialog has closed.
        int n = 0;
        for (const auto &r : service.requests())
            n += r.target.startsWith("/api/");
        return n;
    }

private slots:
    // Runs once, before the first init(). A failed QVERIFY2 here makes Qt Test skip the test
    // functions, so a service that cannot start gives one clear message.
    void initTestCase()
    {
        talvoInitResources();
        QVERIFY2(service.start(), qPrintable(service.errorText()));
        // A fixed address makes the request body the same on every machine. silentSignIn() expects
        // it as "0x1a2b3c4d5e": lower case, with the leading zeros of 0x001A2B3C4D5E gone.
        machineid::setHardwareAddressForTesting(0x001A2B3C4D5EULL);
    }
    // Runs before each test function and before each row of a data-driven one. The folder, the
    // settings and the service's state are ready before makePopup(), so anything the popup reads
    // while it is being built belongs to this test.
    void init()
    {
        home = std::make_unique<TestHome>();
        QVERIFY(home->isValid());
        QVERIFY(pointSettingsAt(*home, service.baseUrl()));
        QVERIFY(service.reset());
        // Back to a null token and a refresh count of 0; without this, the exact counts in the
        // tests would depend on the order they run in.
        host = FakeHost();
        makePopup();
    }
    void cleanup()
    {
        // The popup goes first since it holds a pointer to the label; the folder goes last, when
        // no widget is left that could use it.
        popup.reset();
        avatarLabel.reset();
        home.reset();
    }

    void startsSignedOut()
    {
        QCOMPARE(popup->lbl_user_account->text(), QStringLiteral("Oturum açılmadı"));
        QCOMPARE(popup->btn_signIn->text(), QStringLiteral("Oturum Aç"));
        // isHidden() and not isVisible(): the popup has not been shown, so isVisible() would be
        // false for each child. isHidden() tells whether this button itself was hidden.
        QVERIFY(!popup->btn_register->isHidden());
        QVERIFY(!popup->loginOk);
        QVERIFY(popup->windowFlags() & Qt::Popup);
        QCOMPARE(popup->size(), QSize(200, 270));
    }

    // A real popup (Qt::Dialog | Qt::Popup would be a tool window): Escape and a click outside
    // close it.
    void popupClosesOnEscapeAndOutsideClick()
    {
        // Compares the whole window type, not a single bit. Qt::Dialog is 0x3 and Qt::Popup is
        // 0x9; together they make 0xb, which is Qt::Tool and would still contain the popup bits.
        QCOMPARE(popup->windowType(), Qt::Popup);
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup.get()));
        // As the active popup, the window receives mouse presses that fall outside it, which is
        // what the second half relies on. Checked after exposure, since it has to be on screen
        // first.
        QCOMPARE(QApplication::activePopupWidget(), popup.get());
        QTest::keyClick(popup.get(), Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());

        // The same object is shown again, so closing it must only hide it. A popup that deleted
        // itself on close would break this and the way the unique_ptr owns it.
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup.get()));
        QCOMPARE(QApplication::activePopupWidget(), popup.get());
        QTest::mouseClick(popup.get(), Qt::LeftButton, {}, QPoint(-20, -20)); // outside its rectangle
        QTRY_VERIFY(!popup->isVisible());
    }

    // Sign-in through the popup, then sign-out.
    void signInThenSignOut()
    {
        ModalDriver driver([](QDialog *d, int nth) {
            auto *login = qobject_cast<Login *>(d);
            // Inside a lambda, a failing QVERIFY records the failure and returns from the lambda
            // only; the test function goes on. It also keeps a null login from being used below.
            // The nth check demands that the first attempt is enough.
            QVERIFY(login && nth == 1);
            ModalDriver::type(login->input_email, kDemoEmail);
            ModalDriver::type(login->input_sifre, kDemoPassword);
            ModalDriver::clickLater(login->button);
        });
        // Returns once the dialog has closed, so the checks below can follow without waiting. The
        // same method signs out when somebody is signed in, as the second call shows.
        popup->UserSignInClick();
        QVERIFY(driver.boxes.isEmpty());
        QVERIFY(popup->loginOk);
        QCOMPARE(host.token.size(), 64);
        // QVERIFY with == where a QCOMPARE would do: a failing QCOMPARE prints both values, and
        // this is a working token.
        QVERIFY(popup->signedIn()->token == host.token);
        QCOMPARE(popup->signedIn()->kullanici, QStringLiteral("Ali Veli"));
        QCOMPARE(host.refreshes, 1);
        QVERIFY(home->read(QStringLiteral("Config/token")) == "token: " + host.token.toUtf8() + "\n");
        struct stat st;
        // Asks the system directly for the file's mode. encodeName() turns the path into the bytes
        // the file system uses.
        QCOMPARE(::stat(QFile::encodeName(tokenPath()).constData(), &st), 0);
        // The mask 0777 drops the file type and keeps the nine permission bits; 0600 leaves
        // reading and writing to the owner and nothing to group or others.
        QCOMPARE(int(st.st_mode & 0777), 0600);
        QCOMPARE(popup->lbl_user_account->text(), QStringLiteral("Hoşgeldin Ali Veli"));
        // The initials of the full name, one letter from each word: "Ali Veli" gives "AV".
        QCOMPARE(popup->lbl_img_user->text(), QStringLiteral("AV"));
        // The full strings are compared because the two ways of signing in paint this label
        // differently: the dialog gives #dddddd text and a 50px radius, the stored token #F9F9F9
        // and 27px.
        QCOMPARE(popup->lbl_img_user->styleSheet(),
                 QStringLiteral("color : #dddddd; background-color: #f44336; border: 3px; border-radius: 50px;"));
        QCOMPARE(avatarLabel->text(), QStringLiteral("AV"));
        QCOMPARE(avatarLabel->styleSheet(),
                 QStringLiteral("color : #dddddd; background-color: #f44336; border: 3px; border-radius: 27px"));
        QCOMPARE(popup->btn_signIn->text(), QStringLiteral("Çıkış Yap"));
        QVERIFY(popup->btn_register->isHidden());
        // The password went only in the request body.
        const auto seen = service.requests();
        QCOMPARE(seen.last().target, QByteArray("/api/v1/user/login"));

        // Copied before the sign-out clears host.token; the end of the test needs it to ask the
        // service about the old token.
        const QString signedOutToken = host.token;
        // Signed in now, so this click signs out and opens no dialog. The local state must be
        // cleared by the time it returns, whatever becomes of the call to the service.
        popup->UserSignInClick();
        QVERIFY(!popup->loginOk);
        QVERIFY(host.token.isNull());
        // One refresh for the sign-in and one for the sign-out.
        QCOMPARE(host.refreshes, 2);
        QVERIFY(!QFileInfo::exists(tokenPath()));
        QCOMPARE(popup->btn_signIn->text(), QStringLiteral("Oturum Aç"));
        QVERIFY(!popup->btn_register->isHidden());
        QCOMPARE(popup->lbl_user_account->text(), QStringLiteral("Oturum açılmadı"));
        // A QLabel holds either text or a picture, and setting one drops the other. A picture here
        // therefore means that the initials have been replaced, for the popup's label and for the
        // main window's.
        QVERIFY(!popup->lbl_img_user->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!avatarLabel->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(avatarLabel->text().isEmpty());
        QVERIFY(driver.boxes.isEmpty());
        // The service is told too, without the window waiting, and takes the token no more.
        QTRY_COMPARE_WITH_TIMEOUT(apiRequests(), 2, 20000);
        // Read after the count has reached 2, the login and the logout. Straight after the click,
        // the last request could still be the login.
        QCOMPARE(service.requests().last().target, QByteArray("/api/v1/user/logout"));
        // Comes after the count, as this call adds a request of its own. Refused means the service
        // answered and turned the token down; a connection failure would not prove that the
        // sign-out took effect there.
        QCOMPARE(productservice::Client(service.baseUrl(), 10000).userInfo(signedOutToken).kind,
                 productservice::Result::Refused);
    }

    // The service holds its answer 5 s: the sign-in waits off the window's thread, says so, and
    // its answer lands on the dialog that asked, unless the learner gave up or closed it.
    void signInWaitsWithTheWindowAnswering_data()
    {
        // Says how the wait ends: left to be answered, given up with the button, or closed through
        // reject(). Qt Test runs the function once per row, with init() and cleanup() around each.
        QTest::addColumn<QString>("end");
        QTest::newRow("answered") << QStringLiteral("answered");
        QTest::newRow("Vazgeç") << QStringLiteral("Vazgeç");
        QTest::newRow("closed") << QStringLiteral("closed");
    }
    void signInWaitsWithTheWindowAnswering()
    {
        QFETCH(QString, end);
        const QByteArray token(64, 'a');
        // The answer is a valid sign-in in all three rows. When the learner gave up, nothing but
        // the dialog's own disregard for a late reply keeps that token from being used.
        QVERIFY(service.script(QStringLiteral("login"), 200,
                               R"({"ok":true,"result":{"token":")" + token + R"(","user_fullname":"Ali Veli"}})", 5000));
        // The handler does nothing, since the test works the dialog itself. The driver is there to
        // catch boxes, and none may appear.
        ModalDriver driver([](QDialog *, int) {});
        // Built and shown directly, without the popup: show() returns at once, so the test
        // function can act while the reply is outstanding.
        Login login(&host);
        login.show();
        ModalDriver::type(login.input_email, kDemoEmail);
        ModalDriver::type(login.input_sifre, kDemoPassword);
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        QTimer beat;
        // Records the longest gap between two beats. Beats at 20, 40 and 60 ms give 20; a window
        // thread stuck for 5 s would give about 5000. The timer is declared after the values its
        // lambda refers to, so it is destroyed before them.
        connect(&beat, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        // Started before the timer, so that elapsed() is valid at the first beat.
        clock.start();
        beat.start(20);
        // click() runs the button's slot before it returns, so the time measured next is the time
        // the slot held this thread.
        login.button->click();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(login.signingIn());
        // While waiting, the same button takes the role of cancelling, so a second click gives up
        // and does not send again.
        QCOMPARE(login.button->text(), QStringLiteral("Vazgeç"));
        QVERIFY(login.waiting->isVisible());
        QVERIFY(login.waiting->text().contains(QStringLiteral("bekleniyor")));
        QVERIFY(!login.input_email->isEnabled());
        // Giving up must happen with the request already at the service; otherwise the two
        // abandoned rows could pass without a reply ever being under way.
        QTRY_VERIFY_WITH_TIMEOUT(apiRequests() == 1, 20000); // the service holds it now
        if (end == QStringLiteral("Vazgeç"))
            login.button->click();
        else if (end == QLatin1String("closed"))
            login.reject();
        // After giving up or closing, the form is usable at once, although the abandoned call is
        // still running. Both ways must reset the dialog identically.
        if (end != QLatin1String("answered")) {
            QVERIFY(!login.signingIn());
            QCOMPARE(login.button->text(), QStringLiteral("Giriş Yap"));
            QVERIFY(login.input_email->isEnabled());
        }
        // The reply comes and its call ends; what it brings is handed over at the next turn.
        QTRY_COMPARE_WITH_TIMEOUT(offthread::running(), 0, 30000);
        // Turns the event loop for 50 ms so that a result posted to this thread is delivered.
        // Without it, the checks that nothing happened could run too early and prove nothing.
        QTest::qWait(50);
        if (end == QLatin1String("answered")) {
            QTRY_VERIFY(login.result() == QDialog::Accepted);
            QCOMPARE(host.token, QString::fromLatin1(token));
            QVERIFY(home->read(QStringLiteral("Config/token")) == "token: " + token + "\n");
        } else {
            // A late token must reach neither the host nor the disk. Giving up leaves the dialog
            // open for another try, while closing has hidden it.
            QVERIFY(host.token.isNull());
            QVERIFY(!QFileInfo::exists(tokenPath()));
            QVERIFY(login.isVisible() == (end == QStringLiteral("Vazgeç")));
        }
        QVERIFY(driver.boxes.isEmpty());
        beat.stop();
        // The window answered throughout (blocking, one beat would have waited the whole 5 s).
        QVERIFY2(longest < 1000, qPrintable(QString::number(longest)));
        // Shows that the service did hold its reply, with 500 ms of slack; an instant answer would
        // make the other checks meaningless.
        QVERIFY(clock.elapsed() >= 4500);
    }

    // The same for the sign-up: the form is locked while it waits; its answer lands on the dialog
    // that asked, and one closed meanwhile hears nothing (its sending stays the same sign-up).
    void signUpWaitsWithTheWindowAnswering_data()
    {
        // Two endings and not three: the sign-up's button is disabled while it waits, so it offers
        // no giving up by a second click.
        QTest::addColumn<bool>("closed");
        QTest::newRow("answered") << false;
        QTest::newRow("closed") << true;
    }
    void signUpWaitsWithTheWindowAnswering()
    {
        QFETCH(bool, closed);
        QVERIFY(service.script(QStringLiteral("signup"), 200, R"({"ok":true,"result":{"message":"Kaydınız alındı."}})",
                               5000));
        ModalDriver driver([](QDialog *, int) {});
        Register reg;
        reg.show();
        ModalDriver::type(reg.input_ad, QStringLiteral("Ayşe"));
        ModalDriver::type(reg.input_soyad, QStringLiteral("Çelik"));
        ModalDriver::type(reg.input_email, freshAddress(QStringLiteral("ayse")));
        ModalDriver::type(reg.input_sifre, QStringLiteral("gizli123"));
        ModalDriver::type(reg.input_sifre_r, QStringLiteral("gizli123"));
        // A plain count is enough here: 20 beats of 20 ms take about 400 ms, well inside the 5000
        // ms for which the reply is held.
        int beats = 0;
        QTimer beat;
        connect(&beat, &QTimer::timeout, [&beats] { ++beats; });
        beat.start(20);
        QElapsedTimer clock;
        clock.start();
        reg.button->click();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(reg.signingUp());
        QVERIFY(!reg.button->isEnabled());
        QVERIFY(reg.waiting->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(apiRequests() == 1, 20000);
        QTRY_VERIFY(beats >= 20); // the window answers while the service holds the reply
        // Still waiting after those beats, so they were counted during the wait and not after it.
        QVERIFY(reg.signingUp());
        if (closed)
            reg.reject();
        // The closed row needs this as well: its call goes on after reject(), and its reply has to
        // arrive before the absence of a box means anything.
        QTRY_COMPARE_WITH_TIMEOUT(offthread::running(), 0, 30000);
        QTest::qWait(50);
        if (closed) {
            QVERIFY(driver.boxes.isEmpty());
        } else {
            QTRY_COMPARE(driver.boxes.size(), 1);
            // The service's own message follows the fixed greeting.
            QVERIFY2(driver.boxes[0].text.contains(QStringLiteral("Tebrikler! Kaydınız alındı.")), qPrintable(driver.boxes[0].text));
            QVERIFY(reg.result() == QDialog::Accepted);
        }
        QVERIFY(!reg.signingUp());
    }

    void refusedSignInShowsTheEscapedDescription()
    {
        // The description carries markup and an ampersand on purpose. The box shows rich text, so
        // unescaped it would turn into a link and not appear as the service wrote it.
        QVERIFY(service.script(QStringLiteral("login"), 200,
                               R"({"ok":false,"description":"<a href='http://x'>Şifre</a> & hatalı"})"));
        // The handler is called again with the same dialog once the error box is gone, nth being 2
        // then. That second call must reject, or UserSignInClick() would not return.
        ModalDriver driver([](QDialog *d, int nth) {
            auto *login = qobject_cast<Login *>(d);
            if (nth == 1) {
                ModalDriver::type(login->input_email, kDemoEmail);
                ModalDriver::type(login->input_sifre, QStringLiteral("yanlış"));
                ModalDriver::clickLater(login->button);
            } else {
                // Still open with both entries as typed.
                QCOMPARE(login->input_email->text(), kDemoEmail);
                QCOMPARE(login->input_sifre->text(), QStringLiteral("yanlış"));
                login->reject();
            }
        });
        popup->UserSignInClick();
        QCOMPARE(driver.boxes.size(), 1);
        QCOMPARE(driver.boxes[0].icon, QMessageBox::Critical);
        // The raw text of the box is examined, where "<" must read "&lt;" and "&" must read
        // "&amp;".
        QVERIFY2(driver.boxes[0].text.contains(QStringLiteral("&lt;a href=")), qPrintable(driver.boxes[0].text));
        QVERIFY(driver.boxes[0].text.contains(QStringLiteral("&amp; hatalı")));
        QVERIFY(!popup->loginOk);
        QVERIFY(host.token.isNull());
        QVERIFY(!QFileInfo::exists(tokenPath()));
        QCOMPARE(popup->btn_signIn->text(), QStringLiteral("Oturum Aç"));
    }

    // A refusal of any length: the box shows its first part and its length.
    void aLongRefusalShowsItsFirstPart()
    {
        // "Şifre hatalı " has 13 characters, so 99987 times x brings the whole to exactly 100000,
        // the number the box must state.
        const QString book = QStringLiteral("Şifre hatalı ") + QString(100000 - 13, QLatin1Char('x'));
        QVERIFY(service.script(QStringLiteral("login"), 200, R"({"ok":false,"description":")" + book.toUtf8() + R"("})"));
        ModalDriver driver([](QDialog *d, int nth) {
            auto *login = qobject_cast<Login *>(d);
            if (nth == 1) {
                ModalDriver::type(login->input_email, kDemoEmail);
                ModalDriver::type(login->input_sifre, QStringLiteral("yanlis"));
                ModalDriver::clickLater(login->button);
            } else {
                login->reject();
            }
        });
        popup->UserSignInClick();
        QCOMPARE(driver.boxes.size(), 1);
        // Turns the box's rich text back into what a reader sees, so that entities and tags do not
        // count towards the length.
        const QString shown = QTextDocumentFragment::fromHtml(driver.boxes[0].text).toPlainText();
        // The limit covers the shown part together with the ending that gives the full length.
        QVERIFY2(shown.size() < 1100, qPrintable(shown.left(200)));
        QVERIFY(shown.startsWith(QStringLiteral("Şifre hatalı xxx")));
        QVERIFY2(shown.endsWith(QStringLiteral("… (100000 karakter)")), qPrintable(shown.right(100)));
    }

    // A token with a line break in the service's reply is a failed sign-in: told, never stored,
    // never handed to the main window.
    void tokenWithALineBreakIsAFailedSignIn()
    {
        // In a raw literal the backslashes stay, so it is the JSON parser that turns \r\n into a
        // real line break. Such a token would split the Authorization header it is sent in, and
        // the one-line entry of the token file.
        QVERIFY(service.script(QStringLiteral("login"), 200,
                               R"({"ok":true,"result":{"token":"abc\r\nX-Injected: 1","user_fullname":"Ali Veli"}})"));
        ModalDriver driver([](QDialog *d, int nth) {
            auto *login = qobject_cast<Login *>(d);
            if (nth > 1) {
                login->reject();
                return;
            }
            ModalDriver::type(login->input_email, kDemoEmail);
            ModalDriver::type(login->input_sifre, kDemoPassword);
            ModalDriver::clickLater(login->button);
        });
        popup->UserSignInClick();
        QCOMPARE(driver.boxes.size(), 1);
        QCOMPARE(driver.boxes[0].icon, QMessageBox::Critical);
        QVERIFY2(driver.boxes[0].text.contains(QStringLiteral("oturum anahtarı")), qPrintable(driver.boxes[0].text));
        QVERIFY(!popup->loginOk);
        QVERIFY(host.token.isNull());
        // A refused token must stop the sign-in before the host is touched at all: no token and no
        // refresh.
        QCOMPARE(host.refreshes, 0);
        QVERIFY(!QFileInfo::exists(tokenPath()));
        QCOMPARE(popup->btn_signIn->text(), QStringLiteral("Oturum Aç"));
    }

    void emptyEntriesSendNothing()
    {
        ModalDriver driver([](QDialog *d, int) {
            auto *login = qobject_cast<Login *>(d);
            // One field is filled at a time, so each of the two empty cases is tried alone. Here
            // the password is the empty one, below it is the address.
            ModalDriver::type(login->input_email, QStringLiteral("a@b"));
            // Pressed directly and not through clickLater(): the slot has finished before the next
            // statement changes the form.
            login->button->click(); // empty password: nothing happens
            login->input_email->clear();
            ModalDriver::type(login->input_sifre, QStringLiteral("x"));
            login->button->click();
            // Ignored presses must not close the dialog either; the reject() that follows is what
            // ends it.
            QVERIFY(login->isVisible());
            login->reject();
        });
        popup->UserSignInClick();
        QVERIFY(driver.boxes.isEmpty());
        QCOMPARE(apiRequests(), 0);
    }

    void unreachableServiceIsReportedInTurkish()
    {
        // Overwrites the address that init() set, after the popup was built. The sign-in therefore
        // has to use the settings as they are when the learner presses the button.
        QVERIFY(pointSettingsAt(*home, QStringLiteral("http://127.0.0.1:%1").arg(ServiceProcess::closedPort())));
        ModalDriver driver([](QDialog *d, int nth) {
            auto *login = qobject_cast<Login *>(d);
            if (nth > 1) {
                login->reject();
                return;
            }
            ModalDriver::type(login->input_email, kDemoEmail);
            ModalDriver::type(login->input_sifre, kDemoPassword);
            ModalDriver::clickLater(login->button);
        });
        popup->UserSignInClick();
        QCOMPARE(driver.boxes.size(), 1);
        // A fragment of the message is enough; the rest of the wording may change without failing
        // the test. The next check makes sure that the error text does not repeat the typed
        // password.
        QVERIFY2(driver.boxes[0].text.contains(QStringLiteral("bağlan")), qPrintable(driver.boxes[0].text));
        QVERIFY(!driver.boxes[0].text.contains(kDemoPassword));
        QVERIFY(!popup->loginOk);
    }

    // A token that cannot be written signs in for this run and says it will not be remembered.
    void failedTokenWriteSignsInForThisRun()
    {
        // Puts a folder where the token file belongs. It can be neither written nor replaced as a
        // file, and since it is not empty, a plain removal fails as well, which the second half
        // needs.
        QVERIFY(QDir().mkpath(tokenPath() + QStringLiteral("/blocked")));
        ModalDriver driver([](QDialog *d, int) {
            auto *login = qobject_cast<Login *>(d);
            ModalDriver::type(login->input_email, kDemoEmail);
            ModalDriver::type(login->input_sifre, kDemoPassword);
            ModalDriver::clickLater(login->button);
        });
        popup->UserSignInClick();
        QVERIFY(popup->loginOk);
        QVERIFY(!host.token.isEmpty());
        QCOMPARE(popup->btn_signIn->text(), QStringLiteral("Çıkış Yap"));
        // One warning and no error: the sign-in itself succeeded, and the host got its token and
        // its refresh in spite of the failed write.
        QCOMPARE(driver.boxes.size(), 1);
        QCOMPARE(driver.boxes[0].icon, QMessageBox::Warning);
        QVERIFY(driver.boxes[0].text.contains(QStringLiteral("kaydedilemedi")));
        QCOMPARE(host.refreshes, 1);

        // Its sign-out cannot delete the folder either: still signed out, and told so.
        popup->UserSignInClick();
        QVERIFY(!popup->loginOk);
        QVERIFY(host.token.isNull());
        QCOMPARE(host.refreshes, 2);
        QCOMPARE(driver.boxes.size(), 2);
        QCOMPARE(driver.boxes[1].icon, QMessageBox::Warning);
        QVERIFY(driver.boxes[1].text.contains(QStringLiteral("silinemedi")));
    }

    void silentSignIn_data()
    {
        QTest::addColumn<QByteArray>("file");        // "<none>": no file; "{T}" stands for a valid token
        QTest::addColumn<QByteArray>("reply");       // scripted reply of info; empty: the real service
        QTest::addColumn<bool>("requested");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QByteArray>("fileAfter");   // "=": unchanged
        QTest::newRow("no file") << QByteArray("<none>") << QByteArray() << false << false << QByteArray("<none>");
        QTest::newRow("empty file") << QByteArray() << QByteArray() << false << false << QByteArray("=");
        QTest::newRow("no token line") << QByteArray("a: 1\n") << QByteArray() << false << false << QByteArray("=");
        QTest::newRow("blanks only") << QByteArray("token:   \n") << QByteArray() << false << false << QByteArray("=");
        // The key is matched with its case. The token itself is valid, so this row would sign in
        // if "Token" were accepted.
        QTest::newRow("capital key") << QByteArray("Token: {T}\n") << QByteArray() << false << false << QByteArray("=");
        // The blanks and the carriage return around the value have to be trimmed; the
        // Authorization header is compared with the bare token.
        QTest::newRow("valid, blanks around, crlf") << QByteArray("a: 1\r\ntoken:   {T}  \r\n") << QByteArray() << true
                                                    << true << QByteArray("=");
        // A refusal empties each token line and keeps the others in place. The last line, which
        // had no line break, gets none.
        QTest::newRow("refused, lines around") << QByteArray("x: 1\ntoken: bad\ntoken: worse\ny: 2")
                                               << QByteArray() << true << false
                                               << QByteArray("x: 1\ntoken: \ntoken: \ny: 2");
        // The emptied line is written with a line break even though the file had none.
        QTest::newRow("refused alone") << QByteArray("token: bad") << QByteArray() << true << false
                                       << QByteArray("token: \n");
        // A reply without "ok" is no refusal, so the stored token stays for the next start. The
        // same goes for the two rows after it: what cannot be understood must not cost the learner
        // the token.
        QTest::newRow("no ok") << QByteArray("token: abc\n") << QByteArray(R"({"result":{"user_fullname":"A"}})")
                               << true << false << QByteArray("=");
        QTest::newRow("not json") << QByteArray("token: abc\n") << QByteArray("<html/>") << true << false
                                  << QByteArray("=");
        QTest::newRow("ok without a name") << QByteArray("token: abc\n") << QByteArray(R"({"ok":true,"result":{}})")
                                           << true << false << QByteArray("=");
        // A number 1 counts as ok, a colon inside the token does not spoil the line, and a name of
        // one word is enough to sign in.
        QTest::newRow("ok 1, one-word name") << QByteArray("token: a:b\n")
                                             << QByteArray(R"({"ok":1,"result":{"user_fullname":"ismail"}})") << true
                                             << true << QByteArray("=");
    }
    void silentSignIn()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, reply);
        QFETCH(bool, requested);
        QFETCH(bool, signedIn);
        QFETCH(QByteArray, fileAfter);
        // The token is fetched before reset(), so that this sign-in does not count among the
        // requests examined below.
        const QByteArray token = demoToken().toUtf8();
        QVERIFY(service.reset());
        // Done on the fetched copy before writing, so the later comparison with "=" is against the
        // real file content and not the placeholder.
        file.replace("{T}", token);
        if (file != "<none>")
            QVERIFY(home->write(QStringLiteral("Config/token"), file));
        if (!reply.isEmpty())
            QVERIFY(service.script(QStringLiteral("info"), 200, reply));
        int told = 0;
        popup->readToken([&told] { ++told; });
        // Ends at once in rows where nothing was sent. In the others the event loop has to turn,
        // since the reply is handled back on this thread.
        QTRY_VERIFY_WITH_TIMEOUT(!popup->silentSignInPending(), 20000);
        // The callback reports success only: once for a sign-in, not at all for a refusal, an odd
        // reply or a missing token.
        QCOMPARE(told, signedIn ? 1 : 0);

        const auto seen = service.requests();
        QCOMPARE(!seen.isEmpty(), requested);
        if (requested) {
            QCOMPARE(seen.last().target, QByteArray("/api/v1/user/info"));
            // The body carries the machine's address from initTestCase(). It is checked in each
            // row that sends a request, whether or not the sign-in succeeds.
            QCOMPARE(seen.last().body, QByteArray("mac_address=0x1a2b3c4d5e"));
            const QByteArray expected = reply.isEmpty() && signedIn ? token : file.mid(file.lastIndexOf("token:") + 6).trimmed();
            if (signedIn && reply.isEmpty())
                QVERIFY(seen.last().header("Authorization") == "Bearer " + expected);
        }
        QCOMPARE(popup->loginOk, signedIn);
        QCOMPARE(!host.token.isNull(), signedIn);
        // Three signs of the same state must agree: the flag, the host's token and the signedIn()
        // pointer, which is null while signed out.
        QCOMPARE(popup->signedIn() != nullptr, signedIn);
        QCOMPARE(host.refreshes, 0); // the main window refreshes after readToken
        if (signedIn) {
            QVERIFY(popup->lbl_user_account->text().startsWith(QStringLiteral("Hoşgeldin ")));
            QVERIFY(popup->lbl_img_user->styleSheet().startsWith(QStringLiteral("color : #F9F9F9;")));
            QVERIFY(popup->lbl_img_user->styleSheet().endsWith(QStringLiteral("border-radius: 27px;")));
            QVERIFY(avatarLabel->styleSheet().endsWith(QStringLiteral("border-radius: 27px")));
            QCOMPARE(popup->btn_signIn->text(), QStringLiteral("Çıkış Yap"));
        } else {
            QCOMPARE(popup->lbl_user_account->text(), QStringLiteral("Oturum açılmadı"));
            QVERIFY(avatarLabel->text().isEmpty());
        }
        // A missing file is mapped to the same marker the rows use, so "no file before, no file
        // after" is an ordinary comparison.
        const QByteArray now = QFileInfo::exists(tokenPath()) ? home->read(QStringLiteral("Config/token")) : "<none>";
        QVERIFY(now == (fileAfter == "=" ? file : fileAfter)); // holds a real token: not printed
    }

    void silentSignInSkipsAnUnreadableFile()
    {
        // The first of two unreadable cases: a folder stands at the path, so there is nothing to
        // open. No waiting is needed, because nothing may be sent.
        QVERIFY(QDir().mkpath(tokenPath() + QStringLiteral("/inside")));
        popup->readToken();
        QVERIFY(!popup->loginOk);
        QVERIFY(service.requests().isEmpty());
        // The folder has to go before a file can be written under the same name.
        QVERIFY(QDir(tokenPath()).removeRecursively());
        // The bytes 0xff and 0xfe do not occur in valid UTF-8. The file must stay byte for byte as
        // it was, which the last check confirms.
        QVERIFY(home->write(QStringLiteral("Config/token"), "token: \xff\xfe\n")); // not UTF-8
        popup->readToken();
        QVERIFY(service.requests().isEmpty());
        QCOMPARE(home->read(QStringLiteral("Config/token")), QByteArray("token: \xff\xfe\n"));
    }

    void silentSignInGivesUpAtItsShortDeadline()
    {
        // The third argument shortens the deadline. The scripted reply is a valid sign-in held for
        // 4000 ms, so a popup that waited long enough would end signed in and fail the check
        // below.
        QVERIFY(pointSettingsAt(*home, service.baseUrl(), 1));
        QVERIFY(home->write(QStringLiteral("Config/token"), "token: abc\n"));
        QVERIFY(service.script(QStringLiteral("info"), 200, R"({"ok":true,"result":{"user_fullname":"A"}})", 4000));
        // Builds a popup after the settings have changed; the one from init() was made with the
        // earlier ones.
        makePopup();
        popup->readToken();
        QTRY_VERIFY_WITH_TIMEOUT(!popup->silentSignInPending(), 20000);
        QVERIFY(!popup->loginOk);
        // Running out of time says nothing about the token, so it is kept for the next start.
        QCOMPARE(home->read(QStringLiteral("Config/token")), QByteArray("token: abc\n"));
    }

    // The silent sign-in does not hold the window while the service sits on its reply: the
    // call returns at once and a 50 ms beat goes on until the reply signs the learner in.
    void silentSignInLeavesTheWindowFree()
    {
        const QByteArray token = demoToken().toUtf8();
        QVERIFY(service.reset());
        QVERIFY(home->write(QStringLiteral("Config/token"), "token: " + token + "\n"));
        // The reply is held for 2000 ms: long enough for the 200 ms limit on the call and for five
        // beats, about 250 ms, to fall clearly before it.
        QVERIFY(service.script(QStringLiteral("info"), 200, R"({"ok":true,"result":{"user_fullname":"Ali Veli"}})", 2000));
        int ticks = 0;
        QTimer beat;
        connect(&beat, &QTimer::timeout, [&ticks] { ++ticks; });
        beat.start(50);
        QElapsedTimer clock;
        clock.start();
        int told = 0;
        popup->readToken([&told] { ++told; });
        QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(popup->silentSignInPending());
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 5, 20000);
        // Checked again after the beats: the sign-in was still waiting while the timer ran, so the
        // beats were not simply counted after the reply.
        QVERIFY(popup->silentSignInPending());
        QVERIFY(!popup->loginOk);
        QTRY_VERIFY_WITH_TIMEOUT(popup->loginOk, 20000);
        QCOMPARE(told, 1);
        QCOMPARE(host.token, QString::fromUtf8(token));
        QCOMPARE(popup->lbl_user_account->text(), QStringLiteral("Hoşgeldin Ali Veli"));
    }

    // The learner takes the account in hand (the sign-in dialog, closed unused) while the silent
    // reply is on its way, and the reply comes while the dialog is open: it signs nobody in.
    void aLateSilentReplyChangesNothing()
    {
        const QByteArray token = demoToken().toUtf8();
        QVERIFY(service.reset());
        QVERIFY(home->write(QStringLiteral("Config/token"), "token: " + token + "\n"));
        // Held for 1000 ms, so that the dialog can open while the reply is still out.
        QVERIFY(service.script(QStringLiteral("info"), 200, R"({"ok":true,"result":{"user_fullname":"Ali Veli"}})", 1000));
        int told = 0;
        popup->readToken([&told] { ++told; });
        QVERIFY(popup->silentSignInPending());
        bool replyWhileOpen = false;
        ModalDriver driver([this, &replyWhileOpen](QDialog *d, int) {
            auto *login = qobject_cast<Login *>(d);
            if (!login)
                return;
            // Closed unused once the silent reply has come while it was open.
            auto *wait = new QTimer(login);
            // The timer belongs to the dialog, which is also the connection's context object, so
            // it cannot fire once the dialog is gone. It polls every 20 ms and closes the dialog
            // when nothing is pending any more.
            connect(wait, &QTimer::timeout, login, [this, login, &replyWhileOpen] {
                if (popup->silentSignInPending())
                    return;
                replyWhileOpen = login->isVisible();
                login->reject();
            });
            wait->start(20);
        });
        popup->UserSignInClick();
        // Guards the test itself: had the dialog closed earlier, the checks below would not have
        // covered the case meant here.
        QVERIFY(replyWhileOpen);
        QVERIFY(!popup->silentSignInPending());
        QVERIFY(!popup->loginOk);
        // The callback stays silent as well, so the caller of readToken() is not told of a sign-in
        // that did not happen.
        QCOMPARE(told, 0);
        QVERIFY(host.token.isNull());
    }

    void signUp()
    {
        // Three presses on one dialog: an empty field, unequal passwords, then a valid form. Each
        // call changes just the repeat field after the first, so the other entries must survive
        // the two error boxes.
        int step = 0;
        ModalDriver driver([&step](QDialog *d, int) {
            auto *reg = qobject_cast<Register *>(d);
            QVERIFY(reg);
            ++step;
            if (step == 1) { // only the repeat field empty
                ModalDriver::type(reg->input_ad, QStringLiteral("Çağla"));
                ModalDriver::type(reg->input_soyad, QStringLiteral("Öz"));
                ModalDriver::type(reg->input_email, QStringLiteral("cagla@ornek.okul"));
                ModalDriver::type(reg->input_sifre, QStringLiteral("Gizli"));
                ModalDriver::clickLater(reg->button);
            } else if (step == 2) { // differ in letter case only
                // "Gizli" against "gizli": the comparison must respect case, as the service is
                // sent one of the two spellings.
                ModalDriver::type(reg->input_sifre_r, QStringLiteral("gizli"));
                ModalDriver::clickLater(reg->button);
            } else if (step == 3) {
                ModalDriver::type(reg->input_sifre_r, QStringLiteral("Gizli"));
                ModalDriver::clickLater(reg->button);
            }
        });
        popup->UserRegisterClick();
        QStringList texts;
        // Gathers the box texts for the failure message, so that a wrong number of steps shows
        // what the dialog said.
        for (const auto &box : qAsConst(driver.boxes))
            texts << box.text;
        QVERIFY2(step == 3 && driver.boxes.size() == 3,
                 qPrintable(QStringLiteral("steps %1, boxes: %2").arg(step).arg(texts.join(QStringLiteral(" | ")))));
        QCOMPARE(driver.boxes[0].text, Qt::convertFromPlainText(QStringLiteral("Metin kutuları boş geçilemez."), Qt::WhiteSpaceNormal));
        QCOMPARE(driver.boxes[1].text, Qt::convertFromPlainText(QStringLiteral("Şifreler birbirinin aynısı değil."), Qt::WhiteSpaceNormal));
        QCOMPARE(driver.boxes[2].icon, QMessageBox::Information);
        QVERIFY(driver.boxes[2].text.contains(QStringLiteral("Tebrikler! ")));
        const auto seen = service.requests();
        // A single request for three presses: the first two were stopped by the form's own checks.
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].target, QByteArray("/api/v1/user/signup"));
        // Name and surname are joined by a blank and form-encoded as UTF-8: Ç becomes %C3%87, ğ
        // %C4%9F, Ö %C3%96, the blank "+" and @ "%40". The repeated password is not sent.
        QCOMPARE(seen[0].body, QByteArray("group=student&user_fullname=%C3%87a%C4%9Fla+%C3%96z&email=cagla%40ornek.okul"
                                          "&password=Gizli"));
        // Signing up does not sign in: no flag, no host token and no file.
        QVERIFY(!popup->loginOk);
        QVERIFY(host.token.isNull());
        QVERIFY(!QFileInfo::exists(tokenPath()));
    }

    // A sign-up whose reply was lost (the service made the account and dropped the connection)
    // is sent again by the learner as the same sign-up: one key for both sendings.
    void aLostSignUpReplyIsPressedAgainAsOne()
    {
        // Two scripted connections: the empty entry gives no reply, the second answers as a
        // successful sign-up.
        DropServer dropping({QByteArray(), DropServer::json(R"({"ok":true,"result":{"message":"Hesabınız oluşturuldu."}})")});
        const QUrl base = dropping.start_();
        QVERIFY(base.isValid());
        int step = 0;
        ModalDriver driver([&step, base](QDialog *d, int) {
            auto *reg = qobject_cast<Register *>(d);
            QVERIFY(reg);
            ++step;
            if (step == 1) {
                // Redirects this dialog's own configuration to the dropping server, before the
                // first press. The settings file stays pointed at the service.
                reg->c.config.set(QStringLiteral("WebService"), QStringLiteral("base_url"), base.toString());
                ModalDriver::type(reg->input_ad, QStringLiteral("Çağla"));
                ModalDriver::type(reg->input_soyad, QStringLiteral("Öz"));
                ModalDriver::type(reg->input_email, QStringLiteral("cagla@ornek.okul"));
                ModalDriver::type(reg->input_sifre, QStringLiteral("Gizli"));
                ModalDriver::type(reg->input_sifre_r, QStringLiteral("Gizli"));
                ModalDriver::clickLater(reg->button);
            } else if (step == 2) {
                // Presses again without touching the form; an unchanged form is what makes it the
                // same sign-up.
                ModalDriver::clickLater(reg->button);
            } else {
                reg->reject();
            }
        });
        popup->UserRegisterClick();
        QCOMPARE(driver.boxes.size(), 2);
        QCOMPARE(driver.boxes[0].icon, QMessageBox::Critical);
        QVERIFY(driver.boxes[1].text.contains(QStringLiteral("Tebrikler! ")));
        const auto seen = dropping.requests();
        QCOMPARE(seen.size(), 2);
        // 36 characters is the length of a UUID with hyphens, 32 digits and 4 hyphens. Checking it
        // first keeps two missing headers from passing as equal.
        QCOMPARE(seen[0].header("Idempotency-Key").size(), 36);
        QCOMPARE(seen[0].header("Idempotency-Key"), seen[1].header("Idempotency-Key"));
    }

    void signUpAgainAfterAGatewayReply_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("status");
        // The learner may hear an error page or nothing at all; the status has no meaning for a
        // dropped reply, hence 0.
        QTest::newRow("a proxy's 503 page") << int(GatewayServer::Page) << 503;
        QTest::newRow("a proxy's 502 page") << int(GatewayServer::Page) << 502;
        QTest::newRow("the reply dropped") << int(GatewayServer::Drop) << 0;
    }
    // A gateway stands between the program and the service: the service makes the account, the
    // learner hears the gateway. The box says that the account may have been made; the learner
    // closes the dialog, opens a new one and signs up with the same form: the same sign-up to the
    // service (one key), whose first answer comes now, and one account.
    void signUpAgainAfterAGatewayReply()
    {
        QFETCH(int, mode);
        QFETCH(int, status);
        GatewayServer gateway(service.port());
        // Applies to one sign-up: the request goes on to the service, and its answer is then
        // replaced. The next sign-up passes through untouched, which stepsLeft() confirms at the
        // end.
        gateway.after("signup", GatewayServer::Mode(mode), status);
        const QUrl base = gateway.start_();
        QVERIFY(base.isValid());
        QVERIFY(pointSettingsAt(*home, base.toString()));
        const QString email = freshAddress(QStringLiteral("gecit"));
        // nth starts again at 1 for each new dialog, so one handler serves both: the first dialog
        // is filled in, then rejected after its error, and the second is filled in the same way
        // and closes on success.
        ModalDriver driver([&email](QDialog *d, int nth) {
            auto *reg = qobject_cast<Register *>(d);
            QVERIFY(reg);
            if (nth == 1)
                signUpWith(reg, QStringLiteral("Çağla"), QStringLiteral("Öz"), email, QStringLiteral("Gizli 1"));
            else
                reg->reject();
        });
        popup->UserRegisterClick();
        QCOMPARE(driver.boxes.size(), 1);
        QCOMPARE(driver.boxes[0].icon, QMessageBox::Critical);
        const QString told = QTextDocumentFragment::fromHtml(driver.boxes[0].text).toPlainText();
        QVERIFY2(told.startsWith(QStringLiteral("Kaydınızın sonucu sunucudan öğrenilemedi; hesabınız oluşmuş olabilir.")),
                 qPrintable(told));

        // A new dialog object. The key therefore has to be kept somewhere that outlives the first
        // dialog, or the service would take this for a second sign-up and refuse the address.
        popup->UserRegisterClick();
        QCOMPARE(driver.boxes.size(), 2);
        QCOMPARE(driver.boxes[1].icon, QMessageBox::Information);
        QVERIFY2(driver.boxes[1].text.contains(QStringLiteral("Tebrikler! Hesabınız oluşturuldu.")), qPrintable(driver.boxes[1].text));
        const QList<GatewayServer::Recorded> sent = gateway.requestsTo("/api/v1/user/signup");
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].header("Idempotency-Key").size(), 36);
        QCOMPARE(sent[1].header("Idempotency-Key"), sent[0].header("Idempotency-Key"));
        // Same key and same body: the repeated request must match the first in full to be the same
        // sign-up.
        QCOMPARE(sent[1].body, sent[0].body);
        QCOMPARE(gateway.stepsLeft(), 0);
        // Asks the service directly, past the gateway, whether the account exists with this
        // password and name.
        const productservice::Result in =
            productservice::Client(service.baseUrl(), 10000).signIn(email, QStringLiteral("Gizli 1"));
        QCOMPARE(in.kind, productservice::Result::Success);
        QCOMPARE(in.fullName, QStringLiteral("Çağla Öz"));
        QVERIFY(!popup->loginOk);
    }

    // After a sign-up that a gateway answered, the learner changes the form (the name): a new
    // sign-up to the service, which says the address has an account. That account is probably
    // the learner's own: the box says to try signing in. An address the learner never sent
    // through a lost answer still gets the service's own words.
    void changedFormAfterAGatewayReplyIsToldToSignIn()
    {
        GatewayServer gateway(service.port());
        gateway.after("signup", GatewayServer::Page, 503);
        const QUrl base = gateway.start_();
        QVERIFY(base.isValid());
        QVERIFY(pointSettingsAt(*home, base.toString()));
        const QString email = freshAddress(QStringLiteral("degisen"));
        // One dialog, three sendings. The second changes the first name and puts a blank before
        // the address, which must still be recognised as the one whose answer was lost. The third
        // uses an address that is taken but was not sent before, so the advice to sign in must not
        // appear.
        ModalDriver driver([&email](QDialog *d, int nth) {
            auto *reg = qobject_cast<Register *>(d);
            QVERIFY(reg);
            if (nth == 1)
                signUpWith(reg, QStringLiteral("Ali"), QStringLiteral("Kaya"), email, QStringLiteral("p1"));
            else if (nth == 2)
                signUpWith(reg, QStringLiteral("Ali Rıza"), QStringLiteral("Kaya"), QStringLiteral(" ") + email,
                           QStringLiteral("p1"));
            else if (nth == 3)
                signUpWith(reg, QStringLiteral("Başka"), QStringLiteral("Biri"), kDemoEmail, QStringLiteral("p2"));
            else
                reg->reject();
        });
        popup->UserRegisterClick();
        QCOMPARE(driver.boxes.size(), 3);
        // The service's refusal is replaced by advice in this case; the third box shows what the
        // refusal looks like otherwise.
        QCOMPARE(driver.boxes[1].icon, QMessageBox::Critical);
        QCOMPARE(QTextDocumentFragment::fromHtml(driver.boxes[1].text).toPlainText(),
                 QStringLiteral("Bu e-posta adresiyle az önce yaptığınız kaydın yanıtı size ulaşmamıştı; hesabınız oluşmuş "
                                "olabilir: bu e-posta adresi ve şifrenizle giriş yapmayı deneyin."));
        QCOMPARE(QTextDocumentFragment::fromHtml(driver.boxes[2].text).toPlainText(),
                 QStringLiteral("Bu e-posta adresiyle kayıtlı bir hesap zaten var."));
        const QList<GatewayServer::Recorded> sent = gateway.requestsTo("/api/v1/user/signup");
        QCOMPARE(sent.size(), 3);
        // A changed form needs a new key. With the old one, the service could answer for the first
        // form and the learner would believe the new name had been taken over.
        QVERIFY(sent[1].header("Idempotency-Key") != sent[0].header("Idempotency-Key"));
        // The first sign-up made the account under its first name.
        const productservice::Result in = productservice::Client(service.baseUrl(), 10000).signIn(email, QStringLiteral("p1"));
        // "Ali Kaya" and not "Ali Rıza Kaya": the refused second sign-up changed nothing in the
        // account.
        QCOMPARE(in.fullName, QStringLiteral("Ali Kaya"));
    }

    void refusedSignUpKeepsTheForm()
    {
        ModalDriver driver([](QDialog *d, int nth) {
            auto *reg = qobject_cast<Register *>(d);
            if (nth == 1) {
                // A single blank counts as filled in, so the form's check lets it through and the
                // service decides. The refusal comes from the address, which already has an
                // account.
                ModalDriver::type(reg->input_ad, QStringLiteral(" "));
                ModalDriver::type(reg->input_soyad, QStringLiteral(" "));
                ModalDriver::type(reg->input_email, kDemoEmail);
                ModalDriver::type(reg->input_sifre, QStringLiteral("p"));
                ModalDriver::type(reg->input_sifre_r, QStringLiteral("p"));
                ModalDriver::clickLater(reg->button);
            } else {
                // The second call sees the same dialog after the error box. The repeat field
                // stands for the rest of the form, which must not have been cleared.
                QCOMPARE(reg->input_sifre_r->text(), QStringLiteral("p"));
                reg->reject();
            }
        });
        popup->UserRegisterClick();
        QCOMPARE(driver.boxes.size(), 1);
        QCOMPARE(driver.boxes[0].icon, QMessageBox::Critical);
        // The prefix up to "user_fullname=" is 28 bytes, so 30 bytes include two encoded blanks.
        // They show that the name is sent as typed, without trimming.
        QCOMPARE(service.requests().last().body.left(30), QByteArray("group=student&user_fullname=++"));
    }

    void userLabelEmitsOnLeftReleaseOnly()
    {
        UserLabel label;
        label.resize(55, 55);
        // The spy counts emissions. Each mouseClick() is a press and a release at the widget's
        // centre, so three clicks with three buttons must give one signal, from the left one.
        QSignalSpy spy(&label, &UserLabel::clicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        QTest::mouseClick(&label, Qt::RightButton);
        QTest::mouseClick(&label, Qt::MiddleButton);
        QCOMPARE(spy.count(), 1);
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots. As the
// Q_OBJECT class is declared in this .cpp, its generated moc code has to be included after it.
QTEST_MAIN(TestLoginWindow)
#include "tst_LoginWindow.moc"

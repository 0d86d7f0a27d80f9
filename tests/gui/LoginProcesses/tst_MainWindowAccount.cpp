// The account corner of the real main window against the bundled service: the silent sign-in at
// construction, the user icon and its popup, sign-out, sign-in, sign-up, and the next start.
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "accountdriver.h"
#include "login.h"
#include "loginwindow.h"
#include "productservice.h"
#include "register.h"
#include "userlabel.h"
#include "windowtestsupport.h"
#include "mainwindowprobe.h"
#include "windowparts.h"

class TestMainWindowAccount : public QObject
{
    Q_OBJECT
    ServiceProcess service;
    std::unique_ptr<TestHome> home;
    QTemporaryDir userHome;
    QByteArray oldHome;

    QString tokenPath() const { return home->file(QStringLiteral("Config/token")); }

    static void signInAnswer(QDialog *d, int)
    {
        auto *login = qobject_cast<Login *>(d);
        QVERIFY(login);
        ModalDriver::type(login->input_email, QStringLiteral("ali.veli@ornek.okul"));
        ModalDriver::type(login->input_sifre, QStringLiteral("talvo123"));
        ModalDriver::clickLater(login->button);
    }

    // The shown account popup's button that reads `text`, as the learner finds it.
    static QAbstractButton *popupButton(const QString &text)
    {
        LoginWindow *popup = shownWindow<LoginWindow>();
        return popup ? buttonReading(*popup, text) : nullptr;
    }

    void openPopup(MainWindow &w)
    {
        QTest::mouseClick(windowPart<UserLabel>(w, QStringLiteral("lbl_img_user")), Qt::LeftButton);
        QVERIFY(MainWindowProbe::accountPopup(w));
        QTRY_VERIFY(MainWindowProbe::accountPopup(w)->isVisible());
        QCOMPARE(MainWindowProbe::accountPopup(w)->pos(), QPoint(w.x() + w.width() - MainWindowProbe::accountPopup(w)->width(),
                                              w.y() + 2 * MainWindowProbe::userLabel(w)->height()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(userHome.isValid());
        oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(userHome.path()));
        home = std::make_unique<TestHome>();
        QVERIFY(home->isValid());
        QVERIFY2(service.start(), qPrintable(service.errorText()));
        QVERIFY(pointSettingsAt(*home, service.baseUrl()));
    }
    void cleanupTestCase()
    {
        home.reset();
        qputenv("HOME", oldHome);
    }

    void userIconWithoutStoredSignIn()
    {
        QFile::remove(tokenPath());
        MainWindow w;
        QVERIFY(MainWindowProbe::accountToken(w).isNull());
        QVERIFY(MainWindowProbe::accountPopup(w) && !MainWindowProbe::accountPopup(w)->loginOk);
        QCOMPARE(MainWindowProbe::userLabel(w)->size(), QSize(55, 55));
        QCOMPARE(MainWindowProbe::userLabel(w)->toolTip(), QStringLiteral("Kullanıcı Girişi"));
        QCOMPARE(MainWindowProbe::headerLayout(w)->itemAt(MainWindowProbe::headerLayout(w)->count() - 1)->widget(), MainWindowProbe::userLabel(w));
        QVERIFY(service.requests().isEmpty()); // no token file: nothing asked
    }

    void signInSignOutSignUpAndTheNextStart()
    {
        QFile::remove(tokenPath());
        QString storedToken;
        {
            MainWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));

            // Sign in through the icon's popup.
            {
                ModalDriver driver(&TestMainWindowAccount::signInAnswer);
                openPopup(w);
                QCOMPARE(MainWindowProbe::accountPopup(w)->btn_signIn->text(), QStringLiteral("Oturum Aç"));
                QTest::mouseClick(popupButton(QStringLiteral("Oturum Aç")), Qt::LeftButton);
                QVERIFY(driver.boxes.isEmpty());
            }
            QCOMPARE(MainWindowProbe::accountToken(w).size(), 64);
            QCOMPARE(MainWindowProbe::userLabel(w)->text(), QStringLiteral("AV"));
            storedToken = MainWindowProbe::accountToken(w);
            QVERIFY(home->read(QStringLiteral("Config/token")) == "token: " + storedToken.toUtf8() + "\n");

            // Sign out: the file goes, the icon shows the picture again.
            openPopup(w);
            QCOMPARE(MainWindowProbe::accountPopup(w)->btn_signIn->text(), QStringLiteral("Çıkış Yap"));
            QTest::mouseClick(popupButton(QStringLiteral("Çıkış Yap")), Qt::LeftButton);
            QVERIFY(MainWindowProbe::accountToken(w).isNull());
            QVERIFY(!QFileInfo::exists(tokenPath()));
            QVERIFY(MainWindowProbe::userLabel(w)->text().isEmpty());
            QVERIFY(!MainWindowProbe::userLabel(w)->pixmap(Qt::ReturnByValue).isNull());

            // Sign up a new learner: signs nobody in.
            {
                ModalDriver driver([](QDialog *d, int nth) {
                    auto *reg = qobject_cast<Register *>(d);
                    QVERIFY(reg);
                    if (nth > 1) {
                        // Active again between the success box and its closing, or left open by
                        // a failure, which the box count then shows.
                        QTimer::singleShot(0, reg, [reg] {
                            if (reg->isVisible())
                                reg->reject();
                        });
                        return;
                    }
                    ModalDriver::type(reg->input_ad, QStringLiteral("Yeni"));
                    ModalDriver::type(reg->input_soyad, QStringLiteral("Öğrenci"));
                    ModalDriver::type(reg->input_email, QStringLiteral("yeni@ornek.okul"));
                    ModalDriver::type(reg->input_sifre, QStringLiteral("parola 1"));
                    ModalDriver::type(reg->input_sifre_r, QStringLiteral("parola 1"));
                    ModalDriver::clickLater(reg->button);
                });
                openPopup(w);
                QVERIFY(!MainWindowProbe::accountPopup(w)->btn_register->isHidden());
                QTest::mouseClick(popupButton(QStringLiteral("Kayıt Ol")), Qt::LeftButton);
                QCOMPARE(driver.boxes.size(), 1);
                QVERIFY(driver.boxes[0].text.contains(QStringLiteral("Tebrikler!")));
            }
            QVERIFY(MainWindowProbe::accountToken(w).isNull());
            QVERIFY(!MainWindowProbe::accountPopup(w)->loginOk);

            // The new learner signs in.
            {
                ModalDriver driver([](QDialog *d, int) {
                    auto *login = qobject_cast<Login *>(d);
                    ModalDriver::type(login->input_email, QStringLiteral("yeni@ornek.okul"));
                    ModalDriver::type(login->input_sifre, QStringLiteral("parola 1"));
                    ModalDriver::clickLater(login->button);
                });
                openPopup(w);
                QTest::mouseClick(popupButton(QStringLiteral("Oturum Aç")), Qt::LeftButton);
            }
            QCOMPARE(MainWindowProbe::userLabel(w)->text(), QStringLiteral("YÖ"));
            QCOMPARE(MainWindowProbe::accountPopup(w)->lbl_user_account->text(), QStringLiteral("Hoşgeldin Yeni Öğrenci"));
            storedToken = MainWindowProbe::accountToken(w);
            // The sign-in's exam list is fetched without waiting: it ends before the next start.
            QTRY_VERIFY_WITH_TIMEOUT(!MainWindowProbe::examRefreshPending(w), 20000);
            w.close();
        }

        // The next start signs in silently from the token file, without holding the window.
        QVERIFY(service.reset());
        MainWindow again;
        QTRY_VERIFY_WITH_TIMEOUT(MainWindowProbe::accountToken(again) == storedToken, 20000);
        QVERIFY(MainWindowProbe::accountPopup(again)->loginOk);
        QCOMPARE(MainWindowProbe::userLabel(again)->text(), QStringLiteral("YÖ"));
        QVERIFY(MainWindowProbe::userLabel(again)->styleSheet().startsWith(QStringLiteral("color : #F9F9F9;")));
        // The confirmation, then the exam list for the badge, which is not waited for.
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindowProbe::examRefreshPending(again), 20000);
        const auto seen = service.requests();
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].target, QByteArray("/api/v1/user/info"));
        QVERIFY(seen[0].header("Authorization") == "Bearer " + storedToken.toUtf8());
        QCOMPARE(seen[1].target, QByteArray("/api/v1/user/student/exams"));
        QVERIFY(seen[1].header("Authorization") == "Bearer " + storedToken.toUtf8());
        QCOMPARE(MainWindowProbe::examBadge(again)->text(), QStringLiteral("0")); // a new learner has no exams

        // A token the service no longer knows is blanked at the next start.
        QVERIFY(home->write(QStringLiteral("Config/token"), "token: eskimis\n"));
        MainWindow third;
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindowProbe::accountPopup(third)->silentSignInPending(), 20000);
        QVERIFY(MainWindowProbe::accountToken(third).isNull());
        QCOMPARE(home->read(QStringLiteral("Config/token")), QByteArray("token: \n"));
    }
};

TALVO_WEBVIEW_TEST_MAIN(TestMainWindowAccount)
#include "tst_MainWindowAccount.moc"

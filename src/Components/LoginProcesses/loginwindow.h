#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "configuration.h"

class AccountHost;
class QsciScintilla;
class Login;
class QLabel;
class QPushButton;
class UserLabel;

// The account popup under the main window's avatar: the learner's avatar and welcome line, and
// "Kayıt Ol" / "Oturum Aç" ("Çıkış Yap" while signed in). It holds the account state the cloud
// operations read (loginOk, SW, returnValue) and draws both avatars. One per main window.
class LoginWindow : public QDialog
{
    Q_OBJECT
public:
    LoginWindow(AccountHost *parent = nullptr, UserLabel *parentImage = nullptr);
    ~LoginWindow() override;

    AccountHost *parent = nullptr;
    QPointer<UserLabel> parentImage;
    Configuration c;
    int returnValue = 0;
    bool savedInPlace = false; // the last upload or teacher send wrote a named document over its file
    bool loginOk = false;
    // The last sub-dialog opened from the popup: a Login (the signed-in learner's name and token
    // while loginOk) or a Register.
    std::unique_ptr<QDialog> SW;
    QPushButton *btn_signIn = nullptr;
    QPushButton *btn_register = nullptr;
    QLabel *lbl_img_user = nullptr;
    QLabel *lbl_user_account = nullptr;

    // The sign-in dialog in SW while signed in, else none; its token is the cloud calls' bearer.
    Login *signedIn() const;

    void retranslateUi(QWidget *form);
    void setupUi(QWidget *form);
    // The silent sign-in from the token file at start-up; shows nothing in any case. The service
    // is asked without waiting: the window goes on, and `signedIn` runs once the reply has signed
    // the learner in (never when a sign-in or sign-out by hand came first).
    void readToken(std::function<void()> signedIn = {});
    // A silent sign-in's reply is still awaited.
    bool silentSignInPending() const { return m_silentPending; }

    // The cloud box's entries (loginwindow_cloud.cpp): each leaves its result code in
    // returnValue (0 for every refusal), runs to its end and never throws.
    void uploadCloud(QsciScintilla *textpad, const QString &log);
    void teacherUpCloud(QsciScintilla *textpad);
    void downloadCloud();
    void dialog_critical(const QString &text);

public slots:
    void UserSignInClick();
    void UserRegisterClick();

private:
    bool m_silentPending = false;
    quint64 m_accountSerial = 0; // a sign-in or sign-out by hand makes a silent reply stale
    enum class Look { Interactive, Silent };
    void showSignedIn(const QString &fullName, Look look);
    void signOut();
};

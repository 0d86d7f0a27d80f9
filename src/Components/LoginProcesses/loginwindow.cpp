/*
 * Shows the account popup and keeps the signed-in state behind it. There are two ways in:
 * UserSignInClick() runs a Login modally, while readToken() asks the service about the stored
 * token without blocking. Both leave a Login in SW and then call showSignedIn(), which sets
 * loginOk; signOut() clears it and takes the token away from the service, the file and the host
 * window. A click on the sign-in button raises m_accountSerial, so the reply to an earlier silent
 * request is ignored.
 */
#include "loginwindow.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

#include "accounthost.h"
#include "accountmessages.h"
#include "avatar.h"
#include "failure.h"
#include "login.h"
#include "productservice.h"
#include "register.h"
#include "tokenfile.h"
#include "userlabel.h"

namespace {
const QString kSignedOutSheet =
    QStringLiteral("background-color:transparent; font-size: 14px; color:#a6a6a6;font-weight: bold;");
const QString kSignedOutPicture = QStringLiteral(":/icon/images/user1.png");
} // namespace

LoginWindow::LoginWindow(AccountHost *parent, UserLabel *parentImage)
    : QDialog(nullptr)
    , parent(parent)
    , parentImage(parentImage)
{
    btn_signIn = new QPushButton(QStringLiteral("Oturum Aç"));
    btn_register = new QPushButton(QStringLiteral("Kayıt Ol"));
    lbl_img_user = new QLabel();
    lbl_user_account = new QLabel(QStringLiteral("Oturum açılmadı"));
    // Names come from the service: never rich text.
    lbl_img_user->setTextFormat(Qt::PlainText);
    lbl_user_account->setTextFormat(Qt::PlainText);
    retranslateUi(this);
    setupUi(this);
    connect(btn_signIn, &QPushButton::clicked, this, &LoginWindow::UserSignInClick);
    connect(btn_register, &QPushButton::clicked, this, &LoginWindow::UserRegisterClick);
}

LoginWindow::~LoginWindow() = default;

// Sets no translated text: it gives the dialog its style sheet, blank title, icon and fixed size,
// and ignores its argument.
void LoginWindow::retranslateUi(QWidget *)
{
    setStyleSheet(QStringLiteral("Background-color:#F6FBE6; border:none;"));
    setWindowTitle(QStringLiteral(" "));
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/transparent.png")));
    setFixedSize(200, 270);
}

// Needs the labels and buttons to exist already; the constructor makes them first.
void LoginWindow::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("Form"));
    // The dialog's own window type is replaced, not combined: Qt::Dialog | Qt::Popup is
    // Qt::Tool, which neither closes on an outside click nor on Escape.
    form->setWindowFlags((form->windowFlags() & ~Qt::WindowType_Mask) | Qt::FramelessWindowHint | Qt::Popup);
    lbl_img_user->setFixedSize(100, 100);
    lbl_img_user->setPixmap(QPixmap(kSignedOutPicture));
    lbl_img_user->setScaledContents(true);
    lbl_user_account->setStyleSheet(QStringLiteral("color:grey"));
    btn_register->setFixedHeight(40);
    btn_register->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #008891;color:white; border: 1px solid; border:transparent; border-radius: "
        "8px 8px 8px 8px;} QPushButton:pressed { background-color: #5eaaa8; } "));
    btn_register->setCursor(Qt::PointingHandCursor);
    btn_signIn->setFixedHeight(40);
    btn_signIn->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #ad6c80; color:white; border: 1px solid; border:transparent; border-radius: "
        "8px 8px 8px 8px;} QPushButton:pressed { background-color: #ee99a0; }"));
    btn_signIn->setCursor(Qt::PointingHandCursor);
    // The four widgets were made without a parent. Adding them to this layout makes the form their
    // parent, so they are deleted with it.
    auto *layout = new QVBoxLayout(form);
    layout->addWidget(lbl_img_user, 0, Qt::AlignCenter);
    layout->addWidget(lbl_user_account, 0, Qt::AlignCenter);
    layout->addWidget(btn_register);
    layout->addWidget(btn_signIn);
}

// loginOk is tested first because signOut() leaves the old Login, with its token, in SW. The cast
// gives null when SW holds a Register.
Login *LoginWindow::signedIn() const
{
    return loginOk ? qobject_cast<Login *>(SW.get()) : nullptr;
}

// SW must already hold the learner's Login, because setting loginOk here makes signedIn() hand it
// out.
void LoginWindow::showSignedIn(const QString &fullName, Look look)
{
    lbl_user_account->setText(QStringLiteral("Hoşgeldin ") + fullName);
    lbl_user_account->adjustSize();
    const QString initials = avatar::initials(fullName);
    const QString color = avatar::color(initials);
    const bool silent = look == Look::Silent;
    const QString textColor = silent ? QStringLiteral("#F9F9F9") : QStringLiteral("#dddddd");

    // A QLabel shows either text or a pixmap, so the initials replace the picture; signOut()
    // reverses this with setPixmap().
    lbl_img_user->setText(initials);
    lbl_img_user->setFont(QFont(QStringLiteral("Arial"), 40));
    lbl_img_user->setAlignment(Qt::AlignCenter);
    // Look::Silent gives text colour #F9F9F9 and radius 27px. Look::Interactive gives #dddddd and
    // 50px, half of the label's 100, which makes a circle.
    lbl_img_user->setStyleSheet(QStringLiteral("color : %1; background-color: %2; border: 3px; border-radius: %3px;")
                                    .arg(textColor, color, silent ? QStringLiteral("27") : QStringLiteral("50")));
    // The host's avatar label is held by a QPointer, which turns null if the label is deleted
    // first.
    if (parentImage) {
        parentImage->setTextFormat(Qt::PlainText);
        parentImage->setText(initials);
        parentImage->setFont(QFont(QStringLiteral("Arial"), 20));
        parentImage->setAlignment(Qt::AlignCenter);
        parentImage->setStyleSheet(
            QStringLiteral("color : %1; background-color: %2; border: 3px; border-radius: 27px").arg(textColor, color));
    }
    btn_register->hide();
    // From here the same button signs out, since UserSignInClick() branches on this flag.
    loginOk = true;
    btn_signIn->setText(QStringLiteral("Çıkış Yap"));
}

void LoginWindow::UserSignInClick()
{
    try {
        // Raised before either branch, because exec() below keeps handling events. If readToken()
        // took serial 1, this makes it 2, and a silent reply arriving while the Login is open
        // cannot replace SW and delete the running dialog.
        ++m_accountSerial;
        if (loginOk) {
            signOut();
            return;
        }
        SW.reset();
        auto *dialog = new Login(parent);
        SW.reset(dialog);
        // SW keeps owning a cancelled dialog too, but loginOk is still false, so signedIn() does
        // not return it.
        if (dialog->exec() != QDialog::Accepted)
            return;
        showSignedIn(dialog->kullanici, Look::Interactive);
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        account::showPlain(QString::fromUtf8(e.what()), QMessageBox::Critical);
    }
}

// The popup changes first, then the service, the file and the host are dealt with in turn. An
// exception while asking the service is caught on the spot, so the stored token is still removed.
void LoginWindow::signOut()
{
    lbl_user_account->setText(QStringLiteral("Oturum açılmadı"));
    lbl_user_account->adjustSize();
    lbl_img_user->setPixmap(QPixmap(kSignedOutPicture));
    lbl_img_user->setStyleSheet(kSignedOutSheet);
    if (parentImage) {
        parentImage->setPixmap(QPixmap(kSignedOutPicture));
        parentImage->setStyleSheet(kSignedOutSheet);
    }
    btn_signIn->setText(QStringLiteral("Oturum Aç"));
    loginOk = false;
    btn_register->show();

    // The service revokes the token too, so that a copy of it left on a shared computer is of no use.
    try {
        // The token comes from the file, so this must run before remove() below. With an
        // unreadable file or an empty token no request is sent.
        const tokenfile::Contents file = tokenfile::read();
        const std::optional<QString> token = file.readable ? tokenfile::tokenOf(file.lines) : std::nullopt;
        if (token && !token->isEmpty())
            productservice::Client::fromSettings(c).signOutAsync(*token, this);
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
    }

    // A file that cannot be deleted must not sign the learner in again at the next start: its
    // token lines are emptied instead, and the learner is told.
    QString error;
    const bool removed = tokenfile::remove(error);
    QString blankError;
    // blank() runs only when remove() failed. The two flags then choose the message: no box if
    // removed, one text if blanked, another naming the file's path if neither worked.
    const bool blanked = removed || tokenfile::blank(blankError);
    if (parent) {
        parent->setAccountToken(QString());
        // Caught here so that a failed refresh does not swallow the warning about the file below.
        try {
            parent->refreshExamImage();
        } catch (const std::exception &e) {
            std::fprintf(stdout, "error: %s\n", e.what());
            std::fflush(stdout);
            TALVO_REPORT(e);
        }
    }
    if (!removed)
        account::showPlain(
            blanked ? QStringLiteral("Oturum kapatıldı, ancak kayıtlı oturum dosyası silinemedi (%1). Dosyadaki "
                                     "oturum bilgisi silindi.")
                          .arg(error)
                    : QStringLiteral("Oturum kapatıldı, ancak kayıtlı oturum dosyası silinemedi (%1). Program bir "
                                     "dahaki açılışta yeniden oturum açabilir; dosyayı elle siliniz: %2")
                          .arg(error, tokenfile::path()),
            QMessageBox::Warning);
}

void LoginWindow::UserRegisterClick()
{
    try {
        SW.reset();
        auto *dialog = new Register();
        SW.reset(dialog);
        // The result is not read, since a sign-up brings no name or token to show.
        dialog->exec();
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        account::showPlain(QString::fromUtf8(e.what()), QMessageBox::Critical);
    }
}

// Returns quietly when there is no file, it cannot be read or it holds no token; in those cases
// the callback is never called.
void LoginWindow::readToken(std::function<void()> signedIn)
{
    try {
        const tokenfile::Contents file = tokenfile::read();
        if (!file.exists || !file.readable)
            return;
        const std::optional<QString> token = tokenfile::tokenOf(file.lines);
        if (!token || token->isEmpty())
            return;
        const quint64 serial = ++m_accountSerial;
        m_silentPending = true;
        // This copy is what the reply is judged against later, as the file may hold another token
        // by then.
        const QString sent = *token;
        productservice::Client::forStartup(c).userInfoAsync(
            sent, this, [this, serial, sent, signedIn = std::move(signedIn)](const productservice::Result &r) {
                // Cleared before the checks, so a stale reply ends the pending state too.
                m_silentPending = false;
                // The learner signed in or out by hand meanwhile: that is the account now.
                if (serial != m_accountSerial || loginOk)
                    return;
                // The reply arrives after the outer try block has been left, so it needs a handler
                // of its own.
                try {
                    // A failed request says nothing about the token itself, so the file is left
                    // alone and the next start can try it again.
                    if (r.kind == productservice::Result::Failed)
                        return;
                    if (r.kind == productservice::Result::Refused) {
                        // Only the token that was refused: a newer one in the file stays.
                        const tokenfile::Contents now = tokenfile::read();
                        // A file without a token gives an empty optional, which never equals the
                        // sent one, so nothing is blanked then.
                        if (now.exists && now.readable && tokenfile::tokenOf(now.lines) == sent) {
                            QString error;
                            tokenfile::blank(error);
                        }
                        return;
                    }
                    // All or nothing: the reply has been checked for its name before anything is set.
                    auto dialog = std::make_unique<Login>(parent);
                    // This Login is never shown; it only holds the name and token. It is filled
                    // before it moves into SW, so if its constructor throws, SW and loginOk stay
                    // as they were.
                    dialog->kullanici = r.fullName;
                    dialog->token = sent;
                    SW = std::move(dialog);
                    if (parent)
                        parent->setAccountToken(sent);
                    showSignedIn(r.fullName, Look::Silent);
                    // Called last, so that it finds loginOk, SW and the host's token already set.
                    if (signedIn)
                        signedIn();
                } catch (const std::exception &e) {
                    TALVO_REPORT(e);
                    // The session goes on signed out.
                }
            });
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        // The start-up goes on signed out.
    }
}

/*
 * Runs the sign-in form: the button's slot sends the e-mail and password off the window's thread,
 * and signedIn() acts on the result. Each request takes a new serial and m_sending holds the one
 * awaited, so an answer with another serial is dropped. On success the token goes to the host
 * window, then to the token file, and then the dialog accepts. A failed sign-in shows its reason
 * and leaves the form open.
 */
#include "login.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accountform.h"
#include "accounthost.h"
#include "accountmessages.h"
#include "offthread.h"
#include "productservice.h"
#include "tokenfile.h"

Login::Login(AccountHost *parent)
    : QDialog(nullptr)
    , parent(parent)
{
    accountform::setUpWindow(this, QStringLiteral("Giriş Yap"), 330, 200);
    setUI();
}

void Login::setUI()
{
    accountform::Panel panel(this, QFont(c.getEditorFont(), c.getEditorFontSize()));
    email = panel.label(QStringLiteral("E-mail: "), 30, 30);
    input_email = panel.edit(95, 30, false);
    sifre = panel.label(QStringLiteral("Şifre: "), 30, 60);
    input_sifre = panel.edit(95, 60, true);
    button = panel.button(QStringLiteral("Giriş Yap"), 90, 100);
    connect(button, &QPushButton::clicked, this, &Login::login);
    waiting = panel.label(QString(), 30, 145);
    waiting->setTextFormat(Qt::PlainText);
    waiting->hide();
    panel.layOut();
    center();
}

void Login::center()
{
    accountform::centre(this);
}

bool Login::storeToken(const QString &newToken, QString &error)
{
    return tokenfile::store(newToken, error);
}

void Login::login()
{
    accountform::guarded([this] {
        if (m_sending) {
            // "Vazgeç": the answer is not waited for; a session the service may open unused.
            m_sending = 0;
            // The form unlocks at once, though the request itself still runs; its answer is turned
            // away by the serial check below.
            showWaiting(false);
            return;
        }
        const QStringList entries = accountform::texts({input_email, input_sifre});
        if (accountform::anyEmpty(entries))
            return;
        // Client and entries are copied into the request, so it never reads the widgets from the
        // other thread.
        const productservice::Client client = productservice::Client::fromSettings(c);
        const unsigned serial = ++m_serial;
        m_sending = serial;
        showWaiting(true);
        productservice::Result unsent;
        unsent.error = QStringLiteral("Giriş isteği gönderilemedi.");
        offthread::run<productservice::Result>(
            this, [client, email = entries.at(0), password = entries.at(1)] { return client.signIn(email, password); },
            [this, serial](const productservice::Result &r) {
                // Sent, dropped and sent again, the form awaits serial 2, and a late answer to
                // serial 1 stops here.
                if (m_sending != serial)
                    return; // given up, or the dialog closed meanwhile
                m_sending = 0;
                showWaiting(false);
                // This runs after the outer guarded() has returned, so it needs its own.
                accountform::guarded([this, &r] { signedIn(r); });
            },
            unsent);
    });
}

// Only the fields are locked: the button must stay usable, as it now drops the request.
void Login::showWaiting(bool on)
{
    input_email->setEnabled(!on);
    input_sifre->setEnabled(!on);
    button->setText(on ? QStringLiteral("Vazgeç") : QStringLiteral("Giriş Yap"));
    waiting->setText(on ? QStringLiteral("Giriş yapılıyor; sunucunun yanıtı bekleniyor…") : QString());
    waiting->adjustSize();
    waiting->setVisible(on);
}

void Login::done(int result)
{
    // Closed while waiting: the answer lands nowhere.
    if (m_sending) {
        m_sending = 0;
        showWaiting(false);
    }
    QDialog::done(result);
}

void Login::signedIn(const productservice::Result &r)
{
    if (!r.succeeded()) {
        accountform::showFailure(r);
        return;
    }
    token = r.token;
    if (parent)
        parent->setAccountToken(token);
    kullanici = r.fullName;
    QString error;
    // A failed write still signs the learner in for this run; the next start will not.
    if (!storeToken(token, error))
        storeError = error.isEmpty() ? QStringLiteral("bilinmeyen hata") : error;
    // The name and token are set before this, since the caller reads them once exec() returns.
    accept();
    if (!storeError.isEmpty())
        account::showPlain(QStringLiteral("Oturum açıldı, ancak oturum bilgisi bu bilgisayara kaydedilemedi (%1). "
                                          "Programı bir dahaki açışınızda yeniden oturum açmanız gerekecek.")
                               .arg(storeError),
                           QMessageBox::Warning);
    if (parent)
        accountform::guarded([this] { parent->refreshExamImage(); });
}

/*
 * Runs the sign-up form: it checks the entries, sends them off the window's thread and shows the
 * outcome. SignUpSendings supplies a key for the entries before the request and is told the result
 * under that key afterwards. While m_sending is not 0 the form is locked, and closing the dialog
 * clears it so that a late answer is dropped. Success accepts the dialog; any other result shows a
 * reason and leaves the form filled in.
 */
#include "register.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accountform.h"
#include "accountmessages.h"
#include "offthread.h"
#include "productservice.h"
#include "signupsendings.h"

Register::Register()
    : QDialog(nullptr)
{
    accountform::setUpWindow(this, QStringLiteral("Kayıt Ol"), 330, 290);
    setUI();
}

void Register::setUI()
{
    accountform::Panel panel(this, QFont(c.getEditorFont(), c.getEditorFontSize()));
    ad = panel.label(QStringLiteral("Ad: "), 30, 30);
    input_ad = panel.edit(100, 30, false, QStringLiteral("Adı"));
    soyad = panel.label(QStringLiteral("Soyad: "), 30, 60);
    input_soyad = panel.edit(100, 60, false, QStringLiteral("Soyadı"));
    email = panel.label(QStringLiteral("E-mail: "), 30, 90);
    input_email = panel.edit(100, 90, false, QStringLiteral("E-mail"));
    sifre = panel.label(QStringLiteral("Şifre: "), 30, 120);
    input_sifre = panel.edit(100, 120, true, QStringLiteral("Şifre"));
    sifre_r = panel.label(QStringLiteral("Şifre: "), 30, 150);
    input_sifre_r = panel.edit(100, 150, true, QStringLiteral("Şifre Tekrar"));
    button = panel.button(QStringLiteral("Kayıt Ol"), 90, 200);
    connect(button, &QPushButton::clicked, this, &Register::registerUser);
    waiting = panel.label(QString(), 30, 245);
    waiting->setTextFormat(Qt::PlainText);
    waiting->hide();
    panel.layOut();
    center();
}

void Register::center()
{
    accountform::centre(this);
}

void Register::registerUser()
{
    accountform::guarded([this] {
        // The order here fixes the indexes used below: 0 name, 1 surname, 2 e-mail, 3 password, 4
        // the password again.
        const QStringList entries =
            accountform::texts({input_ad, input_soyad, input_email, input_sifre, input_sifre_r});
        if (accountform::anyEmpty(entries)) {
            account::showPlain(QStringLiteral("Metin kutuları boş geçilemez."), QMessageBox::Critical);
            return;
        }
        const QString &password = entries.at(3);
        if (password != entries.at(4)) {
            account::showPlain(QStringLiteral("Şifreler birbirinin aynısı değil."), QMessageBox::Critical);
            return;
        }
        // The service gets one name: "Ad" and "Soyad" are sent as "Ad Soyad".
        const QString fullName = entries.at(0) + QLatin1Char(' ') + entries.at(1);
        const QString &address = entries.at(2);
        SignUpSendings &sendings = SignUpSendings::ofThisRun();
        // The key is asked for with the same three values that settle() gets later, so they must
        // be passed on unchanged.
        const QByteArray key = sendings.keyFor(fullName, address, password);
        const productservice::Client client = productservice::Client::fromSettings(c);
        const unsigned serial = ++m_serial;
        m_sending = serial;
        showWaiting(true);
        productservice::Result unsent;
        unsent.error = QStringLiteral("Kayıt isteği gönderilemedi.");
        // Closed before the answer, the sending's outcome stays open: the same form sent again
        // is the same sign-up to the service.
        offthread::run<productservice::Result>(
            this, [client, fullName, address, password, key] { return client.signUp(fullName, address, password, key); },
            [this, serial, fullName, address, password, key](const productservice::Result &r) {
                // An answer given up by closing returns before settle(), so no outcome is recorded
                // for it.
                if (m_sending != serial)
                    return;
                m_sending = 0;
                showWaiting(false);
                accountform::guarded([&] {
                    SignUpSendings &sendings = SignUpSendings::ofThisRun();
                    // The result is recorded before failureText() is asked, as both work on the
                    // same sendings.
                    sendings.settle(fullName, address, password, key, r);
                    if (!r.succeeded()) {
                        account::showPlain(sendings.failureText(address, r), QMessageBox::Critical);
                        return;
                    }
                    account::showPlain(QStringLiteral("Tebrikler! ") + r.message, QMessageBox::Information);
                    // Comes after the message box, so the form stays open until the learner has
                    // dismissed it.
                    accept();
                });
            },
            unsent);
    });
}

// Locks the button as well, unlike the sign-in form: a second press cannot start another request,
// and closing the dialog is the way to stop waiting.
void Register::showWaiting(bool on)
{
    for (QLineEdit *field : {input_ad, input_soyad, input_email, input_sifre, input_sifre_r})
        field->setEnabled(!on);
    button->setEnabled(!on);
    waiting->setText(on ? QStringLiteral("Kaydınız yapılıyor; sunucunun yanıtı bekleniyor…") : QString());
    waiting->adjustSize();
    waiting->setVisible(on);
}

void Register::done(int result)
{
    // The form is unlocked again as well, so the dialog is not left in its waiting state.
    if (m_sending) {
        m_sending = 0;
        showWaiting(false);
    }
    QDialog::done(result);
}

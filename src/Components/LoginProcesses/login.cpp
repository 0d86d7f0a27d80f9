#include "login.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accountform.h"
#include "accounthost.h"
#include "accountmessages.h"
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
        const QStringList entries = accountform::texts({input_email, input_sifre});
        if (accountform::anyEmpty(entries))
            return;
        const productservice::Result r =
            productservice::Client::fromSettings(c).signIn(entries.at(0), entries.at(1));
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
        accept();
        if (!storeError.isEmpty())
            account::showPlain(QStringLiteral("Oturum açıldı, ancak oturum bilgisi bu bilgisayara kaydedilemedi (%1). "
                                              "Programı bir dahaki açışınızda yeniden oturum açmanız gerekecek.")
                                   .arg(storeError),
                               QMessageBox::Warning);
        if (parent)
            accountform::guarded([this] { parent->refreshExamImage(); });
    });
}

#include "register.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accountform.h"
#include "accountmessages.h"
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
        const QString fullName = entries.at(0) + QLatin1Char(' ') + entries.at(1);
        const QString &address = entries.at(2);
        SignUpSendings &sendings = SignUpSendings::ofThisRun();
        const QByteArray key = sendings.keyFor(fullName, address, password);
        const productservice::Result r = productservice::Client::fromSettings(c).signUp(fullName, address, password, key);
        sendings.settle(fullName, address, password, key, r);
        if (!r.succeeded()) {
            account::showPlain(sendings.failureText(address, r), QMessageBox::Critical);
            return;
        }
        account::showPlain(QStringLiteral("Tebrikler! ") + r.message, QMessageBox::Information);
        accept();
    });
}

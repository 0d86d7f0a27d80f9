/*
 * Builds fixed-size forms and handles their presses. A Panel creates labels, fields and buttons at
 * given coordinates on one white widget, and layOut then fits that widget into the dialog. For a
 * press, guarded runs the handler, which can gather its input with texts, check it with anyEmpty
 * and pass an unsuccessful reply to showFailure. Exceptions and failed replies both end in
 * account::showPlain, so their text is shown literally.
 */
#include "accountform.h"

#include <QDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "accountmessages.h"
#include "failure.h"
#include "geometry.h"

namespace accountform {

namespace {
// Set on the button itself, this overrides the white background that the panel's sheet passes down
// to its children.
const QString kButtonSheet = QStringLiteral(
    "QPushButton { color: white;padding: 5px;margin: 4px 2px;border-radius: 4px; background-color: rgb(0, 170, 255);}"
    " QPushButton::hover{background-color:rgb(4, 124, 184)}");
}

void setUpWindow(QDialog *dialog, const QString &title, int width, int height)
{
    dialog->setWindowTitle(title);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/icon/images/headerLogo1.png")));
    dialog->setStyleSheet(QStringLiteral("background-color: #CAD7E0;"));
    dialog->setMinimumSize(width, height);
    dialog->setMaximumSize(width, height);
}

void centre(QWidget *window)
{
    // The window's size must be set before this call. A 400 × 300 window on a 1920 × 1080 screen
    // at the origin goes to 760, 390.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->move(geometry::centredTopLeft(screen->geometry(), window->geometry().size()));
}

// The dialog owns the panel widget, and the panel widget owns what is placed on it, so this object
// deletes nothing and must not be used after the dialog is gone.
Panel::Panel(QDialog *dialog, const QFont &font)
    : m_dialog(dialog)
    , m_panel(new QWidget(dialog))
    , m_font(font)
{
    m_panel->setFont(font);
    m_panel->setStyleSheet(QStringLiteral(" background-color: rgb(255, 255, 255);"));
    m_panel->setObjectName(QStringLiteral("settingsTab"));
}

QLabel *Panel::label(const QString &text, int x, int y)
{
    auto *l = new QLabel(text, m_panel);
    l->move(x, y);
    l->setFont(m_font);
    return l;
}

QLineEdit *Panel::edit(int x, int y, bool password, const QString &placeholder)
{
    auto *e = new QLineEdit(m_panel);
    if (!placeholder.isEmpty())
        e->setPlaceholderText(placeholder);
    e->setGeometry(x, y, 170, 25);
    e->setFont(m_font);
    if (password)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

QPushButton *Panel::button(const QString &text, int x, int y)
{
    auto *b = new QPushButton(text, m_panel);
    b->setGeometry(x, y, 100, 40);
    b->setFont(m_font);
    b->setStyleSheet(kButtonSheet);
    return b;
}

void Panel::layOut()
{
    // Call this once: Qt refuses a second layout on a dialog that already has one.
    auto *layout = new QVBoxLayout(m_dialog);
    layout->addWidget(m_panel);
}

QStringList texts(std::initializer_list<const QLineEdit *> fields)
{
    QStringList out;
    for (const QLineEdit *field : fields)
        out << field->text();
    return out;
}

bool anyEmpty(const QStringList &texts)
{
    // An empty list gives false.
    for (const QString &text : texts)
        if (text.isEmpty())
            return true;
    return false;
}

void showFailure(const productservice::Result &reply)
{
    account::showPlain(reply.kind == productservice::Result::Refused ? reply.description : reply.error,
                       QMessageBox::Critical);
}

void guarded(const std::function<void()> &press)
{
    try {
        press();
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        // showPlain handles a std::exception from the box itself, so such a failure does not
        // escape this handler.
        account::showPlain(QString::fromUtf8(e.what()), QMessageBox::Critical);
    }
}

} // namespace accountform

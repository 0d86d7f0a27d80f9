#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

#include "productservice.h"

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// What the sign-in and the sign-up dialogs share: the window, the white form panel with its
// placed widgets, the reading of the fields and the showing of a press's failure. GUI thread only.
namespace accountform {

// Title, icon, the grey sheet and a fixed size.
void setUpWindow(QDialog *dialog, const QString &title, int width, int height);
// Moves the window to the centre of the primary screen (floor division); nothing without one.
void centre(QWidget *window);

// The white panel of a dialog's form; its widgets are placed, with no layout of their own, and
// each carries the form's font.
class Panel
{
public:
    Panel(QDialog *dialog, const QFont &font);
    QLabel *label(const QString &text, int x, int y);
    QLineEdit *edit(int x, int y, bool password, const QString &placeholder = QString());
    // The form's blue button, 100 × 40.
    QPushButton *button(const QString &text, int x, int y);
    // A vertical box with the panel alone, set on the dialog.
    void layOut();

private:
    QDialog *m_dialog;
    QWidget *m_panel;
    QFont m_font;
};

// The fields' texts as they stand (nothing trimmed), in the given order.
QStringList texts(std::initializer_list<const QLineEdit *> fields);
// True when a text has no character at all (blanks count as filled).
bool anyEmpty(const QStringList &texts);
// A reply that is no success in a critical box: the service's description when it refused, the
// failure's own text otherwise.
void showFailure(const productservice::Result &reply);
// Runs a press of a form's button; whatever it throws is shown in a critical box.
void guarded(const std::function<void()> &press);

} // namespace accountform

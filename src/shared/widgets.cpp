/*
 * Builds the widgets on their Qt base constructors and then sets the object names. In the label
 * and button classes the shorter constructors delegate to the fullest one, which alone sets the
 * name; the message box and text edit constructors each call a base constructor directly and so
 * name themselves.
 */
#include "widgets.h"

#include <QScrollBar>
#include <QTabBar>

namespace {

// The scroll bars already exist once the base constructor has run; a bar put in later with
// setVerticalScrollBar would come without this name.
void nameListParts(QListWidget *w)
{
    w->setObjectName(QStringLiteral("widgetListWidget"));
    w->verticalScrollBar()->setObjectName(QStringLiteral("widgetVerticalScrollBar"));
    w->horizontalScrollBar()->setObjectName(QStringLiteral("widgetHorizontalScrollBar"));
}

void nameTextEditParts(QTextEdit *w)
{
    w->setObjectName(QStringLiteral("widgetTextEdit"));
    w->verticalScrollBar()->setObjectName(QStringLiteral("widgetTextEditScrollBarV"));
    w->horizontalScrollBar()->setObjectName(QStringLiteral("widgetTextEditScrollBarH"));
}

} // namespace

MessageBox::MessageBox(QWidget *parent)
    : QMessageBox(parent)
{
    setObjectName(QStringLiteral("widgetMessageBox"));
}

// Does not pass through the constructor above, so a changed name must be changed in both.
MessageBox::MessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
                       QWidget *parent, Qt::WindowFlags f)
    : QMessageBox(icon, title, text, buttons, parent, f)
{
    setObjectName(QStringLiteral("widgetMessageBox"));
}

Label::Label(QWidget *parent, Qt::WindowFlags f)
    : Label(QString(), parent, f)
{
}

Label::Label(const QString &text, QWidget *parent, Qt::WindowFlags f)
    : QLabel(text, parent, f)
{
    setObjectName(QStringLiteral("widgetLabel"));
}

WhiteLabel::WhiteLabel(QWidget *parent, Qt::WindowFlags f)
    : WhiteLabel(QString(), parent, f)
{
}

// A widget has one object name, so a style rule for "widgetLabel" does not reach this label.
WhiteLabel::WhiteLabel(const QString &text, QWidget *parent, Qt::WindowFlags f)
    : QLabel(text, parent, f)
{
    setObjectName(QStringLiteral("widgetWhiteLabel"));
}

// Runs through both constructors below: an empty text is added first, then an empty icon.
PushButton::PushButton(QWidget *parent)
    : PushButton(QString(), parent)
{
}

PushButton::PushButton(const QString &text, QWidget *parent)
    : PushButton(QIcon(), text, parent)
{
}

PushButton::PushButton(const QIcon &icon, const QString &text, QWidget *parent)
    : QPushButton(icon, text, parent)
{
    setObjectName(QStringLiteral("widgetPushButton"));
}

RadioButton::RadioButton(QWidget *parent)
    : RadioButton(QString(), parent)
{
}

RadioButton::RadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
    setObjectName(QStringLiteral("widgetRadioButton"));
}

ListWidget::ListWidget(QWidget *parent)
    : QListWidget(parent)
{
    nameListParts(this);
}

StyledTabWidget::StyledTabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("widgetTabWidget"));
    // Names the bar in place now; a derived class that calls setTabBar must name its own.
    tabBar()->setObjectName(QStringLiteral("widgetTabBar"));
}

TextEdit::TextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    nameTextEditParts(this);
}

// QTextEdit reads this text as HTML, so plain text holding "<" or "&" must be escaped first.
TextEdit::TextEdit(const QString &text, QWidget *parent)
    : QTextEdit(text, parent)
{
    nameTextEditParts(this);
}

#pragma once

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

// Qt widgets with fixed object names, by which "qssfiles/style.qss" styles them. Each class
// offers its base's constructors, passes the arguments on unchanged, and only sets the names;
// a caller may replace the widget's own name afterwards (the parts keep theirs).

class MessageBox : public QMessageBox
{
public:
    explicit MessageBox(QWidget *parent = nullptr);
    MessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons = NoButton,
               QWidget *parent = nullptr, Qt::WindowFlags f = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
};

class Label : public QLabel
{
public:
    explicit Label(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    explicit Label(const QString &text, QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
};

class WhiteLabel : public QLabel
{
public:
    explicit WhiteLabel(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    explicit WhiteLabel(const QString &text, QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
};

class PushButton : public QPushButton
{
public:
    explicit PushButton(QWidget *parent = nullptr);
    explicit PushButton(const QString &text, QWidget *parent = nullptr);
    PushButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);
};

class RadioButton : public QRadioButton
{
public:
    explicit RadioButton(QWidget *parent = nullptr);
    explicit RadioButton(const QString &text, QWidget *parent = nullptr);
};

// Also names its scroll bars "widgetVerticalScrollBar" and "widgetHorizontalScrollBar".
class ListWidget : public QListWidget
{
public:
    explicit ListWidget(QWidget *parent = nullptr);
};

// Also names its tab bar "widgetTabBar".
class StyledTabWidget : public QTabWidget
{
public:
    explicit StyledTabWidget(QWidget *parent = nullptr);
};

// Also names its scroll bars "widgetTextEditScrollBarV" and "widgetTextEditScrollBarH".
class TextEdit : public QTextEdit
{
public:
    explicit TextEdit(QWidget *parent = nullptr);
    explicit TextEdit(const QString &text, QWidget *parent = nullptr);
};

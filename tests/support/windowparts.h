#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QObject>
#include <QWidget>
#include <QString>

#include <cstdlib>
#include <cstdio>

// What a test acts on in a window it holds: a part of the window's object tree (a button, a
// label, an action, the tool bar, the exam corner), found by its type and, where several share
// it, its object name. The window's probe (mainwindowprobe.h) only reads; a test that clicks,
// types or triggers takes the part from here and acts on it as the program does: by events, by
// its signals and by its public operations. A part that is not there ends the test at once.
template <typename T>
T *windowPart(QObject &window, const QString &name = QString())
{
    T *part = window.findChild<T *>(name);
    if (!part) {
        std::fprintf(stderr, "the window has no %s%s%s\n", T::staticMetaObject.className(),
                     name.isEmpty() ? "" : " named ", qPrintable(name));
        std::abort();
    }
    return part;
}

// The popup the learner sees now (the exam list's, a menu), as the application knows it; none
// when none is open.
inline QWidget *openPopup()
{
    return QApplication::activePopupWidget();
}

// The window of type T that the learner sees now (a parentless popup or dialog); none when none
// is shown.
template <typename T>
T *shownWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *shown = qobject_cast<T *>(window); shown && shown->isVisible())
            return shown;
    return nullptr;
}

// The button of `window` that reads `text`, as the learner finds it; none when there is none.
inline QAbstractButton *buttonReading(QWidget &window, const QString &text)
{
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

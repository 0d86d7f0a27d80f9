#pragma once

#include <QAccessible>
#include <QPointer>
#include <QVector>

// The editor's accessibility while no assistive technology listens. The editor library's own
// interface, once made, converts the caret's byte position to a character count from the start
// of the document at every change of the view (a walk over the whole text above the caret, several
// times a key); Qt makes it at the first accessibility event even when nothing listens. Until
// accessibility is switched on, editors get a plain editable-text interface; when it is, those
// plain ones are dropped, and the library's full ones are made from then on.
class EditorAccessibility : public QAccessible::ActivationObserver
{
public:
    // Once per process; later calls do nothing.
    static void install();
    // Whether assistive technology may be listening.
    static bool isOn();

    void accessibilityActiveChanged(bool active) override;

private:
    static bool &switchedOn();
    static QVector<QPointer<QObject>> &plainOnes();
    static QAccessibleInterface *factory(const QString &, QObject *object);
};

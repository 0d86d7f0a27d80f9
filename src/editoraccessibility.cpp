/*
 * Gives each CodeEditor a plain QAccessibleWidget while accessibility is off, and declines
 * afterwards so that another factory answers. The activation observer and the factory share two
 * function-local statics, the switch and the list of editors given plain interfaces. Switching on
 * drops the listed interfaces, so the next query builds new ones.
 */
#include "editoraccessibility.h"

#include <QAccessibleWidget>

#include <algorithm>
#include <utility>

#include "codeeditor.h"

void EditorAccessibility::install()
{
    static EditorAccessibility *instance = nullptr;
    if (instance)
        return;
    instance = new EditorAccessibility; // for the process
    QAccessible::installActivationObserver(instance);
    QAccessible::installFactory(&EditorAccessibility::factory);
}

bool EditorAccessibility::isOn()
{
    return switchedOn() || QAccessible::isActive();
}

void EditorAccessibility::accessibilityActiveChanged(bool active)
{
    // Set before the loop below: a query there may reach factory, which must already decline.
    switchedOn() = active;
    if (!active)
        return;
    const QVector<QPointer<QObject>> plain = std::move(plainOnes());
    plainOnes().clear();
    for (const QPointer<QObject> &object : plain) {
        if (object) {
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        }
    }
}

bool &EditorAccessibility::switchedOn()
{
    static bool on = false;
    return on;
}

QVector<QPointer<QObject>> &EditorAccessibility::plainOnes()
{
    static QVector<QPointer<QObject>> objects;
    return objects;
}

QAccessibleInterface *EditorAccessibility::factory(const QString &, QObject *object)
{
    auto *editor = qobject_cast<CodeEditor *>(object);
    if (!editor || switchedOn() || QAccessible::isActive())
        return nullptr;
    // Entries of destroyed editors have become null and are removed here.
    plainOnes().erase(std::remove(plainOnes().begin(), plainOnes().end(), QPointer<QObject>()), plainOnes().end());
    plainOnes().append(editor);
    return new QAccessibleWidget(editor, QAccessible::EditableText);
}

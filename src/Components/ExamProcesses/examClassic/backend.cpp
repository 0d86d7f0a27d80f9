/*
 * Stores each written value before announcing it, so directly connected slots read the new one.
 */
#include "backend.h"

#include <QtGlobal>

Backend::Backend(QObject *parent)
    : QObject(parent)
{
}

void Backend::setValue(const QString &v)
{
    _value = v;
    emit valueChanged(v);
}

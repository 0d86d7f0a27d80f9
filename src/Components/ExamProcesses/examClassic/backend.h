#pragma once

#include <QObject>
#include <QString>

// The page bridge: the question page writes `value` when an image is clicked; every write is
// passed on at once as valueChanged, also a repeat of the stored text.
class Backend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString value READ value WRITE setValue)
public:
    explicit Backend(QObject *parent = nullptr);
    QString value() const { return _value; }
    void setValue(const QString &v);

signals:
    void valueChanged(const QString &value);

private:
    QString _value;
};

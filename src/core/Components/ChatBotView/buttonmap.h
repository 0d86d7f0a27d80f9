#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace chat {

// Option text → its number (from 1, in script order); a repeated text keeps its first place
// and its last number.
class ButtonMap
{
public:
    void set(const QString &text, int number);
    QStringList keys() const { return m_keys; } // first-entered order
    int value(const QString &text, int fallback = 0) const { return m_numbers.value(text, fallback); }
    bool contains(const QString &text) const { return m_numbers.contains(text); }
    int size() const { return m_keys.size(); }

private:
    QStringList m_keys;
    QHash<QString, int> m_numbers;
};

} // namespace chat

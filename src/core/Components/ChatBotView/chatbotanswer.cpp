/*
 * Walks a dialog one step at a time and looks up the fixed texts. The constructor finds the first
 * step; robotBalloonMessage and robotButtonOptions read it, and buttonAnswer moves current along
 * the links. A null current means the dialog has ended, and it stays ended. The fixed texts come
 * from usermessages, with built-in ones behind them.
 */
#include "chatbotanswer.h"

#include "chatdatabase.h"
#include "chatreport.h"
#include "pystr.h"

namespace chat {

QHash<QString, QString> usermessages;

void LoadUserMessages()
{
    const auto db = openChatDatabase();
    for (const SqliteDb::Row &row : db->query(chatsql::staticMessages))
        usermessages.insert(row.value(0).toString(), row.value(1).toString());
}

QString builtinStaticMessage(const QString &name)
{
    if (name == QLatin1String("startMessage"))
        return QStringLiteral("Merhaba! Ben Talvo'nun yardımcı robotuyum. Python hakkında merak ettiğin bir şeyi "
                              "yazabilirsin.");
    if (name == QLatin1String("dialogEndMessage"))
        return QStringLiteral("Umarım yardımcı olabilmişimdir. Başka bir sorun varsa yazabilirsin.");
    return QString();
}

QString staticMessage(const QString &name)
{
    const auto it = usermessages.constFind(name);
    // A stored text wins even when it is empty; ChatError is thrown only for a name found in
    // neither place.
    if (it != usermessages.constEnd())
        return it.value();
    const QString builtin = builtinStaticMessage(name);
    if (builtin.isEmpty())
        throw ChatError(QStringLiteral("no static message %1").arg(name));
    return builtin;
}

void ButtonMap::set(const QString &text, int number)
{
    // Options "a", "b", "a" give the keys a, b with a → 3 and b → 2, so a number is still a
    // position in the option list.
    if (!m_numbers.contains(text))
        m_keys.append(text);
    m_numbers.insert(text, number);
}

ChatbotAnswer::ChatbotAnswer(const QString &word)
    : current(LoadMessage(word))
{
}

std::optional<QString> ChatbotAnswer::robotBalloonMessage() const
{
    if (!current)
        return std::nullopt;
    return current->otherMessage;
}

std::optional<ButtonMap> ChatbotAnswer::robotButtonOptions() const
{
    if (!current)
        return std::nullopt;
    // A single empty option stands for a step without buttons.
    if (current->userOptions.size() == 1 && current->userOptions.first().isEmpty())
        return std::nullopt;
    ButtonMap map;
    int number = 1;
    for (const QString &o : current->userOptions)
        map.set(o, number++);
    return map;
}

std::optional<QString> ChatbotAnswer::buttonAnswer(int index)
{
    if (!current)
        return std::nullopt;
    // With three links, 3 follows at(2), while 0 or 4 ends the dialog, as a null link does.
    if (!current->messageLinks || index < 1 || index > current->messageLinks->size())
        current = nullptr;
    else
        current = current->messageLinks->at(index - 1);
    if (!current)
        return staticMessage(QStringLiteral("dialogEndMessage"));
    return current->otherMessage;
}

std::optional<QString> ChatbotAnswer::buttonAnswer(const QString &index)
{
    // Tested before parsing, so an ended dialog returns nothing even for text that is no number.
    if (!current)
        return std::nullopt;
    bool ok = false;
    const int n = pystr::toInt(index, &ok);
    if (!ok)
        throw ChatError(QStringLiteral("invalid literal for int() with base 10: %1").arg(pystr::repr(index)));
    return buttonAnswer(n);
}

} // namespace chat

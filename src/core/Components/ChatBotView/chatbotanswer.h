#pragma once

#include "Messages.h"
#include "buttonmap.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The dialog navigator and the assistant's fixed texts. GUI thread only.
namespace chat {

// Name → text of the fixed messages ("startMessage", "dialogEndMessage", and "outsideMessage",
// the way back to Python for a message about something else that no row answers).
extern QHash<QString, QString> usermessages;
// Fills usermessages from the chat database. Throws (SqliteError) when the table cannot be read;
// loadChatData() catches that and falls back on the built-in texts.
void LoadUserMessages();
// The fixed text of that name; the built-in text of the two names in use when the database
// has none, so a dialog can always end.
QString staticMessage(const QString &name);
QString builtinStaticMessage(const QString &name);

class ChatbotAnswer
{
public:
    // Finds the dialog for the typed text; ended at once when there is none.
    explicit ChatbotAnswer(const QString &word);

    // Text of the current step; nothing when there is no dialog or it has ended.
    std::optional<QString> robotBalloonMessage() const;
    // Buttons of the current step; nothing when it offers none.
    std::optional<ButtonMap> robotButtonOptions() const;
    // Follows the option numbered index (from 1) and returns the next step's text, or the
    // "dialogEndMessage" text when the option leads nowhere; nothing when already ended.
    std::optional<QString> buttonAnswer(int index);
    // The same with the number as text ("2"); throws ChatError when it is no whole number.
    std::optional<QString> buttonAnswer(const QString &index);

    Message::Link current;
};

} // namespace chat

// The chat answer engine over the shipped chat data: a learner's typed message as the chat panel
// handles it (emoticons, the dialog with its buttons, else the pattern answers).
#include "fuzztarget.h"

#include <QRandomGenerator>

#include "chatbot_engine.h"
#include "chatbotanswer.h"
#include "chatdata.h"
#include "replace_emoji.h"

TALVO_FUZZ_TARGET(chat)
{
    static const bool loaded = [] {
        fuzz::home();
        return chat::loadChatData().ok;
    }();
    FUZZ_CHECK(loaded);
    const QString typed = fuzz::text(fuzz::bytes(data, size));
    if (typed.isEmpty())
        return;
    const QString message = chat::replaceToEmoji(typed);
    chat::getEmojiText(typed);
    chat::areAllEmojis(typed);

    chat::ChatbotAnswer nav(message);
    const std::optional<QString> step = nav.robotBalloonMessage();
    if (!step) {
        QRandomGenerator random(1);
        const QString answer = chat::ChatbotEngine(message).robotBalloonMessage(&random);
        FUZZ_CHECK(!answer.isNull());
        return;
    }
    // Follow the offered buttons a few steps deep, always the first and the last.
    for (int depth = 0; depth < 4; ++depth) {
        const std::optional<chat::ButtonMap> buttons = nav.robotButtonOptions();
        if (!buttons || buttons->size() == 0)
            break;
        const QStringList keys = buttons->keys();
        const int index = buttons->value(depth % 2 == 0 ? keys.first() : keys.last());
        if (!nav.buttonAnswer(index))
            break;
    }
}

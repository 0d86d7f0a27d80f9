// The snippet menu files: menus.json and a category tree, read strictly.
#include "fuzztarget.h"

#include "menufiles.h"

TALVO_FUZZ_TARGET(menufiles)
{
    const QByteArray input = fuzz::bytes(data, size);
    QString error;
    // A refusal must explain itself: no document means a non-empty error text.
    const std::optional<menufiles::Json> document = menufiles::parseStrict(input, &error);
    if (!document) {
        FUZZ_CHECK(!error.isEmpty());
        return;
    }
    // The key loop at the end calls it.key(), which is valid only on an object's iterators.
    FUZZ_CHECK(document->is_object());
    const std::optional<QVector<menufiles::Category>> categories = menufiles::categories(*document, &error);
    if (categories)
        for (const menufiles::Category &c : *categories)
            FUZZ_CHECK(!c.caption.isNull() || c.caption.isEmpty());
    // Topics are gathered only from a tree that checkTree accepts.
    if (menufiles::checkTree(*document, &error)) {
        helpref::Descriptions topics;
        menufiles::addTopics(*document, topics);
    }
    // Runs even when the tree was refused, so splitTopicName also meets arbitrary top-level keys.
    for (auto it = document->begin(); it != document->end(); ++it) {
        const menufiles::TopicName name = menufiles::splitTopicName(QString::fromStdString(it.key()));
        FUZZ_CHECK(!name.reference.contains(QLatin1Char(' ')));
    }
}

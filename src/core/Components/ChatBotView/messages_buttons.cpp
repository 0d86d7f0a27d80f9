/*
 * Keeps a flat index of the button options in all dialog scripts, matches a user's sentence
 * against it, and cuts a script down to the reply behind the chosen button. The index,
 * dialogButtons, must be filled, as LoadDialogButtons does, before getButtonId can find anything.
 * A button travels as the text "dialog id,level,position", which getButtonId produces and
 * getDialogWithButtonId takes apart again to fetch the script.
 */
#include "Messages.h"

#include "chatdatabase.h"
#include "chatreport.h"
#include "failure.h"
#include "pystr.h"

#include <QHash>

namespace chat {

QVector<DialogButtonEntry> dialogButtons;

void indexDialogScript(const QVariant &dialogId, const QString &script, QVector<DialogButtonEntry> &into)
{
    QStringList lines = script.split(QLatin1Char('\n'));
    // Even an empty script splits into one piece, so there is something to remove here in every
    // case.
    lines.removeLast(); // the piece after the last newline
    for (int n = 0; n < lines.size(); ++n) {
        const QString &line = lines.at(n);
        const QStringList pieces = line.split(QLatin1Char(';'));
        if (pieces.size() < 2) {
            // One bad line must not cost the later dialogs their buttons.
            report(QStringLiteral("Error: dialog %1, line %2 has no ';'").arg(dialogId.toString()).arg(n + 1));
            continue;
        }
        const QString optionPart = pystr::strip(pieces.at(1));
        if (optionPart.isEmpty())
            continue;
        DialogButtonEntry entry;
        entry.dialogId = dialogId;
        // The level is the number of dots at the very start of the line: "..Pick one;A | B" gives
        // level 2 with the options "a" and "b". Lines without options add no entry.
        entry.level = getNumLeading(line, QLatin1Char('.'));
        entry.options = optionPart.split(QStringLiteral(" | "));
        // getButtonId compares case-sensitively, so the options are stored in lower case.
        for (QString &o : entry.options)
            o = convertToLowercase(o);
        into.append(entry);
    }
}

// Appends to dialogButtons without clearing it, so a second run would double the entries and with
// them the word counts in getButtonId. A failure is reported and not passed on to the caller.
void LoadDialogButtons()
{
    try {
        const auto db = openChatDatabase();
        const QVector<SqliteDb::Row> rows = db->query(chatsql::dialogs);
        for (const SqliteDb::Row &row : rows) {
            if (row.value(1).isNull()) {
                report(QStringLiteral("Error: dialog %1 has no script").arg(row.value(0).toString()));
                continue;
            }
            indexDialogScript(row.value(0), row.value(1).toString(), dialogButtons);
        }
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        report(QStringLiteral("Error: %1").arg(QString::fromUtf8(e.what())));
    }
}

QStringList concatenateArray(const QVector<QStringList> &sameLevelButtons)
{
    QStringList out;
    for (const QStringList &l : sameLevelButtons)
        out += l;
    return out;
}

namespace {
// The position runs on across all entries of one dialog and level, in index order. If dialog 7 has
// two level-1 lines with the options a, b and c, d, then c gets "7,1,2". An option text that
// occurs twice on a level gets its first position. The cache spares gathering the same level again
// and lives for one getButtonId call, so it cannot outlast a change of the index.
QString buttonIdOf(const DialogButtonEntry &entry, const QString &option,
                   QHash<QString, QStringList> &sameLevelCache)
{
    const QString key = entry.dialogId.toString() + QLatin1Char(',') + QString::number(entry.level);
    auto it = sameLevelCache.find(key);
    if (it == sameLevelCache.end()) {
        QVector<QStringList> lists;
        for (const DialogButtonEntry &e : qAsConst(dialogButtons)) {
            if (e.dialogId == entry.dialogId && e.level == entry.level)
                lists.append(e.options);
        }
        it = sameLevelCache.insert(key, concatenateArray(lists));
    }
    return key + QLatin1Char(',') + QString::number(it->indexOf(option));
}
} // namespace

std::optional<ButtonMatch> getButtonId(const QString &sentence, const QStringList &words)
{
    try {
        QHash<QString, QStringList> sameLevel;
        QHash<QString, QStringList> optionWords;
        QStringList order; // button ids in the order they were first counted
        QHash<QString, int> counts;
        for (const DialogButtonEntry &entry : qAsConst(dialogButtons)) {
            for (const QString &option : entry.options) {
                // A whole sentence found inside an option ends the search at once with score 2,
                // which is enough for LoadDialog to skip its keyword search. An empty sentence
                // would match the first option, so the caller has to rule it out.
                if (option.contains(sentence))
                    return ButtonMatch{buttonIdOf(entry, option, sameLevel), 2};
                auto ow = optionWords.find(option);
                if (ow == optionWords.end())
                    ow = optionWords.insert(option, wordPreprocessing(option));
                for (const QString &w : words) {
                    for (const QString &b : qAsConst(*ow)) {
                        if (w != b)
                            continue;
                        const QString id = buttonIdOf(entry, option, sameLevel);
                        if (!counts.contains(id))
                            order.append(id);
                        // Counts each equal pair of stems, so a word that stands twice in the
                        // sentence and once in the option adds two.
                        ++counts[id];
                    }
                }
            }
        }
        if (order.isEmpty())
            return std::nullopt;
        QString best = order.first();
        for (const QString &id : qAsConst(order)) {
            // The strict comparison lets the button counted first win a tie, which makes the
            // result independent of hash order.
            if (counts.value(id) > counts.value(best))
                best = id;
        }
        return ButtonMatch{best, counts.value(best)};
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        report(QStringLiteral("Error: %1").arg(QString::fromUtf8(e.what())));
        return std::nullopt;
    }
}

// Removing the dots lifts the wanted answers to one leading dot and whatever lies below them to
// two or more. With level 1 and position 1, the lines ".Hi;A | B", "..One;", "..Two;C" and
// "...More;" become "Hi;A | B", ".One;", ".Two;C" and "..More;". The first is dropped, "One" is
// answer 0, "Two" is answer 1 and replaces it, and "..More;" is added below, giving a script that
// starts at depth 1 again.
std::optional<QString> cutDialogForButton(const QString &script, int level, int position)
{
    QString answer;
    bool haveAnswer = false;
    int counter = -1;
    for (QString line : script.split(QLatin1Char('\n'))) {
        // Take away `level` dots (all of them when the line holds fewer).
        int removed = 0;
        for (int i = 0; i < line.size() && (level < 0 || removed < level);) {
            if (line.at(i) == QLatin1Char('.')) {
                line.remove(i, 1);
                ++removed;
            } else {
                ++i;
            }
        }
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('.')))
            continue;
        const bool answerLine = line.startsWith(QLatin1Char('.')) && !line.startsWith(QStringLiteral(".."));
        if (counter < position) {
            if (answerLine) {
                ++counter;
                answer = line;
                haveAnswer = true;
            }
        } else if (line.startsWith(QStringLiteral(".."))) {
            answer += QLatin1Char('\n') + line;
        }
    }
    if (!haveAnswer)
        return std::nullopt;
    return answer;
}

// Throws ChatError for an id that does not have three parts, for a level or position that is no
// number, and for a dialog that is absent or has a null script. LoadDialog catches these. An empty
// optional means that the script was read but held no answer line.
std::optional<QString> getDialogWithButtonId(SqliteDb &conn_cur, const QString &buttonId)
{
    const QStringList parts = buttonId.split(QLatin1Char(','));
    if (parts.size() != 3)
        throw ChatError(QStringLiteral("malformed button id: %1").arg(buttonId));
    bool okLevel = false, okPos = false;
    const int level = pystr::toInt(parts.at(1), &okLevel);
    const int position = pystr::toInt(parts.at(2), &okPos);
    if (!okLevel || !okPos)
        throw ChatError(QStringLiteral("malformed button id: %1").arg(buttonId));
    const QVector<SqliteDb::Row> rows = conn_cur.query(chatsql::dialogById, {parts.at(0)});
    if (rows.isEmpty())
        throw ChatError(QStringLiteral("no dialog with id %1").arg(parts.at(0)));
    if (rows.first().value(0).isNull())
        throw ChatError(QStringLiteral("dialog %1 has no script").arg(parts.at(0)));
    return cutDialogForButton(rows.first().value(0).toString(), level, position);
}

} // namespace chat

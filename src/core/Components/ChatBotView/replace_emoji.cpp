/*
 * Recognises text emoticons and face emoji, and turns emoticons into emoji. Two constant tables
 * are built on first use and then shared by every function here. replaceToEmoji looks up whole
 * words in a hash made from the emoticon table, while emoticonsToEmoji and areAllEmojis walk that
 * table in row order and work on substrings. getEmojiText compares the whole text with the
 * emoticons first and the face emoji second. A caller is expected to ask areAllEmojis before using
 * emoticonsToEmoji, since the latter also changes emoticon-like parts of ordinary words.
 */
#include "replace_emoji.h"

#include <QHash>

namespace chat {

namespace {
// One emoji with its name and the emoticons that lead to it, used only while the table is built.
// It holds pointers to string literals, not copies.
struct Run
{
    const char16_t *emoji;
    const char16_t *name;
    std::initializer_list<const char16_t *> emoticons;
};

// Flattens the runs into one row per emoticon, keeping their order from top to bottom and left to
// right. That order is behaviour: ":-))" stands before ":-)", so a substring pass takes it whole
// instead of leaving a ")" behind. Some emoji therefore have more than one run, and merging or
// sorting the runs would change results.
QVector<EmoticonRow> buildEmoticons()
{
    // Runs of consecutive rows sharing one emoji; backslashes below are single characters.
    const Run runs[] = {
        {u"\U0001F44B", u"waving_hand", {u"o/"}},
        {u"\U0001F494", u"broken_heart", {u"</3"}},
        {u"\U0001F497", u"growing_heart", {u"<3"}},
        {u"\U0001F601", u"beaming_face_with_smiling_eyes",
         {u"8-D", u"8D", u":-D", u"=-3", u"=-D", u"=3", u"=D", u"B^D", u"X-D", u"XD", u"x-D", u"xD"}},
        {u"\U0001F602", u"face_with_tears_of_joy", {u":')", u":'-)"}},
        {u"\U0001F603", u"grinning_face_with_big_eyes", {u":-))"}},
        {u"\U0001F604", u"grinning_face_with_smiling_eyes",
         {u"8)", u":)", u":-)", u":3", u":D", u":],", u":^)", u":c)", u":o)", u":}", u":\u3063)", u"=)", u"=]"}},
        {u"\U0001F607", u"smiling_face_with_halo", {u"0:)", u"0:-)", u"0:-3", u"0:3", u"0;^)", u"O:-)"}},
        {u"\U0001F608", u"smiling_face_with_horns", {u"3:)", u"3:-)", u"}:)", u"}:-)"}},
        {u"\U0001F609", u"winking_face", {u"*)", u"*-)", u":-,", u";)", u";-)", u";-],", u";D", u";],", u";^)"}},
        {u"\U0001F610", u"neutral_face", {u":-|", u":|"}},
        {u"\U0001F612", u"unamused_face",
         {u":(", u":-(", u":-<", u":-[", u":-c", u":<", u":[", u":c", u":{", u":\u3063C"}},
        {u"\U0001F616", u"confounded_face", {u"%)", u"%-)"}},
        {u"\U0001F61C", u"winking_face_with_tongue",
         {u":-P", u":-b", u":-p", u":-\u00DE", u":-\u00FE", u":P", u":b", u":p", u":\u00DE", u":\u00FE", u";(",
          u"=p", u"X-P", u"XP", u"d:", u"x-p", u"xp"}},
        {u"\U0001F620", u"angry_face", {u":-||", u":@"}},
        {u"\U0001F621", u"pouting_face", {u":-.", u":-/", u":/", u":L", u":S", u":\\", u"=/", u"=L", u"=\\"}},
        {u"\U0001F622", u"crying_face", {u":'(", u":'-("}},
        {u"\U0001F624", u"face_with_steam_from_nose", {u"^5", u"^<_<", u"o/\\o"}},
        {u"\U0001F62B", u"tired_face", {u"|-O", u"|;-)"}},
        {u"\U0001F630", u"anxious_face_with_sweat", {u":###..", u":-###.."}},
        {u"\U0001F631", u"face_screaming_in_fear", {u"D-':", u"D8", u"D:", u"D:<", u"D;", u"D=", u"DX", u"v.v"}},
        {u"\U0001F632", u"astonished_face",
         {u"8-0", u":-O", u":-o", u":O", u":o", u"O-O", u"O_O", u"O_o", u"o-o", u"o_O", u"o_o"}},
        {u"\U0001F633", u"flushed_face", {u":$"}},
        {u"\U0001F635", u"knocked-out_face", {u"#-)"}},
        {u"\U0001F636", u"face_without_mouth", {u":#", u":&", u":-#", u":-&", u":-X", u":X"}},
        {u"\U0001F63C", u"cat_with_wry_smile", {u":-J"}},
        {u"\U0001F63D", u"kissing_cat", {u":*", u":^*"}},
        {u"\U0001F645", u"person_gesturing_NO", {u"\u0CA0_\u0CA0"}},
        {u"\U0001F646", u"person_gesturing_OK", {u"*\\0/*", u"\\o/"}},
        {u"\U0001F604", u"grinning_face_with_smiling_eyes", {u":>"}},
        {u"\U0001F621", u"pouting_face", {u">.<"}},
        {u"\U0001F620", u"angry_face", {u">:("}},
        {u"\U0001F608", u"smiling_face_with_horns", {u">:)", u">:-)"}},
        {u"\U0001F621", u"pouting_face", {u">:/"}},
        {u"\U0001F632", u"astonished_face", {u">:O"}},
        {u"\U0001F61C", u"winking_face_with_tongue", {u">:P"}},
        {u"\U0001F612", u"unamused_face", {u">:["}},
        {u"\U0001F621", u"pouting_face", {u">:\\"}},
        {u"\U0001F608", u"smiling_face_with_horns", {u">;)"}},
        {u"\U0001F624", u"face_with_steam_from_nose", {u">_>^"}},
    };
    QVector<EmoticonRow> rows;
    for (const Run &r : runs) {
        // The strings are copied into QStrings here, so the rows do not depend on the local runs
        // array after the return.
        for (const char16_t *e : r.emoticons)
            rows.append({QString::fromUtf16(e), QString::fromUtf16(r.emoji), QString::fromUtf16(r.name)});
    }
    return rows;
}

// These rows are keyed by the emoji itself. Only faces are listed: the waving hand and the hearts
// of the emoticon table are absent, so getEmojiText finds no name for those characters, though it
// does for "o/" or "<3".
QVector<QPair<QString, QString>> buildOnlyIcon()
{
    const std::pair<const char16_t *, const char16_t *> rows[] = {
        {u"\U0001F921", u"clown_face"},
        {u"\U0001F600", u"grinning_face"},
        {u"\U0001F601", u"beaming_face_with_smiling_eyes"},
        {u"\U0001F602", u"face_with_tears_of_joy"},
        {u"\U0001F923", u"rolling_on_the_floor_laughing"},
        {u"\U0001F603", u"grinning_face_with_big_eyes"},
        {u"\U0001F604", u"grinning_face_with_smiling_eyes"},
        {u"\U0001F605", u"grinning_face_with_sweat"},
        {u"\U0001F606", u"grinning_squinting_face"},
        {u"\U0001F609", u"winking_face"},
        {u"\U0001F60A", u"smiling_face_with_smiling_eyes"},
        {u"\U0001F60B", u"face_savoring_food"},
        {u"\U0001F60E", u"smiling_face_with_sunglasses"},
        {u"\U0001F60D", u"smiling_face_with_heart-eyes"},
        {u"\U0001F618", u"face_blowing_a_kiss"},
        {u"\U0001F617", u"kissing_face"},
        {u"\U0001F619", u"kissing_face_with_smiling_eyes"},
        {u"\U0001F61A", u"kissing_face_with_closed_eyes"},
        {u"\U0001F642", u"slightly_smiling_face"},
        {u"\U0001F917", u"hugging_face"},
        {u"\U0001F929", u"star-struck"},
        {u"\U0001F914", u"thinking_face"},
        {u"\U0001F928", u"face_with_raised_eyebrow"},
        {u"\U0001F610", u"neutral_face"},
        {u"\U0001F611", u"expressionless_face"},
        {u"\U0001F636", u"face_without_mouth"},
        {u"\U0001F644", u"face_with_rolling_eyes"},
        {u"\U0001F60F", u"smirking_face"},
        {u"\U0001F623", u"persevering_face"},
        {u"\U0001F625", u"sad_but_relieved_face"},
        {u"\U0001F62E", u"face_with_open_mouth"},
        {u"\U0001F910", u"zipper-mouth_face"},
        {u"\U0001F62F", u"hushed_face"},
        {u"\U0001F62A", u"sleepy_face"},
        {u"\U0001F62B", u"tired_face"},
        {u"\U0001F634", u"sleeping_face"},
        {u"\U0001F60C", u"relieved_face"},
        {u"\U0001F61B", u"face_with_tongue"},
        {u"\U0001F61C", u"winking_face_with_tongue"},
        {u"\U0001F61D", u"squinting_face_with_tongue"},
        {u"\U0001F924", u"drooling_face"},
        {u"\U0001F612", u"unamused_face"},
        {u"\U0001F613", u"downcast_face_with_sweat"},
        {u"\U0001F614", u"pensive_face"},
        {u"\U0001F615", u"confused_face"},
        {u"\U0001F643", u"upside-down_face"},
        {u"\U0001F911", u"money-mouth_face"},
        {u"\U0001F632", u"astonished_face"},
        {u"\U0001F641", u"slightly_frowning_face"},
        {u"\U0001F616", u"confounded_face"},
        {u"\U0001F61E", u"disappointed_face"},
        {u"\U0001F61F", u"worried_face"},
        {u"\U0001F624", u"face_with_steam_from_nose"},
        {u"\U0001F622", u"crying_face"},
        {u"\U0001F62D", u"loudly_crying_face"},
        {u"\U0001F626", u"frowning_face_with_open_mouth"},
        {u"\U0001F627", u"anguished_face"},
        {u"\U0001F628", u"fearful_face"},
        {u"\U0001F629", u"weary_face"},
        {u"\U0001F92F", u"exploding_head"},
        {u"\U0001F62C", u"grimacing_face"},
        {u"\U0001F630", u"anxious_face_with_sweat"},
        {u"\U0001F631", u"face_screaming_in_fear"},
        {u"\U0001F633", u"flushed_face"},
        {u"\U0001F92A", u"zany_face"},
        {u"\U0001F635", u"knocked-out_face"},
        {u"\U0001F621", u"pouting_face"},
        {u"\U0001F620", u"angry_face"},
        {u"\U0001F92C", u"face_with_symbols_on_mouth"},
        {u"\U0001F637", u"face_with_medical_mask"},
        {u"\U0001F912", u"face_with_thermometer"},
        {u"\U0001F915", u"face_with_head-bandage"},
        {u"\U0001F922", u"nauseated_face"},
        {u"\U0001F92E", u"face_vomiting"},
        {u"\U0001F927", u"sneezing_face"},
        {u"\U0001F607", u"smiling_face_with_halo"},
        {u"\U0001F920", u"cowboy_hat_face"},
        {u"\U0001F925", u"lying_face"},
        {u"\U0001F92B", u"shushing_face"},
        {u"\U0001F92D", u"face_with_hand_over_mouth"},
        {u"\U0001F9D0", u"face_with_monocle"},
        {u"\U0001F913", u"nerd_face"},
    };
    QVector<QPair<QString, QString>> out;
    for (const auto &r : rows)
        out.append({QString::fromUtf16(r.first), QString::fromUtf16(r.second)});
    return out;
}

// Removes the space character only. Tabs and line breaks stay, so a text holding one is neither
// equal to a row nor made of emoticons only.
QString withoutBlanks(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    return t;
}
} // namespace

// Built at the first call; C++ makes the initialisation of a local static run once even with
// several threads. The returned reference stays valid until the program ends, and the rows must
// not be changed through it.
const QVector<EmoticonRow> &translation_emoticons()
{
    static const QVector<EmoticonRow> rows = buildEmoticons();
    return rows;
}

const QVector<QPair<QString, QString>> &onlyIcon()
{
    static const QVector<QPair<QString, QString>> rows = buildOnlyIcon();
    return rows;
}

// Copies white space unchanged and looks up each stretch between it as one word. In ":) print(8)"
// the first word becomes an emoji, while "print(8)" is not a key as a whole and stays, although it
// contains "8)".
QString replaceToEmoji(const QString &text)
{
    // Filled once from the table for direct lookup. Row order plays no part here because whole
    // words are compared; if an emoticon were listed twice, the later row would win.
    static const QHash<QString, QString> emojiOf = [] {
        QHash<QString, QString> h;
        for (const EmoticonRow &row : translation_emoticons())
            h.insert(row.emoticon, row.emoji);
        return h;
    }();
    QString out;
    // Enough for the whole result: each emoji takes two UTF-16 units and no emoticon in the table
    // is shorter than two, so the text cannot grow.
    out.reserve(text.size());
    const int n = text.size();
    for (int i = 0; i < n;) {
        if (text.at(i).isSpace()) {
            out += text.at(i++);
            continue;
        }
        int end = i;
        // The character at i is known not to be white space, so end moves at least one step and
        // the outer loop always advances.
        while (end < n && !text.at(end).isSpace())
            ++end;
        const QString word = text.mid(i, end - i);
        // The word is also the default value, so one that is not in the table is written back as
        // it was.
        out += emojiOf.value(word, word);
        i = end;
    }
    return out;
}

// Blanks between emoticons are kept: ":) :D" becomes two emoji with the space still between them.
// Each row works on the result of the rows before it, but an emoji already put in cannot be
// matched again, as no emoticon contains such characters.
QString emoticonsToEmoji(const QString &text)
{
    QString t = text;
    for (const EmoticonRow &row : translation_emoticons()) {
        // QString::replace scans left to right without overlaps, like str.replace.
        if (t.contains(row.emoticon))
            t.replace(row.emoticon, row.emoji);
    }
    return t;
}

// The text has to equal one entry completely. ": )" loses its blank and gives
// "grinning_face_with_smiling_eyes", while two emoticons in a row, an ordinary word or an empty
// text give nothing.
std::optional<QString> getEmojiText(const QString &textOrIcon)
{
    const QString t = withoutBlanks(textOrIcon);
    for (const EmoticonRow &row : translation_emoticons()) {
        if (row.emoticon == t)
            return row.name;
    }
    for (const auto &icon : onlyIcon()) {
        if (icon.first == t)
            return icon.second;
    }
    // An empty optional, not an empty string, tells the caller that the text is in neither table.
    return std::nullopt;
}

// Deletes every emoticon, row by row, and looks at what is left. ":) :D" is first joined to
// ":):D"; removing ":)" leaves ":D", whose own row then empties the text, so the result is true.
// Any other character remains and makes it false, and that includes real emoji, because only the
// emoticon column is removed.
bool areAllEmojis(const QString &text)
{
    // Works on a copy without blanks, so the caller's text is unchanged and spaces between
    // emoticons do not count as leftovers.
    QString t = withoutBlanks(text);
    for (const EmoticonRow &row : translation_emoticons()) {
        if (t.contains(row.emoticon))
            t.remove(row.emoticon);
    }
    return t.isEmpty();
}

} // namespace chat

/*
 * Makes the letters and the background colour of an avatar from a full name. initials() cuts the
 * name at blanks, takes one letter from each word through firstLetter() and stops after two;
 * color() looks up the first character of such a result in a fixed table. Surrogate pairs are read
 * as one character, and a letter with separate marks is composed, since the table's keys are
 * single composed letters.
 */
#include "avatar.h"

#include <QHash>
#include <QStringList>

namespace avatar {

namespace {
QString firstCharacter(const QString &word)
{
    // Half a surrogate pair is no character, so both units are taken; an empty word gives an empty
    // string.
    if (word.size() >= 2 && word.at(0).isHighSurrogate() && word.at(1).isLowSurrogate())
        return word.left(2);
    return word.left(1);
}
} // namespace

// The word's first letter with the marks that follow it (a decomposed Ö), composed; empty for a
// word without letters.
QString firstLetter(const QString &word)
{
    for (int i = 0; i < word.size();) {
        uint point = word.at(i).unicode();
        int length = 1;
        if (word.at(i).isHighSurrogate() && i + 1 < word.size() && word.at(i + 1).isLowSurrogate()) {
            point = QChar::surrogateToUcs4(word.at(i), word.at(i + 1));
            length = 2;
        }
        // Whatever precedes the first letter is skipped, so "(Ali" gives "A" and "42" gives
        // nothing.
        if (QChar::isLetter(point)) {
            int end = i + length;
            // An "O" followed by a combining diaeresis spans two units here and is composed to the
            // single "Ö" that the colour table knows.
            while (end < word.size() && word.at(end).isMark())
                ++end;
            return word.mid(i, end - i).normalized(QString::NormalizationForm_C);
        }
        i += length;
    }
    return QString();
}

QString initials(const QString &fullName)
{
    // Letters only: "Ömer 😀 Faruk" is Ömer Faruk, not Ö and a picture.
    const QStringList words = fullName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString out;
    int taken = 0;
    for (const QString &word : words) {
        // Counts letters found, not words seen: in "Ömer 😀 Faruk" the picture adds nothing and the
        // result is "ÖF".
        if (taken == 2)
            break;
        const QString letter = firstLetter(word);
        if (letter.isEmpty())
            continue;
        // Upper-casing can lengthen the text: "ß" becomes "SS", so the result may hold more than
        // two characters.
        out += letter.toUpper();
        ++taken;
    }
    return out;
}

QString color(const QString &initials)
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("A"), QStringLiteral("#f44336")}, {QStringLiteral("B"), QStringLiteral("#E91E63")},
        {QStringLiteral("C"), QStringLiteral("#9C27B0")}, {QStringLiteral("Ç"), QStringLiteral("#673AB7")},
        {QStringLiteral("D"), QStringLiteral("#3F51B5")}, {QStringLiteral("E"), QStringLiteral("#2196F3")},
        {QStringLiteral("F"), QStringLiteral("#03A9F4")}, {QStringLiteral("G"), QStringLiteral("#00BCD4")},
        {QStringLiteral("H"), QStringLiteral("#009688")}, {QStringLiteral("I"), QStringLiteral("#4CAF50")},
        {QStringLiteral("İ"), QStringLiteral("#8BC34A")}, {QStringLiteral("J"), QStringLiteral("#CDDC39")},
        {QStringLiteral("K"), QStringLiteral("#FFEB3B")}, {QStringLiteral("L"), QStringLiteral("#FFC107")},
        {QStringLiteral("M"), QStringLiteral("#FF9800")}, {QStringLiteral("N"), QStringLiteral("#FF5722")},
        {QStringLiteral("O"), QStringLiteral("#795548")}, {QStringLiteral("Ö"), QStringLiteral("#9E9E9E")},
        {QStringLiteral("P"), QStringLiteral("#37474F")}, {QStringLiteral("R"), QStringLiteral("#f44380")},
        {QStringLiteral("S"), QStringLiteral("#E91EFF")}, {QStringLiteral("Ş"), QStringLiteral("#9C2760")},
        {QStringLiteral("T"), QStringLiteral("#219613")}, {QStringLiteral("U"), QStringLiteral("#7955F1")},
        {QStringLiteral("Ü"), QStringLiteral("#FF57F2")}, {QStringLiteral("V"), QStringLiteral("#FFEB43")},
        {QStringLiteral("Y"), QStringLiteral("#CDDC16")}, {QStringLiteral("Z"), QStringLiteral("#10a167")},
    };
    // The keys are upper case, so "a" misses the row of "A" and takes the default, as do letters
    // without a row, such as "W".
    return table.value(firstCharacter(initials), QStringLiteral("#9400D3"));
}

} // namespace avatar

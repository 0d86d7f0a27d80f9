#include "hintrules.h"

// The operator family: an operator between values of types it does not join, and a sign used
// alone before a value. Which operand is which, where a text came from, what it should be.
namespace hint {

namespace {

// Where a text operand got its value: read by input() (on the line `line`, or computed on `via`'s
// line from a name `viaName` read by input()), written as a literal, or not known.
struct TextOrigin
{
    enum Kind { Unknown, Input, Literal } kind = Unknown;
    int line = -1; // 0-based
    QString viaName;
    int viaLine = -1; // 0-based, the line computing the operand from viaName
};

TextOrigin textOrigin(const QString &operand, const Case &c)
{
    TextOrigin o;
    const QString w = unwrapped(operand);
    if (w.startsWith(QLatin1String("input("))) {
        o.kind = TextOrigin::Input;
        o.line = c.program.failed;
        return o;
    }
    if (!isName(w))
        return o;
    const Binding b = bindingOf(w, c);
    if (b.line < 0 || b.value.isEmpty())
        return o;
    o.line = b.line;
    if (unwrapped(b.value).startsWith(QLatin1String("input("))) {
        o.kind = TextOrigin::Input;
        return o;
    }
    if (isTextLiteral(unwrapped(b.value))) {
        o.kind = TextOrigin::Literal;
        return o;
    }
    // A function of the program that returns a text literal on every road.
    if (const QString called = callee(b.value); !called.isEmpty() && !called.contains(QLatin1Char('.'))) {
        const Program &p = c.program;
        const int def = p.definition(called);
        static const QRegularExpression returned = re(QStringLiteral("\\breturn\\s+(.+?)\\s*$"));
        int texts = 0, others = 0;
        for (int i = def; def >= 0 && i < p.lines.size(); ++i) {
            if (i > def && !p.lines[i].trimmed().isEmpty() && indentOf(p.lines[i]) <= indentOf(p.lines[def]))
                break;
            const QRegularExpressionMatch r = returned.match(masked(p.lines[i]));
            if (r.hasMatch())
                (isTextLiteral(p.lines[i].mid(r.capturedStart(1), r.capturedLength(1))) ? texts : others)++;
        }
        if (texts > 0 && others == 0) {
            o.kind = TextOrigin::Literal;
            return o;
        }
    }
    // Computed from a name read by input() ("toplam = fiyat * adet"): the text is that name's,
    // and that is the value to convert where it is read.
    static const QRegularExpression bare = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)(?![\\w.(])"));
    const QString value = masked(b.value);
    auto it = bare.globalMatch(value);
    while (it.hasNext()) {
        const QRegularExpressionMatch x = it.next();
        const QString name = x.captured(1);
        // A name inside brackets is an index, a key or an argument, not a factor of the value.
        int depth = 0;
        for (int i = 0; i < x.capturedStart(1); ++i) {
            const QChar ch = value.at(i);
            depth += (ch == QLatin1Char('(') || ch == QLatin1Char('[') || ch == QLatin1Char('{')) ? 1
                   : (ch == QLatin1Char(')') || ch == QLatin1Char(']') || ch == QLatin1Char('}')) ? -1 : 0;
        }
        if (name == w || depth != 0)
            continue;
        const Binding read = bindingOf(name, c);
        if (read.line >= 0 && read.line != b.line && read.value.startsWith(QLatin1String("input("))) {
            o.kind = TextOrigin::Input;
            o.line = read.line;
            o.viaName = name;
            o.viaLine = b.line;
            return o;
        }
    }
    return o;
}

// The signs of an operator in a message, as they stand in code.
QString operatorSign(const QString &op)
{
    return op == QLatin1String("** or pow()") ? QStringLiteral("**") : op;
}

// What the run saw of a text operand: a number written as text ('12', '3.5') or words ('elma');
// unknown without the run's facts.
enum class TextLooks { Unknown, Numeral, Words };

TextLooks textLooks(const QString &operand, const Case &c)
{
    const std::optional<QString> repr = c.facts ? c.facts->reprOf(operand.trimmed()) : std::nullopt;
    if (!repr || repr->size() < 2 || (repr->front() != QLatin1Char('\'') && repr->front() != QLatin1Char('"')))
        return TextLooks::Unknown;
    static const QRegularExpression numeral = re(QStringLiteral("^\\s*[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)\\s*$"));
    return numeral.match(unquoted(*repr)).hasMatch() ? TextLooks::Numeral : TextLooks::Words;
}

// Where a name of the line got a value of that type, when another line gave it: often the slip is
// there, not here.
QString gotAt(const QString &operand, const Case &c)
{
    QString w = unwrapped(operand);
    // An item of a list or a dictionary: where the container got its items.
    static const QRegularExpression item = re(QStringLiteral("^([^\\W\\d]\\w*)\\s*\\[[^\\[\\]]*\\]$"));
    if (const QRegularExpressionMatch x = item.match(w); x.hasMatch())
        w = x.captured(1);
    static const QRegularExpression dotted = re(QStringLiteral("^[^\\W\\d][\\w]*(?:\\.[^\\W\\d]\\w*)*$"));
    if (!dotted.match(w).hasMatch())
        return QString();
    const Binding b = bindingOf(w, c);
    if (b.line < 0 || b.value.isEmpty() || b.line == c.program.failed)
        return QString();
    return QStringLiteral("%1 değerini satır %2'de aldı: %3 = %4.").arg(quoted(w), QString::number(b.line + 1), w, b.value);
}

// The `for V in range(len(L))` loop around the failing line that goes over the indexes of `list`:
// its variable, or empty.
QString indexLoopOver(const QString &list, const Case &c)
{
    const Program &p = c.program;
    if (p.failed < 0 || p.failed >= p.lines.size())
        return QString();
    const QRegularExpression loop = re(QStringLiteral("^\\s*for\\s+([^\\W\\d]\\w*)\\s+in\\s+range\\s*\\(\\s*len\\s*\\(\\s*%1\\s*\\)\\s*\\)\\s*:")
                                           .arg(QRegularExpression::escape(list)));
    int depth = indentOf(p.lines[p.failed]);
    for (int i = p.failed - 1; i >= 0 && depth > 0; --i) {
        const QString &l = p.lines[i];
        if (l.trimmed().isEmpty() || indentOf(l) >= depth)
            continue;
        depth = indentOf(l);
        const QRegularExpressionMatch m = loop.match(l);
        if (m.hasMatch())
            return m.captured(1);
    }
    return QString();
}

bool isComparison(const QString &op)
{
    return op == QLatin1String("<") || op == QLatin1String(">") || op == QLatin1String("<=") || op == QLatin1String(">=");
}

// Whether every use of `name` outside the lines that give it its value compares it with a number
// written out ("yas >= 18", "0 < yas"): then int or float reads make no difference but for a
// decimal typed, which only float takes.
bool onlyComparedWithNumbers(const QString &name, const Case &c)
{
    const Program &p = c.program;
    const QList<int> given = bindingLines(name, p);
    const QRegularExpression word = re(QStringLiteral("(?<![\\w.])%1(?!\\w)").arg(QRegularExpression::escape(name)));
    static const QRegularExpression after = re(QStringLiteral("^\\s*(?:<=|>=|==|!=|<|>)\\s*[-+]?\\d+(?:\\.\\d+)?(?![\\w.])"));
    static const QRegularExpression before = re(QStringLiteral("(?<![\\w.])[-+]?\\d+(?:\\.\\d+)?\\s*(?:<=|>=|==|!=|<|>)\\s*$"));
    int uses = 0;
    for (int i = 0; i < p.lines.size(); ++i) {
        if (given.contains(i))
            continue;
        const QString m = masked(p.lines[i]);
        for (auto it = word.globalMatch(m); it.hasNext();) {
            const QRegularExpressionMatch w = it.next();
            if (!after.match(m.mid(w.capturedEnd(0))).hasMatch() && !before.match(m.left(w.capturedStart(0))).hasMatch())
                return false;
            ++uses;
        }
    }
    return uses > 0;
}

// The conversion of a text read by input() that the facts decide: float when the result is a
// float whatever the text held (a division, a float on the other side), when the typed text is a
// decimal, or when the name is only ever compared with numbers; int for a whole number typed and
// divided by one with // or %. Nothing when neither decides, when the typed text is no plain number, or when the read
// is not a line of its own ("x = input(...)") nor the operand itself.
CodeProposal readAsNumber(const QString &op, const QString &textSide, int textAt, const QString &numberSide, const Case &c)
{
    const std::optional<QString> repr = c.facts ? c.facts->reprOf(textSide.trimmed()) : std::nullopt;
    QString typed;
    if (repr) {
        if (repr->size() < 2 || (repr->front() != QLatin1Char('\'') && repr->front() != QLatin1Char('"')))
            return CodeProposal();
        typed = unquoted(*repr).trimmed();
    }
    static const QRegularExpression whole = re(QStringLiteral("^[-+]?\\d+$"));
    static const QRegularExpression decimal = re(QStringLiteral("^[-+]?(\\d+\\.\\d*|\\.\\d+)$"));
    const bool floatResult = op == QLatin1String("/") || knownType(numberSide, c) == QLatin1String("float");
    // Whole-number division and remainder by a whole number: the typed whole number is an int.
    const bool wholeResult = (op == QLatin1String("//") || op == QLatin1String("%")) && repr
        && whole.match(typed).hasMatch() && knownType(numberSide, c) == QLatin1String("int");
    const QString w = textSide.trimmed();
    // A name only ever compared with numbers: float takes every number typed and changes nothing else.
    const bool compared = isComparison(op) && repr && whole.match(typed).hasMatch() && isName(w)
        && onlyComparedWithNumbers(w, c);
    // A whole number typed says nothing of int or float otherwise: a price read as int fails on the next one.
    if (!wholeResult && !compared && !decimal.match(typed).hasMatch()
        && !(floatResult && (!repr || whole.match(typed).hasMatch())))
        return CodeProposal();
    const QString conversion = wholeResult ? QStringLiteral("int") : QStringLiteral("float");
    const auto isRead = [](const QString &v) {
        return callee(v) == QLatin1String("input") && operandEnd(masked(v), 0) == v.size();
    };
    if (isRead(w))
        return lineEdit(c, textAt, int(w.size()), QStringLiteral("%1(%2)").arg(conversion, w));
    if (!isName(w))
        return CodeProposal();
    const Binding b = bindingOf(w, c);
    if (b.line < 0 || b.line == c.program.failed || !isRead(b.value))
        return CodeProposal();
    return otherLineReads(c, b.line, QStringLiteral("%1 = %2(%3)").arg(w, conversion, b.value));
}

// Two numbers typed as texts with an arithmetic sign between them (two input() reads, two
// parameters given them): each converted on this line, when the sign and the typed values decide
// the conversion. A division gives a float whatever was typed; a product or a difference is a
// float's when one side has a decimal point; a whole-number division of two whole numbers is an
// int's. Nothing when a side is no number, or its name is used elsewhere (the conversion belongs
// where it is read then, unless each of those uses converts it alike).
HintAdvice twoTexts(const QString &op, const QString &text, const Operands &o, const Case &c)
{
    const Typed l = typedNumber(o.left, c);
    const Typed r = typedNumber(o.right, c);
    // A text written out repeated by a whole number typed ("*" * n): only an int repeats it.
    if (op == QLatin1String("*") && (isTextLiteral(unwrapped(o.left)) != isTextLiteral(unwrapped(o.right)))) {
        const bool countRight = isTextLiteral(unwrapped(o.left));
        const QString count = (countRight ? o.right : o.left).trimmed();
        const std::optional<QString> elsewhere = conversionElsewhere(count, c);
        if ((countRight ? r : l) != Typed::Whole || !elsewhere || (!elsewhere->isEmpty() && *elsewhere != QLatin1String("int")))
            return text;
        return stated(text + QStringLiteral(" Bir metni tekrarlamak için sayı tam sayı olmalı: %1 metnini int() ile çevirin.")
                                 .arg(quoted(count)),
                      lineEdit(c, countRight ? o.rightAt : o.leftAt, int(count.size()), QStringLiteral("int(%1)").arg(count)), c);
    }
    if (l == Typed::None || r == Typed::None)
        return text;
    QString conversion;
    if (op == QLatin1String("/"))
        conversion = QStringLiteral("float");
    else if ((op == QLatin1String("*") || op == QLatin1String("-")) && (l == Typed::Decimal || r == Typed::Decimal))
        conversion = QStringLiteral("float");
    else if (op == QLatin1String("//") && l == Typed::Whole && r == Typed::Whole)
        conversion = QStringLiteral("int");
    const auto convertible = [&](const QString &side) {
        const QString w = side.trimmed();
        if (callee(w) == QLatin1String("input") && operandEnd(masked(w), 0) == w.size())
            return true;
        const std::optional<QString> elsewhere = conversionElsewhere(w, c);
        return elsewhere && (elsewhere->isEmpty() || *elsewhere == conversion);
    };
    if (conversion.isEmpty() || !convertible(o.left) || !convertible(o.right))
        return text;
    QString line = c.source;
    line.replace(o.rightAt, o.right.size(), QStringLiteral("%1(%2)").arg(conversion, o.right));
    line.replace(o.leftAt, o.left.size(), QStringLiteral("%1(%2)").arg(conversion, o.left));
    return stated(text + QStringLiteral(" İkisi de sayı yazılmış metinler; hesaptan önce ikisini de %1() ile sayıya çevirin.")
                             .arg(conversion),
                  lineReads(c, line), c);
}

// A text and a number with an operator between them.
HintAdvice textAndNumber(const QString &op, const QString &text, const Operands &o, bool textLeft, const Case &c)
{
    const QString textSide = textLeft ? o.left : o.right;
    const QString numberSide = textLeft ? o.right : o.left;
    const int numberAt = textLeft ? o.rightAt : o.leftAt;
    const TextOrigin origin = textOrigin(textSide, c);
    const TextLooks looks = textLooks(textSide, c);
    const auto add = [](QString base, const QString &s) { return s.isEmpty() ? base : base + QLatin1Char(' ') + s; };
    // Words joined to a number: the number is to be written as text.
    const bool words = isTextLiteral(textSide) || origin.kind == TextOrigin::Literal || looks == TextLooks::Words;
    if (op == QLatin1String("+") && words && origin.kind != TextOrigin::Input) {
        const CodeProposal line = lineEdit(c, numberAt, int(numberSide.size()), QStringLiteral("str(%1)").arg(numberSide));
        if (line.isEmpty())
            return add(text, QStringLiteral("Metne bir sayı eklemek için sayıyı str() ile metne çevirin."));
        return HintAdvice(add(text, QStringLiteral("Metne bir sayı eklemek için sayıyı metne çevirin, str(%1): %2")
                                        .arg(numberSide, proposedText(line))),
                          line);
    }
    // A word where a number was meant: no conversion makes it one.
    if (looks == TextLooks::Words) {
        const QString value = c.facts->reprOf(textSide.trimmed()).value_or(QString());
        QString sentence = QStringLiteral("%1 sayı değil, bir kelime (%2); int() ya da float() onu sayıya çeviremez.")
                               .arg(quoted(textSide), value);
        if (op == QLatin1String("-") && isName(textSide) && isNumberLiteral(numberSide)) {
            // "kelime - 1": the text's length was meant.
            const int textAt = textLeft ? o.leftAt : o.rightAt;
            const CodeProposal line = lineEdit(c, textAt, int(textSide.size()), QStringLiteral("len(%1)").arg(textSide));
            if (!line.isEmpty())
                return HintAdvice(add(text, sentence + QStringLiteral(" Harf sayısıyla hesap yapmak için len(%1) yazın: %2")
                                                        .arg(textSide, proposedText(line))),
                                  line);
        }
        return add(text, sentence);
    }
    if (origin.kind == TextOrigin::Input && !origin.viaName.isEmpty()) {
        const bool repeated = masked(bindingOf(unwrapped(textSide), c).value).contains(QLatin1Char('*'));
        return add(text, QStringLiteral("%1 satır %2'de %3 ile hesaplandı ve %3 satır %4'te input() ile okundu: input() "
                                        "her zaman metin verir%5. Sayı olarak kullanmak için okurken çevirin: %6 = "
                                        "int(input(...)) (ondalıklı sayı için float).")
                             .arg(quoted(textSide), QString::number(origin.viaLine + 1), quoted(origin.viaName),
                                  QString::number(origin.line + 1),
                                  repeated ? QStringLiteral(", bir metni sayıyla çarpmak da onu tekrarlar, sayı yapmaz")
                                           : QString(),
                                  origin.viaName));
    }
    // A product of a text read by input() and a whole number repeats the text ("12" * 3 is "121212"):
    // the factor is the number to read as one.
    if (origin.kind == TextOrigin::Unknown && op != QLatin1String("+")) {
        const QString m = masked(textSide);
        const int star = int(m.indexOf(QLatin1Char('*')));
        if (star > 0 && m.indexOf(QLatin1Char('*'), star + 1) < 0) {
            const QString a = textSide.left(star).trimmed();
            const QString b = textSide.mid(star + 1).trimmed();
            const bool aText = knownType(a, c) == QLatin1String("str");
            const QString factor = aText ? a : b;
            const QString times = aText ? b : a;
            if (isName(factor) && knownType(factor, c) == QLatin1String("str") && knownType(times, c) == QLatin1String("int")
                && textOrigin(factor, c).kind == TextOrigin::Input) {
                const CodeProposal read = readAsNumber(op, factor, -1, numberSide, c);
                if (!read.isEmpty())
                    return stated(add(text, QStringLiteral("%1 input() ile okundu; input() her zaman metin verir ve bir metni "
                                                           "sayıyla çarpmak onu tekrarlar, sayı yapmaz. Sayı olarak "
                                                           "kullanmak için okurken çevirin.").arg(quoted(factor))),
                                  read, c);
            }
        }
    }
    if (origin.kind == TextOrigin::Input) {
        const QString at = origin.line >= 0 && origin.line != c.program.failed
            ? QStringLiteral(" satır %1'de").arg(origin.line + 1) : QString();
        const QString said = QStringLiteral("%1%2 input() ile okundu; input() her zaman metin verir.")
                                 .arg(quoted(textSide), at);
        const CodeProposal read = readAsNumber(op, textSide, textLeft ? o.leftAt : o.rightAt, numberSide, c);
        if (!read.isEmpty())
            return stated(add(text, said + QStringLiteral(" Sayı olarak kullanmak için okurken çevirin.")), read, c);
        return add(text, said + QStringLiteral(" Sayı olarak kullanmak için okurken çevirin: %1 = int(input(...)) "
                                               "(ondalıklı sayı için float).")
                                    .arg(isName(textSide) ? textSide.trimmed() : QStringLiteral("sayi")));
    }
    if (op == QLatin1String("+"))
        return text; // which was meant, a text or a sum, nothing here says
    if (op == QLatin1String("<") || op == QLatin1String(">") || op == QLatin1String("<=") || op == QLatin1String(">="))
        return add(add(text, QStringLiteral("Karşılaştırmadan önce %1 metnini int() ya da float() ile sayıya çevirin.")
                                 .arg(quoted(textSide))),
                   gotAt(textSide, c));
    return add(add(text, QStringLiteral("Hesap yapmak için %1 metnini önce int() ya da float() ile sayıya çevirin.")
                             .arg(quoted(textSide))),
               gotAt(textSide, c));
}

// A list in arithmetic or joined to a value.
HintAdvice listAndValue(const QString &op, const QString &text, const Operands &o, bool listLeft,
                        const QString &otherType, const Case &c)
{
    const QString list = unwrapped(listLeft ? o.left : o.right);
    const QString other = listLeft ? o.right : o.left;
    const int listAt = listLeft ? o.leftAt : o.rightAt;
    const auto add = [&text](const QString &s) { return s.isEmpty() ? text : text + QLatin1Char(' ') + s; };
    if (!isName(list)) {
        if (list.startsWith(QLatin1Char('[')))
            return add(QStringLiteral("%1 köşeli parantezle yazılmış yeni bir liste; bir listenin elemanını almak için "
                                      "adını önüne yazın: liste_adi%1.").arg(quoted(list)));
        return text;
    }
    // Inside a loop over the list's indexes, the item of this turn was meant.
    const QString index = indexLoopOver(list, c);
    if (!index.isEmpty() && (listLeft ? o.left : o.right).trimmed() == list) {
        const CodeProposal line = lineEdit(c, listAt, int(list.size()), QStringLiteral("%1[%2]").arg(list, index));
        if (!line.isEmpty())
            return HintAdvice(add(QStringLiteral("Döngü %1 listesinin sıra numaralarında dolaşıyor; bu turdaki eleman "
                                                 "%2[%3]: %4")
                                      .arg(quoted(list), list, index, proposedText(line))),
                              line);
    }
    // "L = L + x": one value put at the end of the list.
    static const QRegularExpression growing = re(QStringLiteral("^([^\\W\\d]\\w*)\\s*=\\s*([^\\W\\d]\\w*)\\s*\\+\\s*(.+)$"));
    const QRegularExpressionMatch g = growing.match(c.source);
    if (op == QLatin1String("+") && listLeft && g.hasMatch() && g.captured(1) == list && g.captured(2) == list
        && g.captured(3).trimmed() == other && otherType != QLatin1String("list")) {
        const CodeProposal line = lineReads(c, QStringLiteral("%1.append(%2)").arg(list, other));
        if (!line.isEmpty())
            return HintAdvice(add(QStringLiteral("+ yalnızca iki listeyi birleştirir; listeye tek bir değer eklemek için "
                                                 "append kullanılır: %1").arg(proposedText(line))),
                              line);
    }
    if (op == QLatin1String("+"))
        return add(QStringLiteral("+ yalnızca iki listeyi birleştirir; listeye tek bir değer eklemek için append() "
                                  "kullanılır."));
    if (isNumberType(otherType))
        return add(QStringLiteral("Bir listeyle hesap yapılamaz: elemanlarının toplamı sum(%1), sayısı len(%1), bir "
                                  "elemanı %1[i] ile alınır.").arg(list));
    return text;
}

HintAdvice operatorHint(const QString &op, const QString &leftType, const QString &rightType, const Case &c)
{
    // A "sequence" of the message is what the run or the tokens say it is.
    const auto effective = [&c](const QString &type, const QString &operand) {
        if (type != QLatin1String("sequence"))
            return type;
        const QString known = knownType(operand, c);
        return known.isEmpty() ? type : known;
    };
    Operands o;
    if (!decidedOperands(c, operatorSign(op), leftType, rightType, &o))
        return HintAdvice();
    const QString lt = effective(leftType, o.left);
    const QString rt = effective(rightType, o.right);
    const QString text = QStringLiteral("Bu satırda %1 işaretinin solundaki %2 %3, sağındaki %4 %5.")
                             .arg(quoted(operatorSign(op)), quoted(o.left), typeWord(lt), quoted(o.right), typeWord(rt));
    const auto add = [&text](const HintAdvice &more) {
        return more.isEmpty() ? HintAdvice(text) : HintAdvice(text + QLatin1Char(' ') + more.text, more.proposal);
    };
    if (lt == QLatin1String("type") || rt == QLatin1String("type")) {
        const QString side = lt == QLatin1String("type") ? o.left : o.right;
        const QString got = gotAt(side, c);
        return add(QStringLiteral("%1 bir değer değil, bir türün ya da fonksiyonun adını tutuyor (int, str, range gibi).%2")
                       .arg(quoted(side), got.isEmpty() ? QString() : QLatin1Char(' ') + got));
    }
    if (lt == QLatin1String("NoneType") || rt == QLatin1String("NoneType"))
        return add(noneHint(lt == QLatin1String("NoneType") ? o.left : o.right, c));
    if (isCallableType(lt) || isCallableType(rt))
        return add(uncalledHint(isCallableType(lt) ? o.left : o.right, c, QString()));
    const bool leftText = lt == QLatin1String("str");
    const bool rightText = rt == QLatin1String("str");
    if (leftText != rightText && (isNumberType(lt) || isNumberType(rt)))
        return textAndNumber(op, text, o, leftText, c);
    if (op == QLatin1String("+") && leftText != rightText && !isNumberType(lt) && !isNumberType(rt)
        && lt != QLatin1String("list") && rt != QLatin1String("list") && lt != QLatin1String("sequence")
        && rt != QLatin1String("sequence")) {
        // A date or an object joined to a text: str() writes it as print would.
        const QString other = leftText ? o.right : o.left;
        const CodeProposal line = lineEdit(c, leftText ? o.rightAt : o.leftAt, int(other.size()),
                                           QStringLiteral("str(%1)").arg(other));
        if (line.isEmpty())
            return add(QStringLiteral("Metne eklemek için onu str() ile metne çevirin."));
        return add(HintAdvice(QStringLiteral("Metne eklemek için onu metne çevirin, str(%1): %2").arg(other, proposedText(line)),
                              line));
    }
    if (leftText && rightText && op != QLatin1String("+"))
        return twoTexts(op, text, o, c);
    if ((lt == QLatin1String("list")) != (rt == QLatin1String("list")))
        return listAndValue(op, text, o, lt == QLatin1String("list"), lt == QLatin1String("list") ? rt : lt, c);
    return text;
}

} // namespace

HintAdvice operandTypesRule(const Case &c)
{
    return operatorHint(c.message.captured(1), c.message.captured(2), c.message.captured(3), c);
}

HintAdvice concatenationRule(const Case &c)
{
    return operatorHint(QStringLiteral("+"), c.message.captured(1), c.message.captured(2), c);
}

HintAdvice comparisonRule(const Case &c)
{
    return operatorHint(c.message.captured(1), c.message.captured(2), c.message.captured(3), c);
}

// The message names no type for the sequence: the run or the tokens tell which it is.
HintAdvice sequenceTimesRule(const Case &c)
{
    return operatorHint(QStringLiteral("*"), QStringLiteral("sequence"), c.message.captured(1), c);
}

// A text left of %: Python reads it as a format with no place for the value on the right.
HintAdvice textModuloRule(const Case &c)
{
    Operands o;
    if (!decidedOperands(c, QStringLiteral("%"), QStringLiteral("str"), QString(), &o) || isTextLiteral(unwrapped(o.left)))
        return HintAdvice();
    const QString right = knownType(o.right, c);
    if (knownType(o.left, c) != QLatin1String("str") || !isNumberType(right))
        return HintAdvice();
    return operatorHint(QStringLiteral("%"), QStringLiteral("str"), right, c);
}

// A sign used alone before a value: two signs side by side, or the value left of it missing.
HintAdvice unarySignRule(const Case &c)
{
    const QString sign = c.message.captured(1);
    const QString type = c.message.captured(2);
    const QString &source = c.source;
    const QString m = masked(source);
    static const QString signs = QStringLiteral("+-*/%");
    for (int i = 0; i < m.size(); ++i) {
        if (m[i] != sign[0])
            continue;
        int b = i - 1;
        while (b >= 0 && m[b] == QLatin1Char(' '))
            --b;
        const bool alone = b < 0 || signs.contains(m[b]) || m[b] == QLatin1Char('=') || m[b] == QLatin1Char('(')
            || m[b] == QLatin1Char(',') || m[b] == QLatin1Char('[');
        if (!alone)
            continue;
        const int end = operandEnd(m, i + 1);
        const QString value = source.mid(i + 1, end - i - 1).trimmed();
        if (b >= 0 && signs.contains(m[b]))
            return QStringLiteral("%1 iki işlem işareti yan yana yazılmış; %2 bu yüzden yalnızca sağındaki %3 değerine "
                                  "uygulanıyor (%4). Fazla olan işareti silin.")
                .arg(quoted(source.mid(b, i - b + 1)), quoted(sign), quoted(value), typeWord(type));
        return QStringLiteral("%1 işaretinin solunda bir değer yok, bu yüzden yalnızca sağındaki %2 değerine uygulanıyor "
                              "(%3). İki değer arasında işlem yapmak istediyseniz soldaki değeri yazın: ... %4 %5.")
            .arg(quoted(sign), quoted(value), typeWord(type), sign, value);
    }
    return HintAdvice();
}

} // namespace hint

#include "hintrules.h"

// The operator family: an operator between values of types it does not join, and a sign used
// alone before a value. Which operand is which, where a text came from, what it should be.
namespace hint {

namespace {

// A name whose text came from another name read by input(): that name and the line where the
// first one was computed from it.
struct TextVia
{
    QString name;
    int line = -1; // 0-based, the line computing the operand
};

QString textOrigin(const QString &operand, const Program &p, int *line, TextVia *via = nullptr)
{
    const QString w = unwrapped(operand);
    if (w.startsWith(QLatin1String("input(")))
        return QStringLiteral("input");
    if (!isName(w))
        return QString();
    const Program::Assignment a = p.lastAssignment(w);
    *line = a.line;
    if (a.line >= 0 && unwrapped(a.value).startsWith(QLatin1String("input(")))
        return QStringLiteral("input");
    if (a.line >= 0 && isTextLiteral(unwrapped(a.value)))
        return QStringLiteral("literal");
    if (a.line < 0 || !via)
        return QString();
    // Computed from a name read by input() ("toplam = fiyat * adet"): the text is that name's,
    // and that is the value to convert where it is read.
    static const QRegularExpression bare = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)(?![\\w.(])"));
    const QString value = masked(a.value);
    auto it = bare.globalMatch(value);
    while (it.hasNext()) {
        const QRegularExpressionMatch x = it.next();
        const QString name = x.captured(1);
        // A name inside brackets is an index, a key or an argument, not a factor of the value.
        int depth = 0;
        for (int i = 0; i < x.capturedStart(1); ++i) {
            const QChar c = value.at(i);
            depth += (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) ? 1
                   : (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) ? -1 : 0;
        }
        if (name == w || depth != 0)
            continue;
        const Program::Assignment b = p.lastAssignment(name);
        if (b.line >= 0 && b.line != a.line && b.value.startsWith(QLatin1String("input("))) {
            *line = b.line;
            via->name = name;
            via->line = a.line;
            return QStringLiteral("input");
        }
    }
    return QString();
}

// The signs of an operator in a message, as they stand in code.
QString operatorSign(const QString &op)
{
    return op == QLatin1String("** or pow()") ? QStringLiteral("**") : op;
}

// What an operand is, as far as its text and the assignment of a name tell: "str", "number" or
// empty when they do not tell.
QString guessedType(const QString &operand, const Program &p, int depth = 0)
{
    const QString w = unwrapped(operand);
    if (isTextLiteral(w) || w.startsWith(QLatin1String("input(")) || w.startsWith(QLatin1String("str(")))
        return QStringLiteral("str");
    if (isNumberLiteral(w) || w.startsWith(QLatin1String("int(")) || w.startsWith(QLatin1String("float("))
        || w.startsWith(QLatin1String("len(")) || w.startsWith(QLatin1String("round(")))
        return QStringLiteral("number");
    if (depth > 0 || !isName(w) || p.lines.isEmpty())
        return QString();
    const Program::Assignment a = p.lastAssignment(w);
    return a.line >= 0 ? guessedType(a.value, p, depth + 1) : QString();
}

// The operands of the first occurrence of `op` in the line whose sides fit the message's types;
// false when the line has none.
bool operandsOf(const QString &source, const QString &op, const QString &leftType, const QString &rightType,
                const Program &p, QString *left, QString *right)
{
    const QString m = masked(source);
    int from = 0;
    QString firstLeft, firstRight;
    bool any = false;
    while (true) {
        const int at = int(m.indexOf(op, from));
        if (at < 0)
            break;
        from = at + int(op.size());
        // Not a part of a longer sign ("+=", "**" for "*", "<=" for "<", "//" for "/").
        const QChar before = at > 0 ? m[at - 1] : QChar();
        const QChar after = at + op.size() < m.size() ? m[at + op.size()] : QChar();
        static const QString signs = QStringLiteral("+-*/%<>=!&|");
        if ((!before.isNull() && signs.contains(before)) || (!after.isNull() && signs.contains(after)))
            continue;
        const int ls = operandStart(m, at);
        int le = at;
        while (le > ls && m[le - 1] == QLatin1Char(' '))
            --le;
        const int re_ = operandEnd(m, at + int(op.size()));
        const QString l = source.mid(ls, le - ls).trimmed();
        const QString r = source.mid(at + op.size(), re_ - at - op.size()).trimmed();
        if (l.isEmpty() || r.isEmpty())
            continue;
        const auto fits = [&p](const QString &operand, const QString &type) {
            const QString guess = guessedType(operand, p);
            if (guess == QLatin1String("str"))
                return type == QLatin1String("str");
            if (guess == QLatin1String("number"))
                return isNumberType(type);
            return true;
        };
        if (!any) {
            firstLeft = l;
            firstRight = r;
            any = true;
        }
        if (fits(l, leftType) && fits(r, rightType)) {
            *left = l;
            *right = r;
            return true;
        }
    }
    if (any) {
        *left = firstLeft;
        *right = firstRight;
    }
    return any;
}

QString operatorHint(const QString &op, const QString &leftType, const QString &rightType, const QString &source,
                     const Program &p)
{
    QString left, right;
    if (!operandsOf(source, operatorSign(op), leftType, rightType, p, &left, &right))
        return QString();
    QString text = QStringLiteral("Bu satırda %1 işaretinin solundaki %2 %3, sağındaki %4 %5.")
                       .arg(quoted(operatorSign(op)), quoted(left), typeWord(leftType), quoted(right), typeWord(rightType));
    const auto add = [&text](const QString &s) {
        if (!s.isEmpty())
            text += QLatin1Char(' ') + s;
    };
    // Where a name of the line got a value of that type, when another line gave it: often the
    // slip is there, not here.
    const auto gotAt = [&p](const QString &operand) {
        const QString w = unwrapped(operand);
        static const QRegularExpression dotted = re(QStringLiteral("^[^\\W\\d][\\w]*(?:\\.[^\\W\\d]\\w*)*$"));
        if (!dotted.match(w).hasMatch())
            return QString();
        const Program::Assignment a = p.lastAssignment(w);
        if (a.line < 0 || a.line == p.failed)
            return QString();
        return QStringLiteral("%1 değerini satır %2'de aldı: %3 = %4.").arg(quoted(w), QString::number(a.line + 1), w, a.value);
    };
    const bool typeName = leftType == QLatin1String("type") || rightType == QLatin1String("type");
    if (typeName) {
        const QString side = leftType == QLatin1String("type") ? left : right;
        add(QStringLiteral("%1 bir değer değil, bir türün ya da fonksiyonun adını tutuyor (int, str, range gibi).").arg(quoted(side)));
        add(gotAt(side));
        return text;
    }
    if (leftType == QLatin1String("NoneType") || rightType == QLatin1String("NoneType")) {
        add(noneHint(leftType == QLatin1String("NoneType") ? left : right, p));
        return text;
    }
    if (isCallableType(leftType) || isCallableType(rightType)) {
        add(uncalledHint(isCallableType(leftType) ? left : right, p, QString()));
        return text;
    }
    const bool leftText = leftType == QLatin1String("str");
    const bool rightText = rightType == QLatin1String("str");
    if (leftText != rightText && (isNumberType(leftType) || isNumberType(rightType))) {
        const QString textSide = leftText ? left : right;
        const QString numberSide = leftText ? right : left;
        int line = -1;
        TextVia via;
        const QString origin = textOrigin(textSide, p, &line, &via);
        const bool joining = op == QLatin1String("+") && (isTextLiteral(textSide) || origin == QLatin1String("literal"));
        if (origin == QLatin1String("input") && !via.name.isEmpty()) {
            const bool repeated = masked(p.lastAssignment(textSide.trimmed()).value).contains(QLatin1Char('*'));
            add(QStringLiteral("%1 satır %2'de %3 ile hesaplandı ve %3 satır %4'te input() ile okundu: input() her zaman "
                               "metin verir%5. Sayı olarak kullanmak için okurken çevirin: %6 = int(input(...)) "
                               "(ondalıklı sayı için float).")
                    .arg(quoted(textSide), QString::number(via.line + 1), quoted(via.name), QString::number(line + 1),
                         repeated ? QStringLiteral(", bir metni sayıyla çarpmak da onu tekrarlar, sayı yapmaz")
                                  : QString(),
                         via.name));
        } else if (origin == QLatin1String("input") && !joining) {
            const QString at = line >= 0 ? QStringLiteral(" satır %1'de").arg(line + 1) : QString();
            add(QStringLiteral("%1%2 input() ile okundu; input() her zaman metin verir. Sayı olarak kullanmak için "
                               "okurken çevirin: %3 = int(input(...)) (ondalıklı sayı için float).")
                    .arg(quoted(textSide), at, isName(textSide) ? textSide.trimmed() : QStringLiteral("sayi")));
        } else if (op == QLatin1String("+")) {
            add(QStringLiteral("Metne bir sayı eklemek için sayıyı metne çevirin: str(%1); print içinde ise virgülle "
                               "ayırmak da olur: print(%2, %1).")
                    .arg(numberSide, textSide));
            add(gotAt(numberSide));
        } else if (op == QLatin1String("*") || op == QLatin1String("-") || op == QLatin1String("/")
                   || op == QLatin1String("//") || op == QLatin1String("%") || op.startsWith(QLatin1Char('*'))) {
            add(QStringLiteral("Hesap yapmak için %1 metnini önce sayıya çevirin: int(%2) ya da float(%2).")
                    .arg(quoted(textSide), textSide.trimmed()));
            add(gotAt(textSide));
        } else {
            add(QStringLiteral("Karşılaştırmadan önce %1 metnini sayıya çevirin: int(%2).").arg(quoted(textSide), textSide.trimmed()));
        }
        return text;
    }
    if (op == QLatin1String("+") && leftText != rightText && !isCallableType(leftType) && !isCallableType(rightType)
        && !isNumberType(leftType) && !isNumberType(rightType) && leftType != QLatin1String("list")
        && rightType != QLatin1String("list")) {
        // A date, a list or an object joined to a text: str() writes it as print would.
        const QString other = leftText ? right : left;
        const QString textSide = leftText ? left : right;
        add(QStringLiteral("Metne eklemek için onu metne çevirin: str(%1); print içinde virgülle ayırmak da olur: "
                           "print(%2, %1).")
                .arg(other, textSide));
        return text;
    }
    if (leftType == QLatin1String("list") && op == QLatin1String("+"))
        add(QStringLiteral("Listeye tek bir değer eklemek için %1.append(%2) yazın; + yalnızca iki listeyi birleştirir.")
                .arg(left, right));
    else if ((leftType == QLatin1String("list")) != (rightType == QLatin1String("list"))
             && (isNumberType(leftType) || isNumberType(rightType))) {
        // Arithmetic with a list where one of its numbers was meant.
        const QString list = unwrapped(leftType == QLatin1String("list") ? left : right);
        if (isName(list))
            add(QStringLiteral("Bir listeyle hesap yapılamaz: elemanlarının toplamı sum(%1), sayısı len(%1), bir elemanı "
                               "%1[i] ile alınır.").arg(list));
        else if (list.startsWith(QLatin1Char('[')))
            add(QStringLiteral("%1 köşeli parantezle yazılmış yeni bir liste; bir listenin elemanını almak için adını "
                               "önüne yazın: liste_adi%1.").arg(quoted(list)));
    }
    return text;
}

} // namespace

QString operandTypesRule(const Case &c)
{
    return operatorHint(c.message.captured(1), c.message.captured(2), c.message.captured(3), c.source, c.program);
}

QString concatenationRule(const Case &c)
{
    return operatorHint(QStringLiteral("+"), c.message.captured(1), c.message.captured(2), c.source, c.program);
}

QString comparisonRule(const Case &c)
{
    return operatorHint(c.message.captured(1), c.message.captured(2), c.message.captured(3), c.source, c.program);
}

QString sequenceTimesRule(const Case &c)
{
    return operatorHint(QStringLiteral("*"), QStringLiteral("str"), c.message.captured(1), c.source, c.program);
}

// A sign used alone before a value: two signs side by side, or the value left of it missing.
QString unarySignRule(const Case &c)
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
    return QString();
}

} // namespace hint

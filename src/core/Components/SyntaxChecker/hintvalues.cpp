#include "hintrules.h"

// The value family: a text that is no number converted, more or fewer values than names, a
// format without its values, a division by zero.
namespace hint {

namespace {

QString conversionHint(const QString &converter, const QString &value, const QString &source, const Program &p)
{
    // The prompt converted itself: the question was never asked.
    const QRegularExpression literal = re(QStringLiteral("(?<![\\w.])%1\\(\\s*(?:\\(\\s*)*(\"[^\"]*\"|'[^']*')\\s*\\)*\\s*\\)").arg(converter));
    const QRegularExpressionMatch lm = literal.match(source);
    // A text that reads as a number was meant to be converted ("3.5"): not a prompt.
    static const QRegularExpression numeric = re(QStringLiteral("^\\s*[-+]?[\\d.,\\s]+$"));
    if (lm.hasMatch() && unquoted(lm.captured(1)) == unquoted(value) && !numeric.match(unquoted(value)).hasMatch())
        return QStringLiteral("%1() burada %2 metninin kendisini çeviriyor, kullanıcının yazdığını değil. Kullanıcıya sorup "
                              "yanıtını çevirmek için input() gerekir: %1(input(%2)).")
            .arg(converter, lm.captured(1));
    static const QRegularExpression prompt = re(QStringLiteral("input\\(\\s*(\"[^\"]*\"|'[^']*')?\\s*\\)"));
    const QRegularExpressionMatch pm = prompt.match(source);
    QString who;
    if (pm.hasMatch())
        who = pm.captured(1).isEmpty() ? QStringLiteral("input() ile girilen değer")
                                       : QStringLiteral("%1 sorusuna girilen değer").arg(quoted(unquoted(pm.captured(1))));
    else {
        const QRegularExpression inner = re(QStringLiteral("%1\\(\\s*([^\\W\\d]\\w*)\\s*\\)").arg(converter));
        const QRegularExpressionMatch im = inner.match(masked(source));
        const QRegularExpression literal = re(QStringLiteral("%1\\(\\s*(\"[^\"]*\"|'[^']*')\\s*\\)").arg(converter));
        if (!im.hasMatch() && literal.match(source).hasMatch())
            who = QStringLiteral("Çevrilen metin");
        else if (!im.hasMatch())
            return QString();
        else {
            const Program::Assignment a = p.lastAssignment(im.captured(1));
            who = QStringLiteral("%1 değişkeninin değeri").arg(quoted(im.captured(1)));
            if (a.line >= 0 && a.value.startsWith(QLatin1String("input(")))
                who += QStringLiteral(" (satır %1'de input() ile okundu)").arg(a.line + 1);
        }
    }
    const QString v = unquoted(value);
    if (v.trimmed().isEmpty())
        return QStringLiteral("%1 boş: bir şey yazılmadan Enter'a basılmış. %2() boş metni sayıya çeviremez.").arg(who, converter);
    static const QRegularExpression decimalComma = re(QStringLiteral("^\\s*-?\\d+,\\d+\\s*$"));
    static const QRegularExpression decimal = re(QStringLiteral("^\\s*-?\\d+\\.\\d+\\s*$"));
    if (decimalComma.match(v).hasMatch())
        return QStringLiteral("%1 %2: Python'da ondalık ayıracı virgül değil noktadır, %3 yazılmalı.")
            .arg(who, value, QString(v).replace(QLatin1Char(','), QLatin1Char('.')));
    if (converter == QLatin1String("int") && decimal.match(v).hasMatch())
        return QStringLiteral("%1 %2 ondalıklı bir sayı; int() yalnızca tam sayı metnini çevirir. Ondalıklı sayılar "
                              "için float() kullanın.")
            .arg(who, value);
    return QStringLiteral("%1 %2; %3() yalnızca rakamlarla yazılmış bir sayıyı çevirebilir.").arg(who, value, converter);
}

QString unpackHint(int expected, int got, const QString &source)
{
    const QString m = masked(source);
    static const QRegularExpression targets = re(QStringLiteral("^\\s*(?:for\\s+)?([^\\W\\d]\\w*(?:\\s*,\\s*[^\\W\\d]\\w*)+)\\s*(?:=|\\s+in\\b)"));
    const QRegularExpressionMatch t = targets.match(m);
    if (!t.hasMatch())
        return QString();
    const QString names = t.captured(1).simplified();
    if (got >= 0)
        return QStringLiteral("Soldaki %1 ad var (%2), ama sağdaki değer %3 parça veriyor; adların sayısı parçaların "
                              "sayısıyla aynı olmalı.")
            .arg(QString::number(expected), names, QString::number(got));
    return QStringLiteral("Soldaki %1 ad var (%2), ama sağdaki değer daha çok parça veriyor; adların sayısı parçaların "
                          "sayısıyla aynı olmalı.")
        .arg(QString::number(expected), names);
}

QString formatHint(int index, const QString &source)
{
    const QString m = masked(source);
    static const QRegularExpression call = re(QStringLiteral("\\.format\\((.*)\\)"));
    const QRegularExpressionMatch c = call.match(m);
    if (!c.hasMatch())
        return QString();
    int placeholders = 0;
    const int open = int(source.lastIndexOf(QLatin1String(".format(")));
    const QString text = source.left(open);
    static const QRegularExpression field = re(QStringLiteral("\\{[^{}]*\\}"));
    auto it = field.globalMatch(text);
    while (it.hasNext()) {
        it.next();
        ++placeholders;
    }
    const QString args = c.captured(1).trimmed();
    int count = args.isEmpty() ? 0 : 1;
    int depth = 0;
    for (const QChar ch : args) {
        if (ch == QLatin1Char('(') || ch == QLatin1Char('[') || ch == QLatin1Char('{'))
            ++depth;
        else if (ch == QLatin1Char(')') || ch == QLatin1Char(']') || ch == QLatin1Char('}'))
            --depth;
        else if (ch == QLatin1Char(',') && depth == 0)
            ++count;
    }
    return QStringLiteral("Metinde %1 tane {} yer tutucusu var, format() ise %2 değer alıyor; %3. yer tutucuya değer "
                          "kalmadı. Her {} için format() içine bir değer yazın.")
        .arg(QString::number(placeholders), QString::number(count), QString::number(index + 1));
}

// Where a divisor got its zero: a literal, a name given 0, or a value the learner typed.
QString zeroDivisionHint(const QString &source, const Program &p)
{
    const QString m = masked(source);
    static const QRegularExpression division = re(QStringLiteral("(//|/|%)(?![=/])"));
    auto it = division.globalMatch(m);
    while (it.hasNext()) {
        const QRegularExpressionMatch x = it.next();
        const int end = operandEnd(m, x.capturedEnd(1));
        const QString divisor = source.mid(x.capturedEnd(1), end - x.capturedEnd(1)).trimmed();
        if (divisor.isEmpty() || isTextLiteral(divisor))
            continue;
        if (isNumberLiteral(divisor))
            return QStringLiteral("Bu satırda %1 ile bölünüyor: sıfırla bölme tanımsızdır.").arg(quoted(divisor));
        if (!isName(divisor))
            return QStringLiteral("Bu satırda bölen %1 sıfır oldu. Bölmeden önce bakın: if %2 != 0:")
                .arg(quoted(divisor), divisor);
        const Program::Assignment a = p.lastAssignment(divisor);
        QString where;
        if (a.line >= 0 && isNumberLiteral(a.value))
            where = QStringLiteral(", satır %1'de %2 değerini aldı").arg(a.line + 1).arg(a.value);
        else if (a.line >= 0 && a.value.contains(QLatin1String("input(")))
            where = QStringLiteral(", satır %1'de girilen değerden geldi ve 0 girildi").arg(a.line + 1);
        else if (a.line >= 0)
            where = QStringLiteral(", satır %1'deki %2 ile 0 oldu").arg(a.line + 1).arg(quoted(a.value));
        return QStringLiteral("Bu satırdaki bölen %1%2. Bölmeden önce sıfır olup olmadığına bakın: if %3 != 0:")
            .arg(quoted(divisor), where, divisor);
    }
    return QString();
}

} // namespace

QString intLiteralRule(const Case &c)
{
    return conversionHint(QStringLiteral("int"), c.message.captured(1), c.source, c.program);
}

QString floatLiteralRule(const Case &c)
{
    return conversionHint(QStringLiteral("float"), c.message.captured(1), c.source, c.program);
}

QString tooFewValuesRule(const Case &c)
{
    return unpackHint(c.message.captured(1).toInt(), c.message.captured(2).toInt(), c.source);
}

QString tooManyValuesRule(const Case &c)
{
    return unpackHint(c.message.captured(1).toInt(), -1, c.source);
}

QString formatIndexRule(const Case &c)
{
    return formatHint(c.message.captured(1).toInt(), c.source);
}

QString zeroDivisionRule(const Case &c)
{
    return zeroDivisionHint(c.source, c.program);
}

} // namespace hint

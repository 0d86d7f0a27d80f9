#include "hintrules.h"

// The attribute family: a name after a dot that the value does not have (a method of another
// language, a built-in function written as a method, a typo, an attribute kept without self), and
// a dot after a literal where a comma stood.
namespace hint {

namespace {

// What another language calls a method, as Python says it.
QString otherLanguage(const QString &type, const QString &attribute, const QString &owner)
{
    const QString a = attribute.toLower();
    if (a == QLatin1String("length") || a == QLatin1String("size") || a == QLatin1String("len")
        || (a == QLatin1String("count") && type != QLatin1String("str") && type != QLatin1String("list")))
        return QStringLiteral("Uzunluk Python'da bir metod değil, len() fonksiyonudur: len(%1).").arg(owner);
    if (a == QLatin1String("push") || (a == QLatin1String("add") && type == QLatin1String("list")))
        return QStringLiteral("Listeye eleman eklemek için append kullanılır: %1.append(...).").arg(owner);
    if (a == QLatin1String("append") && type == QLatin1String("set"))
        return QStringLiteral("Kümeye eleman eklemek için add kullanılır: %1.add(...).").arg(owner);
    if (a == QLatin1String("touppercase"))
        return QStringLiteral("Büyük harfe çevirmek için upper kullanılır: %1.upper().").arg(owner);
    if (a == QLatin1String("tolowercase"))
        return QStringLiteral("Küçük harfe çevirmek için lower kullanılır: %1.lower().").arg(owner);
    if (a == QLatin1String("trim"))
        return QStringLiteral("Baştaki ve sondaki boşlukları atmak için strip kullanılır: %1.strip().").arg(owner);
    if (a == QLatin1String("contains") || a == QLatin1String("includes"))
        return QStringLiteral("İçinde olup olmadığına in ile bakılır: ... in %1.").arg(owner);
    if (a == QLatin1String("tostring"))
        return QStringLiteral("Metne çevirmek için str(%1) yazılır.").arg(owner);
    if (a == QLatin1String("explode"))
        return QStringLiteral("Parçalara ayırmak için split kullanılır: %1.split(...).").arg(owner);
    return QString();
}

// A dot put after a literal where a comma or an operator stood: "x". y, 1 . oran.
QString literalDotHint(const QString &attribute, const QString &source, const Program &p)
{
    const QString m = masked(source);
    const QRegularExpression dot = re(QStringLiteral("(\"~*\"|'~*'|(?<![\\w.])\\d+)\\s*\\.\\s*%1\\b").arg(QRegularExpression::escape(attribute)));
    const QRegularExpressionMatch d = dot.match(m);
    if (!d.hasMatch() || !givenValue(attribute, p))
        return QString();
    return QStringLiteral("%1: nokta (.) bir değerin metodunu arar, oysa %2 programın bir değişkeni. İki değeri ayırmak "
                          "için virgül (,) ya da bir işlem işareti («+», «-», «*», «/») yazın.")
        .arg(quoted(source.mid(d.capturedStart(0), d.capturedLength(0))), quoted(attribute));
}

} // namespace

QString attributeHint(const QString &type, const QString &attribute, const QString &source, const Program &p)
{
    const QString m = masked(source);
    const QRegularExpression at = re(QStringLiteral("([^\\W\\d][\\w.]*?(?:\\([^()]*\\))?)\\.%1\\b").arg(QRegularExpression::escape(attribute)));
    const QRegularExpressionMatch x = at.match(m);
    const QString owner = x.hasMatch() ? source.mid(x.capturedStart(1), x.capturedLength(1)) : QString();
    if (type == QLatin1String("NoneType"))
        return owner.isEmpty() ? QString() : noneHint(owner, p);
    QStringList real = typeMethods().value(type);
    QString kindWord = typeWord(type);
    if (real.isEmpty() && !type.startsWith(QLatin1String("module "))) {
        // An object of the program's own class: what its class gives it.
        if (!p.definesClass(type))
            return QString();
        const QRegularExpression assigned = re(QStringLiteral("self\\.([^\\W\\d]\\w*)\\s*=(?!=)"));
        static const QRegularExpression method = re(QStringLiteral("^\\s+def\\s+([^\\W\\d]\\w*)\\s*\\(\\s*self"));
        for (const QString &l : p.lines) {
            auto it = assigned.globalMatch(l);
            while (it.hasNext())
                real << it.next().captured(1);
            const QRegularExpressionMatch d = method.match(l);
            if (d.hasMatch() && !d.captured(1).startsWith(QLatin1String("__")))
                real << d.captured(1);
        }
        real.removeDuplicates();
        kindWord = QStringLiteral("bir %1 nesnesi").arg(type);
        if (!real.contains(attribute)) {
            // Given a value in a method without self: a variable of the method, gone when it ends.
            const QRegularExpression local = re(QStringLiteral("^\\s+%1\\s*=(?!=)").arg(QRegularExpression::escape(attribute)));
            for (int i = 0; i < p.lines.size(); ++i)
                if (local.match(p.lines[i]).hasMatch())
                    return QStringLiteral("%1, satır %2'de self olmadan değer almış; öyle yazılınca yalnızca o metodun "
                                          "değişkeni olur ve nesnede saklanmaz. Orada self.%3 = ... yazın ve her yerde "
                                          "self.%3 olarak kullanın.")
                        .arg(quoted(attribute), QString::number(i + 1), attribute);
        }
    }
    QString text;
    if (type.startsWith(QLatin1String("module ")))
        text = QStringLiteral("%1 modülünde %2 diye bir şey yok.").arg(type.mid(7), quoted(attribute));
    else
        text = QStringLiteral("%1 %2; bu türde %3 diye bir metod ya da nitelik yok.")
                   .arg(owner.isEmpty() ? QStringLiteral("Bu değer") : quoted(owner), kindWord, quoted(attribute));
    // A built-in function written as a method of its argument ("notlar.sum()"): it takes the value.
    static const QStringList functions{QStringLiteral("sum"), QStringLiteral("len"), QStringLiteral("max"),
                                       QStringLiteral("min"), QStringLiteral("sorted"), QStringLiteral("abs"),
                                       QStringLiteral("round"), QStringLiteral("print"), QStringLiteral("reversed"),
                                       QStringLiteral("str"), QStringLiteral("int"), QStringLiteral("float")};
    if (!type.startsWith(QLatin1String("module ")) && !owner.isEmpty() && functions.contains(attribute)
        && !real.contains(attribute))
        return text + QStringLiteral(" %1 bir metod değil, değeri parantez içinde alan bir fonksiyon: %1(%2).")
                          .arg(attribute, owner);
    const QString other = otherLanguage(type, attribute, owner.isEmpty() ? QStringLiteral("x") : owner);
    if (!other.isEmpty())
        return text + QLatin1Char(' ') + other;
    QString nearest;
    int best = 3;
    for (const QString &r : real) {
        const int d = wordDistance(r.toLower(), attribute.toLower());
        if (d < best) {
            best = d;
            nearest = r;
        }
    }
    if (!nearest.isEmpty())
        text += QStringLiteral(" En yakın gerçek ad: %1 (%2.%1).").arg(nearest, owner.isEmpty() ? QStringLiteral("x") : owner);
    else if (!real.isEmpty() && real.size() <= 12)
        text += QStringLiteral(" Olanlar: %1.").arg(real.join(QStringLiteral(", ")));
    return text;
}

QString literalDotRule(const Case &c)
{
    return literalDotHint(c.message.captured(2), c.source, c.program);
}

QString noneAttributeRule(const Case &c)
{
    return attributeHint(QStringLiteral("NoneType"), c.message.captured(1), c.source, c.program);
}

QString missingAttributeRule(const Case &c)
{
    return attributeHint(c.message.captured(1), c.message.captured(2), c.source, c.program);
}

QString moduleAttributeRule(const Case &c)
{
    return attributeHint(QStringLiteral("module ") + c.message.captured(1), c.message.captured(2), c.source, c.program);
}

} // namespace hint

#include "hintrules.h"

#include "wordedit.h"

// The attribute family: a name after a dot that the value does not have (a method of another
// language, a built-in function written as a method, a typo, an attribute kept without self), and
// a dot after a literal where a comma stood.
namespace hint {

namespace {

// Where `owner.attribute` (and its call's parentheses, when it is called) stands on the line.
struct Use
{
    QString owner;
    int start = -1; // of the owner, in the trimmed line
    int end = -1;   // after the attribute, or after the call's closing parenthesis
    QString args;   // what the call passes, when it is called
    bool called = false;
};

// The line's only use of `.attribute`: with two, which one failed is not decided.
Use useOf(const QString &attribute, const Case &c)
{
    const QString m = masked(c.source);
    const QRegularExpression at = re(QStringLiteral("([^\\W\\d][\\w.]*?(?:\\([^()]*\\))?)\\.%1\\b").arg(QRegularExpression::escape(attribute)));
    Use u;
    auto it = at.globalMatch(m);
    if (!it.hasNext())
        return u;
    const QRegularExpressionMatch x = it.next();
    if (it.hasNext())
        return u;
    u.owner = c.source.mid(x.capturedStart(1), x.capturedLength(1));
    u.start = x.capturedStart(1);
    u.end = x.capturedEnd(0);
    int open = u.end;
    while (open < m.size() && m[open] == QLatin1Char(' '))
        ++open;
    const int close = closingBracket(m, open);
    if (open < m.size() && m[open] == QLatin1Char('(') && close > open) {
        u.called = true;
        u.args = c.source.mid(open + 1, close - open - 1).trimmed();
        u.end = close + 1;
    }
    return u;
}

// The line with the use replaced by `code`, as a proposal; empty when the use is not decided.
CodeProposal replacedUse(const Use &u, const QString &code, const Case &c)
{
    if (u.start < 0)
        return CodeProposal();
    return lineEdit(c, u.start, u.end - u.start, code);
}

// What another language calls a method, as Python says it: the sentence and the code for the use.
struct Rename
{
    QString sentence;
    QString code; // empty when no one code stands for it
};

Rename otherLanguage(const QString &type, const QString &attribute, const Use &u)
{
    const QString a = attribute.toLower();
    const QString owner = u.owner.isEmpty() ? QStringLiteral("x") : u.owner;
    const QString args = u.called ? u.args : QString();
    if (a == QLatin1String("length") || a == QLatin1String("size") || a == QLatin1String("len")
        || (a == QLatin1String("count") && type != QLatin1String("str") && type != QLatin1String("list")))
        return {QStringLiteral("Uzunluk Python'da bir metod değil, len() fonksiyonudur: len(%1).").arg(owner),
                args.isEmpty() ? QStringLiteral("len(%1)").arg(owner) : QString()};
    // A text grows by +, never by a list's method: what another language adds with is said so.
    if ((a == QLatin1String("push") || a == QLatin1String("add")) && type == QLatin1String("str"))
        return {QStringLiteral("Metne %1 ile bir şey eklenmez: metnin sonuna eklemek için + kullanılır (%2 = %2 + ...); "
                               "bir liste kurmak istediyseniz %2'i köşeli parantezle ([]) başlatın.").arg(a, owner),
                QString()};
    if (a == QLatin1String("push") || (a == QLatin1String("add") && type == QLatin1String("list")))
        return {QStringLiteral("Listeye eleman eklemek için append kullanılır: %1.append(...).").arg(owner),
                u.called ? QStringLiteral("%1.append(%2)").arg(owner, args) : QString()};
    if (a == QLatin1String("append") && type == QLatin1String("set"))
        return {QStringLiteral("Kümeye eleman eklemek için add kullanılır: %1.add(...).").arg(owner),
                u.called ? QStringLiteral("%1.add(%2)").arg(owner, args) : QString()};
    if (a == QLatin1String("touppercase") || a == QLatin1String("toupper"))
        return {QStringLiteral("Büyük harfe çevirmek için upper kullanılır: %1.upper().").arg(owner),
                u.called && args.isEmpty() ? QStringLiteral("%1.upper()").arg(owner) : QString()};
    if (a == QLatin1String("tolowercase") || a == QLatin1String("tolower"))
        return {QStringLiteral("Küçük harfe çevirmek için lower kullanılır: %1.lower().").arg(owner),
                u.called && args.isEmpty() ? QStringLiteral("%1.lower()").arg(owner) : QString()};
    if (a == QLatin1String("trim"))
        return {QStringLiteral("Baştaki ve sondaki boşlukları atmak için strip kullanılır: %1.strip().").arg(owner),
                u.called && args.isEmpty() ? QStringLiteral("%1.strip()").arg(owner) : QString()};
    if (a == QLatin1String("contains") || a == QLatin1String("includes"))
        return {QStringLiteral("İçinde olup olmadığına in ile bakılır: ... in %1.").arg(owner),
                u.called && !args.isEmpty() && !masked(args).contains(QLatin1Char(','))
                    ? QStringLiteral("%1 in %2").arg(args, owner) : QString()};
    if (a == QLatin1String("tostring"))
        return {QStringLiteral("Metne çevirmek için str(%1) yazılır.").arg(owner),
                u.called && args.isEmpty() ? QStringLiteral("str(%1)").arg(owner) : QString()};
    if (a == QLatin1String("sort") && type == QLatin1String("str"))
        return {QStringLiteral("Metinlerin sort metodu yok; bir metnin harflerini sıralı bir liste olarak sorted(%1) verir.").arg(owner),
                u.called && args.isEmpty() ? QStringLiteral("sorted(%1)").arg(owner) : QString()};
    if (a == QLatin1String("reverse") && type == QLatin1String("str"))
        return {QStringLiteral("Metinlerin reverse metodu yok; bir metni ters çevirmek için %1[::-1] yazılır.").arg(owner),
                u.called && args.isEmpty() ? QStringLiteral("%1[::-1]").arg(owner) : QString()};
    if (a == QLatin1String("append") && type == QLatin1String("str"))
        return {QStringLiteral("Metne append ile bir şey eklenmez: metnin sonuna eklemek için + kullanılır (%1 = %1 + ...); "
                               "bir liste kurmak istediyseniz %1'i köşeli parantezle ([]) başlatın.").arg(owner),
                QString()};
    if (a == QLatin1String("explode"))
        return {QStringLiteral("Parçalara ayırmak için split kullanılır: %1.split(...).").arg(owner),
                u.called ? QStringLiteral("%1.split(%2)").arg(owner, args) : QString()};
    return {};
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

// The name the interpreter proposes at the end of the message ("Did you mean: 'upper'?").
QString interpretersGuess(const Case &c)
{
    static const QRegularExpression guess = re(QStringLiteral("\\. Did you mean: '(\\w+)'\\?$"));
    return guess.match(c.errorLine).captured(1);
}

} // namespace

HintAdvice attributeHint(const QString &type, const QString &attribute, const Case &c)
{
    const Program &p = c.program;
    const Use u = useOf(attribute, c);
    const QString &owner = u.owner;
    if (type == QLatin1String("NoneType"))
        return owner.isEmpty() ? HintAdvice() : noneHint(owner, c);
    QStringList real = typeMethods().value(type);
    QString kindWord = typeWord(type);
    if (real.isEmpty() && !type.startsWith(QLatin1String("module "))) {
        // An object of the program's own class: what its class gives it.
        if (!p.definesClass(type))
            return HintAdvice();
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
            const QRegularExpression local = re(QStringLiteral("^\\s+%1\\s*=(?!=)\\s*(.+)$").arg(QRegularExpression::escape(attribute)));
            for (int i = 0; i < p.lines.size(); ++i) {
                const QRegularExpressionMatch l = local.match(p.lines[i]);
                if (!l.hasMatch())
                    continue;
                const CodeProposal fix = otherLineReads(c, i, QStringLiteral("self.%1 = %2").arg(attribute, l.captured(1).trimmed()));
                QString text = QStringLiteral("%1, satır %2'de self olmadan değer almış; öyle yazılınca yalnızca o "
                                              "metodun değişkeni olur ve nesnede saklanmaz. Orada self.%3 = ... yazın ve "
                                              "her yerde self.%3 olarak kullanın.")
                                   .arg(quoted(attribute), QString::number(i + 1), attribute);
                if (!fix.isEmpty())
                    text += QStringLiteral(" Satır %1 şöyle olmalı: %2").arg(i + 1).arg(proposedText(fix));
                return HintAdvice(text, fix);
            }
        }
    }
    QString text;
    if (type.startsWith(QLatin1String("module ")))
        text = QStringLiteral("%1 modülünde %2 diye bir şey yok.").arg(type.mid(7), quoted(attribute));
    else
        text = QStringLiteral("%1 %2; bu türde %3 diye bir metod ya da nitelik yok.")
                   .arg(owner.isEmpty() ? QStringLiteral("Bu değer") : quoted(owner), kindWord, quoted(attribute));
    const auto withCode = [&](const QString &sentence, const QString &code) {
        const CodeProposal fix = code.isEmpty() ? CodeProposal() : replacedUse(u, code, c);
        if (fix.isEmpty())
            return HintAdvice(text + QLatin1Char(' ') + sentence);
        return HintAdvice(text + QLatin1Char(' ') + sentence + QStringLiteral(" Satır şöyle olmalı: ") + proposedText(fix), fix);
    };
    // A built-in function written as a method of its argument ("notlar.sum()"): it takes the value.
    static const QStringList functions{QStringLiteral("sum"), QStringLiteral("len"), QStringLiteral("max"),
                                       QStringLiteral("min"), QStringLiteral("sorted"), QStringLiteral("abs"),
                                       QStringLiteral("round"), QStringLiteral("print"), QStringLiteral("reversed"),
                                       QStringLiteral("str"), QStringLiteral("int"), QStringLiteral("float")};
    if (!type.startsWith(QLatin1String("module ")) && !owner.isEmpty() && functions.contains(attribute)
        && !real.contains(attribute))
        return withCode(QStringLiteral("%1 bir metod değil, değeri parantez içinde alan bir fonksiyon: %1(%2).").arg(attribute, owner),
                        u.called ? QStringLiteral("%1(%2%3)").arg(attribute, owner, u.args.isEmpty() ? QString() : QStringLiteral(", ") + u.args)
                                 : QString());
    const Rename other = otherLanguage(type, attribute, u);
    // A text's method called as a statement of its own: the new text it gives would be dropped,
    // so it is given back to the name; a text's letters sorted are no list the learner named.
    if (!other.sentence.isEmpty() && !other.code.isEmpty() && type == QLatin1String("str") && u.start == 0
        && u.end == c.source.size() && isName(u.owner)) {
        if (other.code.startsWith(QLatin1String("sorted(")))
            return withCode(other.sentence, QString());
        if (other.code.startsWith(u.owner))
            return withCode(other.sentence, QStringLiteral("%1 = %2").arg(u.owner, other.code));
    }
    if (!other.sentence.isEmpty())
        return withCode(other.sentence, other.code);
    // The nearest real name: the interpreter's own guess, or the one name of the type close to it.
    // Never the name that just failed: a name the class gives its objects elsewhere (in a method
    // not run yet) is no other name to write.
    QStringList others = real;
    others.removeAll(attribute);
    QString nearest = interpretersGuess(c);
    if (nearest == attribute || (!nearest.isEmpty() && !others.isEmpty() && !others.contains(nearest)))
        nearest.clear();
    if (nearest.isEmpty())
        nearest = nearestWord(others, [&attribute](const QString &r) {
            return textdist::editDistance(r.toLower(), attribute.toLower());
        });
    if (!nearest.isEmpty()) {
        const QString code = u.start < 0 ? QString()
                                         : c.source.mid(u.start, u.end - u.start)
                                               .replace(QRegularExpression(QStringLiteral("\\.%1\\b").arg(QRegularExpression::escape(attribute))),
                                                        QLatin1Char('.') + nearest);
        return withCode(QStringLiteral("En yakın gerçek ad: %1 (%2.%1).").arg(nearest, owner.isEmpty() ? QStringLiteral("x") : owner),
                        code);
    }
    if (!real.isEmpty() && real.size() <= 12)
        text += QStringLiteral(" Olanlar: %1.").arg(real.join(QStringLiteral(", ")));
    return text;
}

namespace {

// How the lines other than the failing one and `skip` use `name`: as a list (gone over, indexed,
// summed, sorted or joined), with a method called on it, as a number (beside a sign and a number).
struct OtherUses
{
    bool list = false, dotted = false, number = false;
};

OtherUses otherUses(const QString &name, const Case &c, int skip)
{
    const QString n = QRegularExpression::escape(name);
    const QRegularExpression listy = re(QStringLiteral("\\bin\\s+%1\\s*:|(?<![\\w.])%1\\s*\\[|\\b(?:sum|max|min|sorted|list|set)"
                                                       "\\(\\s*%1\\s*\\)|\\.join\\(\\s*%1\\s*\\)").arg(n));
    const QRegularExpression dot = re(QStringLiteral("(?<![\\w.])%1\\s*\\.").arg(n));
    const QRegularExpression numeric = re(QStringLiteral("(?<![\\w.])%1\\s*(?:[-+*/%<>]|[<>=!]=)\\s*\\d|\\d\\s*(?:[-+*/%<>]|[<>=!]=)\\s*%1(?!\\w)").arg(n));
    OtherUses u;
    for (int i = 0; i < c.program.lines.size(); ++i) {
        if (i == c.program.failed || i == skip)
            continue;
        const QString m = masked(c.program.lines[i]);
        u.list = u.list || listy.match(m).hasMatch();
        u.dotted = u.dotted || dot.match(m).hasMatch();
        u.number = u.number || numeric.match(m).hasMatch();
    }
    return u;
}

} // namespace

// append on a text or a number its name was given ("" or 0): the program's other lines decide
// what the name was meant to be. Gone over, indexed or summed there, it was meant as a list: its
// first value is []. A number used there as a number, and given a number here, was meant to grow:
// name = name + value. Nothing when no other line decides it.
HintAdvice appendRule(const Case &c)
{
    const QString type = c.message.captured(1);
    if (c.message.captured(2) != QLatin1String("append"))
        return HintAdvice();
    const HintAdvice base = attributeHint(type, QStringLiteral("append"), c);
    static const QRegularExpression call = re(QStringLiteral("^([^\\W\\d]\\w*)\\s*\\.\\s*append\\s*\\((.+)\\)$"));
    const QRegularExpressionMatch m = call.match(c.source);
    if (!base.proposal.isEmpty() || !m.hasMatch() || !c.facts || topLevelParts(m.captured(2)).size() != 1)
        return HintAdvice();
    const QString name = m.captured(1);
    const QString item = m.captured(2).trimmed();
    const Binding b = bindingOf(name, c);
    const QString first = b.value.trimmed();
    static const QRegularExpression emptyText = re(QStringLiteral("^(?:\"\"|'')$"));
    static const QRegularExpression zero = re(QStringLiteral("^0(?:\\.0*)?$"));
    const bool text = type == QLatin1String("str") && emptyText.match(first).hasMatch();
    const bool number = isNumberType(type) && zero.match(first).hasMatch();
    if (b.line < 0 || b.line == c.program.failed || (!text && !number) || bindingLines(name, c.program).size() != 1)
        return HintAdvice();
    const OtherUses u = otherUses(name, c, b.line);
    if (u.list && !u.number)
        return stated(base.text + QStringLiteral(" %1 programın başka satırlarında bir liste gibi kullanılıyor; ona ilk değer olarak "
                                                 "boş bir liste verin.")
                                      .arg(quoted(name)),
                      otherLineReads(c, b.line, QStringLiteral("%1 = []").arg(name)), c);
    if (!number || u.list || u.dotted || !u.number || !isNumberType(c.facts->typeOf(item)))
        return HintAdvice();
    return stated(base.text + QStringLiteral(" %1 bir sayı olarak kullanılıyor; ona eklemek için: %1 = %1 + %2.").arg(quoted(name), item),
                  lineReads(c, QStringLiteral("%1 = %1 + %2").arg(name, item)), c);
}

// A text's method on a name read as a number that the program's other lines use as the text typed:
// the read keeps the text.
HintAdvice textMethodOnNumberRule(const Case &c)
{
    const QString type = c.message.captured(1);
    const QString attribute = c.message.captured(2);
    if (!typeMethods().value(QStringLiteral("str")).contains(attribute))
        return HintAdvice();
    const Use u = useOf(attribute, c);
    if (u.start < 0 || !isName(u.owner))
        return HintAdvice();
    const CodeProposal kept = unconvertedRead(u.owner, c);
    if (kept.isEmpty())
        return HintAdvice();
    return stated(attributeHint(type, attribute, c).text
                      + QStringLiteral(" Program %1 değerini başka satırlarda yazıldığı gibi, metin olarak kullanıyor: okurken "
                                       "sayıya çevirmeyin.")
                            .arg(quoted(u.owner)),
                  kept, c);
}

// A list's method on a tuple the program wrote out: the name was meant as a list, so its display
// is written with square brackets.
HintAdvice tupleMethodRule(const Case &c)
{
    const QString attribute = c.message.captured(1);
    const Use u = useOf(attribute, c);
    if (u.start < 0 || !isName(u.owner))
        return HintAdvice();
    const Binding b = bindingOf(u.owner, c);
    const QString list = tupleAsList(b.value);
    if (b.line < 0 || b.line == c.program.failed || list.isEmpty() || bindingLines(u.owner, c.program).size() != 1)
        return HintAdvice();
    return stated(attributeHint(QStringLiteral("tuple"), attribute, c).text
                      + QStringLiteral(" %1 satır %2'de normal parantezle bir demet olarak kuruldu; demetler değiştirilemez. "
                                       "Öğe ekleyip çıkaracaksanız onu köşeli parantezle liste olarak kurun.")
                            .arg(quoted(u.owner)).arg(b.line + 1),
                  otherLineReads(c, b.line, QStringLiteral("%1 = %2").arg(u.owner, list)), c);
}

HintAdvice literalDotRule(const Case &c)
{
    return literalDotHint(c.message.captured(2), c.source, c.program);
}

HintAdvice noneAttributeRule(const Case &c)
{
    return attributeHint(QStringLiteral("NoneType"), c.message.captured(1), c);
}

HintAdvice missingAttributeRule(const Case &c)
{
    return attributeHint(c.message.captured(1), c.message.captured(2), c);
}

HintAdvice moduleAttributeRule(const Case &c)
{
    return attributeHint(QStringLiteral("module ") + c.message.captured(1), c.message.captured(2), c);
}

} // namespace hint

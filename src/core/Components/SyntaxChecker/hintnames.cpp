#include "hintrules.h"

#include "namehint.h"
#include "wordedit.h"

#include <QSet>

// The name family: a name the program never gives a value, told from the line and the program.
namespace hint {

namespace {

// A name written a letter or two off one the program gives a value: that one, when no other is as
// near. Short names are near too many others to tell. Where the interpreter named the word
// ("Did you mean: 'print'?", which the explainer keeps only for a built-in or a name of the
// program), the row leads with it, in place of the table's menu of causes.
HintAdvice misspeltName(const QString &name, const Case &c)
{
    static const QRegularExpression word = re(QStringLiteral("(?<![\\w.])[^\\W\\d]\\w*"));
    QSet<QString> seen;
    QStringList given;
    for (const QString &l : c.program.lines)
        for (auto it = word.globalMatch(masked(l)); it.hasNext();) {
            const QString w = it.next().captured(0);
            if (w != name && !seen.contains(w) && w.size() >= 3) {
                seen.insert(w);
                if (givenValue(w, c.program))
                    given << w;
            }
        }
    const auto distance = [&name](const QString &g) { return textdist::editDistance(g.toLower(), name.toLower()); };
    static const QRegularExpression guessed = re(QStringLiteral("\\. Did you mean: '(\\w+)'\\?$"));
    const QString guess = guessed.match(c.errorLine).captured(1);
    if (!guess.isEmpty() && guess != name) {
        // A name of the program as near as the one it named: the interpreter picked one of two.
        for (const QString &g : given)
            if (g != guess && distance(g) <= distance(guess))
                return HintAdvice();
        HintAdvice advice = stated(QStringLiteral("%1 diye bir ad yok; %2 yazmak mı istediniz?").arg(quoted(name), quoted(guess)),
                                   lineRenaming(name, guess, c), c);
        advice.insteadOfRow = true;
        return advice;
    }
    if (name.size() < 4)
        return HintAdvice();
    const QString nearest = nearestWord(given, distance, name.size() >= 6 ? 3 : 2);
    if (nearest.isEmpty())
        return HintAdvice();
    return stated(QStringLiteral("Programda buna en yakın ad %1; %2 onun yanlış yazılmışı.").arg(quoted(nearest), quoted(name)),
                  lineRenaming(name, nearest, c), c);
}

// A NameError that the line or the program explains: two names written without the dot between
// them, a value given with another sign than '=', a built-in's name given the value meant for it.
HintAdvice nameHint(const QString &name, const Case &c)
{
    const QString &source = c.source;
    const Program &p = c.program;
    if (givenValue(name, p))
        return HintAdvice();
    const QString m = masked(source);
    // "mathsqrt", "girdistrip", "selfadet": a name, a dot left out, then its method or attribute.
    for (int k = 1; k + 1 < name.size(); ++k) {
        const QString owner = name.left(k);
        const QString member = name.mid(k);
        if (owner.endsWith(QLatin1Char('_')) || member.startsWith(QLatin1Char('_')))
            continue;
        const bool known = owner == QLatin1String("self") || givenValue(owner, p) || p.importsModule(owner);
        if (!known)
            continue;
        bool real = typeMethodName(member) || typeMethods().value(QStringLiteral("module ") + owner).contains(member);
        const QRegularExpression used = re(QStringLiteral("\\.%1\\b").arg(QRegularExpression::escape(member)));
        for (const QString &l : p.lines)
            real = real || used.match(masked(l)).hasMatch();
        if (real) {
            return stated(QStringLiteral("%1 diye bir ad yok; %2 ile %3 arasında nokta (.) unutulmuş.")
                              .arg(quoted(name), owner, member),
                          lineRenaming(name, owner + QLatin1Char('.') + member, c), c);
        }
    }
    const QString n = QRegularExpression::escape(name);
    // A keyword argument written with "==".
    const QRegularExpression argument = re(QStringLiteral("[(,]\\s*%1\\s*==(?!=)\\s*([^,)]+)").arg(n));
    const QRegularExpressionMatch am = argument.match(m);
    if (am.hasMatch()) {
        const int from = int(m.indexOf(name, am.capturedStart(0)));
        const int to = am.capturedStart(1);
        return stated(QStringLiteral("%1: bir argümana adıyla değer vermek için tek '=' yazılır.")
                          .arg(quoted(source.mid(am.capturedStart(0) + 1, am.capturedLength(0) - 1))),
                      lineEdit(c, from, to - from, name + QLatin1Char('=')), c);
    }
    // The line starts with the name and another sign where '=' gives it its value.
    const QRegularExpression statement = re(QStringLiteral("^\\s*%1\\s*(\\*\\*=|//=|[-+*/%]=|==|!=|<=|>=|\\*\\*|//|[-+*/%<>])\\s*(.+)$").arg(n));
    const QRegularExpressionMatch sm = statement.match(m);
    if (sm.hasMatch()) {
        const QString sign = sm.captured(1);
        const QString rest = source.mid(sm.capturedStart(2)).trimmed();
        if (sign.endsWith(QLatin1Char('=')) && sign != QLatin1String("==") && sign != QLatin1String("!=")
            && sign != QLatin1String("<=") && sign != QLatin1String(">="))
        {
            // In a loop "x = rest" would start it again on every turn: the first value goes before the loop.
            static const QRegularExpression loopHeader = re(QStringLiteral("^\\s*(?:for|while)\\b"));
            bool inLoop = false;
            if (p.failed >= 0 && p.failed < p.lines.size())
                for (const int h : p.blockHeads(p.failed))
                    inLoop = inLoop || loopHeader.match(p.lines[h]).hasMatch();
            if (inLoop)
                return QStringLiteral("%1 var olan bir değeri değiştirir, ama %2 daha önce hiç değer almamış. Ona "
                                      "döngüden önce '=' ile bir ilk değer verin.")
                    .arg(quoted(sign), quoted(name));
            return QStringLiteral("%1 var olan bir değeri değiştirir, ama %2 daha önce hiç değer almamış. İlk değeri "
                                  "vermek için '=' yazın: %3 = %4.")
                .arg(quoted(sign), quoted(name), name, rest);
        }
        const QString text = QStringLiteral("Bu satır %1 adına değer vermiyor: %2 işaretiyle yalnızca bir hesap ya da "
                                            "karşılaştırma yapılıyor.").arg(quoted(name), quoted(sign));
        // "x == 5" alone on its line is a comparison thrown away: the '=' that gives the value was meant.
        if (sign == QLatin1String("=="))
            return stated(text + QStringLiteral(" Değer vermek için tek '=' yazın."),
                          lineReads(c, QStringLiteral("%1 = %2").arg(name, rest)), c);
        return text + QStringLiteral(" Değer vermek için '=' yazın: %1 = %2.").arg(name, rest);
    }
    // A built-in's name given a value above, in the place where this name should have got it.
    static const QRegularExpression assignedBuiltin = re(QStringLiteral("^\\s*([^\\W\\d]\\w*)\\s*=(?!=)"));
    static const QRegularExpression loopBuiltin = re(QStringLiteral("^\\s*for\\s+([\\w\\s,]+?)\\s+in\\b"));
    const int from = p.failed >= 0 && p.failed < p.lines.size() ? p.failed - 1 : int(p.lines.size()) - 1;
    for (int i = from; i >= 0; --i) {
        QStringList targets;
        const QRegularExpressionMatch a = assignedBuiltin.match(p.lines[i]);
        if (a.hasMatch())
            targets << a.captured(1);
        const QRegularExpressionMatch f = loopBuiltin.match(p.lines[i]);
        if (f.hasMatch())
            for (const QString &t : f.captured(1).split(QLatin1Char(',')))
                targets << t.trimmed();
        for (const QString &t : targets)
            if (isBuiltinFunction(t))
                return QStringLiteral("Satır %1'de Python'un kendi fonksiyonu %2 adına değer veriliyor (%3); %4 ise hiçbir "
                                      "yerde değer almıyor. Orada %4 yazmak istemiş olabilirsiniz.")
                    .arg(QString::number(i + 1), quoted(t), p.lines[i].trimmed(), quoted(name));
    }
    return misspeltName(name, c);
}

} // namespace

HintAdvice undefinedNameRule(const Case &c)
{
    return nameHint(c.message.captured(1), c);
}

// A function that changes a variable of the program's top level (puan += 10) without global: the
// assignment makes the name the function's own, read before it has a value. The line that
// declares it global opens the function's body, unless the function gives it back with return
// (then a value of its own was meant) or takes it as a parameter.
HintAdvice globalInFunctionRule(const Case &c)
{
    const QString name = c.message.captured(1);
    const Program &p = c.program;
    const int def = p.failed >= 0 ? p.enclosingDef(p.failed) : -1;
    if (def < 0 || indentOf(p.lines[def]) > 0)
        return HintAdvice();
    static const QRegularExpression header = re(QStringLiteral("^def\\s+\\w+\\s*\\((.*)\\)"));
    const QString params = header.match(masked(p.lines[def]).trimmed()).captured(1);
    const QRegularExpression word = re(QStringLiteral("(?<![\\w.])%1(?!\\w)").arg(QRegularExpression::escape(name)));
    if (word.match(params).hasMatch())
        return HintAdvice();
    bool topLevel = false;
    for (const int l : bindingLines(name, p))
        topLevel = topLevel || (p.enclosingDef(l) < 0 && indentOf(p.lines[l]) == 0 && l != def);
    if (!topLevel)
        return HintAdvice();
    static const QRegularExpression given = re(QStringLiteral("^\\s*(?:return|global|nonlocal)\\b(.*)$"));
    int body = -1;
    for (int i = def + 1; i < p.lines.size(); ++i) {
        const QString t = p.lines[i].trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
            continue;
        if (indentOf(p.lines[i]) <= indentOf(p.lines[def]))
            break;
        if (body < 0)
            body = i;
        const QRegularExpressionMatch g = given.match(masked(p.lines[i]));
        if (g.hasMatch() && word.match(g.captured(1)).hasMatch())
            return HintAdvice();
    }
    if (body < 0)
        return HintAdvice();
    const QString indent = p.lines[body].left(int(p.lines[body].indexOf(p.lines[body].trimmed())));
    return stated(QStringLiteral("%1 programın en üstünde değer aldı; fonksiyonun içinde ona değer verildiği için Python onu "
                                 "fonksiyonun kendi değişkeni sayıyor. Dışarıdakini değiştirmek için fonksiyonun başında "
                                 "global %2 yazın.").arg(quoted(name), name),
                  CodeProposal::inserting(def + 1, indent + QStringLiteral("global ") + name), c);
}

// A value the object keeps, written in a method without self.
HintAdvice selfLeftOutRule(const Case &c)
{
    const QString name = c.message.captured(1);
    if (nameErrorHint(name, c.programText, c.failedLine) != QLatin1String(" It is an attribute of the object."))
        return QString();
    const QRegularExpression kept = re(QStringLiteral("\\bself\\.%1\\s*=(?!=)").arg(name));
    for (int i = 0; i < c.program.lines.size(); ++i)
        if (kept.match(c.program.lines[i]).hasMatch())
            return QStringLiteral("%1, satır %2'de self.%3 olarak nesneye kondu; burada da self.%3 yazın.")
                .arg(quoted(name), QString::number(i + 1), name);
    return QString();
}

} // namespace hint

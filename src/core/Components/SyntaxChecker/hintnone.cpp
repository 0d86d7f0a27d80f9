#include "hintrules.h"

// The None family: a value that is None where the line uses it, and why it is None.
namespace hint {

namespace {

// Why a value is None: the call that gave it, said about the learner's names.
QString noneCause(const QString &what, const QString &value, const Program &p, int valueLine)
{
    const QString called = callee(value);
    if (called.isEmpty())
        return QString();
    const QString where = valueLine >= 0 ? QStringLiteral(" (satır %1)").arg(valueLine + 1) : QString();
    const int dot = int(called.lastIndexOf(QLatin1Char('.')));
    const QString method = dot >= 0 ? called.mid(dot + 1) : QString();
    const QString subject = what == value ? quoted(value) : quoted(what);
    if (dot >= 0 && inPlaceMethod(method)) {
        const QString owner = called.left(dot);
        if (method == QLatin1String("sort"))
            return QStringLiteral("%1 None, çünkü %2%3 listeyi yerinde sıralar ve None döndürür. Önce yalnızca %4.sort() "
                                  "yazın, sonra %4'i kullanın (ya da sıralanmış kopya için sorted(%4)).")
                .arg(subject, quoted(value), where, owner);
        return QStringLiteral("%1 None, çünkü %2%3 %4'i yerinde değiştirir ve None döndürür; sonucunu bir değişkene "
                              "atamayın, yalnızca %5 yazın ve sonra %4'i kullanın.")
            .arg(subject, quoted(value), where, owner, value.trimmed());
    }
    if (called == QLatin1String("print"))
        return QStringLiteral("%1 None, çünkü print()%2 yalnızca ekrana yazar, değer döndürmez.").arg(subject, where);
    if (called == QLatin1String("input") || called.contains(QLatin1Char('.')))
        return QString();
    QString params;
    const int def = p.definition(called, &params);
    if (def < 0)
        return QString();
    if (!p.returnsValue(def))
        return QStringLiteral("%1 None, çünkü %2 fonksiyonu (satır %3) sonucunu return ile döndürmüyor; return "
                              "olmayan bir fonksiyon None verir. Fonksiyonun içinde sonucu print() ile yazmak yerine "
                              "return ile döndürün.")
            .arg(subject, quoted(called), QString::number(def + 1));
    return QStringLiteral("%1 None, çünkü %2 fonksiyonu (satır %3) bazı durumlarda return satırına ulaşmadan bitiyor "
                          "ve o zaman None veriyor; her yolda bir değer döndürdüğünden emin olun.")
        .arg(subject, quoted(called), QString::number(def + 1));
}

} // namespace

// Why the name or stretch `what` of the failing line is None.
QString noneHint(const QString &what, const Program &p)
{
    const QString w = what.trimmed();
    if (!callee(w).isEmpty())
        return noneCause(w, w, p, -1);
    if (!isName(w))
        return QString();
    const Program::Assignment a = p.lastAssignment(w);
    if (a.line < 0)
        return QString();
    if (a.value == QLatin1String("None"))
        return QStringLiteral("%1, satır %2'de None değerini almış ve sonra başka bir değer almamış.")
            .arg(quoted(w), QString::number(a.line + 1));
    return noneCause(w, a.value, p, a.line);
}

QString noneValueRule(const Case &c)
{
    static const QRegularExpression candidates = re(QStringLiteral("(?<![\\w.])([^\\W\\d][\\w.]*(?:\\([^()]*\\))?)\\s*\\["
                                                                   "|\\bin\\s+([^\\W\\d][\\w.]*(?:\\([^()]*\\))?)"
                                                                   "|len\\(\\s*([^\\W\\d][\\w.]*(?:\\([^()]*\\))?)\\s*\\)"
                                                                   "|=\\s*([^\\W\\d][\\w.]*(?:\\([^()]*\\))?)\\s*$"));
    auto it = candidates.globalMatch(masked(c.source));
    while (it.hasNext()) {
        const QRegularExpressionMatch x = it.next();
        for (int g = 1; g <= 4; ++g) {
            if (x.capturedStart(g) < 0)
                continue;
            const QString hint = noneHint(c.source.mid(x.capturedStart(g), x.capturedLength(g)), c.program);
            if (!hint.isEmpty())
                return hint;
        }
    }
    return QString();
}

} // namespace hint

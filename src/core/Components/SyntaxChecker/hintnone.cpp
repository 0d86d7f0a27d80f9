#include "hintrules.h"

// The None family: a value that is None where the line uses it, and why it is None (the call that
// gave it: a method that changes its object in place, a function without return, print, a search
// that found nothing).
namespace hint {

namespace {

// "sorted(x, reverse=True)" for "x.sort(reverse=True)": the call that gives the sorted copy.
QString sortedCall(const QString &owner, const QString &call)
{
    const int open = int(call.indexOf(QLatin1Char('(')));
    const QString args = open >= 0 ? call.mid(open + 1, call.size() - open - 2).trimmed() : QString();
    return args.isEmpty() ? QStringLiteral("sorted(%1)").arg(owner) : QStringLiteral("sorted(%1, %2)").arg(owner, args);
}

// The line `at` read as "<target> = <owner>.<method>(...)" or "return <owner>.<method>(...)":
// the proposal that keeps the change and drops the None.
CodeProposal inPlaceFix(const Case &c, int at, const QString &owner, const QString &method, const QString &call)
{
    const QString line = c.program.lines.value(at).trimmed();
    static const QRegularExpression assigned = re(QStringLiteral("^([^\\W\\d][\\w.]*)\\s*=(?!=)\\s*(.+)$"));
    const QRegularExpressionMatch a = assigned.match(line);
    if (a.hasMatch() && a.captured(2).trimmed() == call) {
        if (a.captured(1) == owner)
            return otherLineReads(c, at, call); // "x = x.sort()": the change alone
        // A sorted copy leaves the list as it was: only when the program does not read it again.
        const QRegularExpression read = re(QStringLiteral("(?<![\\w.])%1(?!\\w)").arg(QRegularExpression::escape(owner)));
        for (int i = at + 1; i < c.program.lines.size(); ++i)
            if (read.match(masked(c.program.lines[i])).hasMatch())
                return CodeProposal();
        if (method == QLatin1String("sort"))
            return otherLineReads(c, at, QStringLiteral("%1 = %2").arg(a.captured(1), sortedCall(owner, call)));
        return CodeProposal();
    }
    if (line == QStringLiteral("return ") + call && method == QLatin1String("sort"))
        return otherLineReads(c, at, QStringLiteral("return ") + sortedCall(owner, call));
    return CodeProposal();
}

// The function defined at `def` ends without giving a value: the line that gives it, when the body
// shows which value (its last line prints it or computes it into a name, or the body builds one
// list, text or count).
CodeProposal missingReturn(const Case &c, int def)
{
    const Program &p = c.program;
    const int depth = indentOf(p.lines[def]);
    int first = -1, last = -1, end = -1; // the body's first line, its last on the body's level, its last
    QStringList built;                   // names the body's level starts empty ([], {}, "", 0)
    int prints = 0;
    bool bareReturn = false;
    static const QRegularExpression empty = re(QStringLiteral("^([^\\W\\d]\\w*)\\s*=\\s*(\\[\\]|\\{\\}|\"\"|''|0|set\\(\\))\\s*$"));
    static const QRegularExpression returnLine = re(QStringLiteral("^return\\b\\s*(\\S?)"));
    for (int i = def + 1; i < p.lines.size(); ++i) {
        const QString t = p.lines[i].trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
            continue;
        if (indentOf(p.lines[i]) <= depth)
            break;
        if (first < 0)
            first = i;
        end = i;
        const QRegularExpressionMatch r = returnLine.match(t);
        if (r.hasMatch() && !r.captured(1).isEmpty())
            return CodeProposal(); // it gives a value on some road
        if (r.hasMatch() && indentOf(p.lines[i]) != indentOf(p.lines[first]))
            return CodeProposal(); // a bare return inside a block
        bareReturn = bareReturn || r.hasMatch();
        if (t.startsWith(QLatin1String("print(")))
            ++prints;
        if (indentOf(p.lines[i]) == indentOf(p.lines[first])) {
            last = i;
            if (const QRegularExpressionMatch e = empty.match(t); e.hasMatch())
                built << e.captured(1);
        }
    }
    if (first < 0)
        return CodeProposal();
    const QString indent = p.lines[first].left(p.lines[first].indexOf(p.lines[first].trimmed()));
    const QString lastLine = p.lines[last].trimmed();
    // Its last line prints the value: that value is to be returned.
    static const QRegularExpression printed = re(QStringLiteral("^print\\((.+)\\)$"));
    const QRegularExpressionMatch pr = printed.match(lastLine);
    if (last == end && pr.hasMatch() && prints == 1 && !bareReturn && !masked(pr.captured(1)).contains(QLatin1Char(',')))
        return otherLineReads(c, last, QStringLiteral("return ") + pr.captured(1).trimmed());
    // The one list (or text, or count) the body builds, or the name its last line computes.
    static const QRegularExpression assignment = re(QStringLiteral("^([^\\W\\d]\\w*)\\s*=(?!=)"));
    built.removeDuplicates();
    QString value;
    if (built.size() == 1)
        value = built.front();
    else if (const QRegularExpressionMatch a = assignment.match(lastLine); a.hasMatch() && last == end && prints == 0)
        value = a.captured(1);
    if (value.isEmpty())
        return CodeProposal();
    if (lastLine == QLatin1String("return") && last == end)
        return otherLineReads(c, last, QStringLiteral("return ") + value);
    if (bareReturn)
        return CodeProposal();
    return CodeProposal::inserting(end + 1, indent + QStringLiteral("return ") + value);
}

// Why a value is None: the call that gave it (`value`, on line `valueLine`, -1 for the failing
// line), said about the learner's names.
HintAdvice noneCause(const QString &what, const QString &value, const Case &c, int valueLine)
{
    const Program &p = c.program;
    const QString called = callee(value);
    if (called.isEmpty())
        return HintAdvice();
    const QString where = valueLine >= 0 ? QStringLiteral(" (satır %1)").arg(valueLine + 1) : QString();
    const int at = valueLine >= 0 ? valueLine : p.failed;
    const int dot = int(called.lastIndexOf(QLatin1Char('.')));
    const QString method = dot >= 0 ? called.mid(dot + 1) : QString();
    const QString subject = what == value ? quoted(value) : quoted(what);
    if (dot >= 0 && inPlaceMethod(method)) {
        const QString owner = called.left(dot);
        const CodeProposal fix = inPlaceFix(c, at, owner, method, value.trimmed());
        if (method == QLatin1String("sort"))
            return stated(QStringLiteral("%1 None, çünkü %2%3 listeyi yerinde sıralar ve None döndürür; sıralanmış kopyayı "
                                         "sorted(%4) verir.")
                              .arg(subject, quoted(value), where, owner),
                          fix, c);
        return stated(QStringLiteral("%1 None, çünkü %2%3 %4'i yerinde değiştirir ve None döndürür; sonucunu bir "
                                     "değişkene atamayın, yalnızca %5 yazın ve sonra %4'i kullanın.")
                          .arg(subject, quoted(value), where, owner, value.trimmed()),
                      fix, c);
    }
    // A search that found nothing gives None (re.match, re.search, a dictionary's get).
    if (called == QLatin1String("re.match") || called == QLatin1String("re.search") || called == QLatin1String("re.fullmatch"))
        return QStringLiteral("%1 None, çünkü %2%3 metinde eşleşme bulamadı; eşleşme olmayınca None verir. Kullanmadan "
                              "önce bakın: if %4:")
            .arg(subject, quoted(value), where, isName(what) ? what.trimmed() : QStringLiteral("eslesme"));
    if (dot >= 0 && method == QLatin1String("get") && knownType(called.left(dot), c) == QLatin1String("dict"))
        return QStringLiteral("%1 None, çünkü %2%3 anahtar sözlükte olmayınca None verir.").arg(subject, quoted(value), where);
    if (called == QLatin1String("print"))
        return QStringLiteral("%1 None, çünkü print()%2 yalnızca ekrana yazar, değer döndürmez.").arg(subject, where);
    if (called == QLatin1String("input") || called.contains(QLatin1Char('.')))
        return HintAdvice();
    QString params;
    const int def = p.definition(called, &params);
    if (def < 0)
        return HintAdvice();
    // Every return of the function returns the None of a method that changes in place.
    static const QRegularExpression returned = re(QStringLiteral("^\\s*return\\s+([^\\W\\d][\\w.]*)\\.(\\w+)\\(.*\\)\\s*$"));
    for (int i = def + 1; i < p.lines.size() && (p.lines[i].trimmed().isEmpty() || indentOf(p.lines[i]) > indentOf(p.lines[def])); ++i) {
        const QRegularExpressionMatch r = returned.match(p.lines[i]);
        if (r.hasMatch() && inPlaceMethod(r.captured(2))) {
            const QString call = p.lines[i].trimmed().mid(7).trimmed();
            const CodeProposal fix = inPlaceFix(c, i, r.captured(1), r.captured(2), call);
            return stated(QStringLiteral("%1 None, çünkü %2 fonksiyonu satır %3'te %4 döndürüyor: %5 değiştirdiği değeri "
                                         "değil None verir.")
                              .arg(subject, quoted(called), QString::number(i + 1), quoted(call), r.captured(2) + QStringLiteral("()")),
                          fix, c);
        }
    }
    if (!p.returnsValue(def))
        return stated(QStringLiteral("%1 None, çünkü %2 fonksiyonu (satır %3) sonucunu return ile döndürmüyor; return "
                                     "olmayan bir fonksiyon None verir. Fonksiyonun içinde sonucu print() ile yazmak "
                                     "yerine return ile döndürün.")
                          .arg(subject, quoted(called), QString::number(def + 1)),
                      missingReturn(c, def), c);
    return QStringLiteral("%1 None, çünkü %2 fonksiyonu (satır %3) bazı durumlarda return satırına ulaşmadan bitiyor "
                          "ve o zaman None veriyor; her yolda bir değer döndürdüğünden emin olun.")
        .arg(subject, quoted(called), QString::number(def + 1));
}

} // namespace

// Why the name or stretch `what` of the failing line is None: the call on the line, or the value
// the name last got (where the run's report, or the name's only binding, says).
HintAdvice noneHint(const QString &what, const Case &c)
{
    const QString w = what.trimmed();
    if (!callee(w).isEmpty())
        return noneCause(w, w, c, -1);
    if (!isName(w))
        return HintAdvice();
    const QString known = c.facts ? c.facts->typeOf(w) : QString();
    if (!known.isEmpty() && known != QLatin1String("NoneType"))
        return HintAdvice();
    const Binding b = bindingOf(w, c);
    if (b.line < 0 || b.value.isEmpty())
        return HintAdvice();
    if (b.value == QLatin1String("None"))
        return QStringLiteral("%1, satır %2'de None değerini almış ve sonra başka bir değer almamış.")
            .arg(quoted(w), QString::number(b.line + 1));
    return noneCause(w, b.value, c, b.line);
}

HintAdvice noneValueRule(const Case &c)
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
            const HintAdvice hint = noneHint(c.source.mid(x.capturedStart(g), x.capturedLength(g)), c);
            if (!hint.isEmpty())
                return hint;
        }
    }
    return HintAdvice();
}

} // namespace hint

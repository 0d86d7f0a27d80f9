#include "hintrules.h"

#include "syntaxhint.h"

// The call family: a function used without calling it, a value called as a function, a call
// with the wrong arguments, a module called.
namespace hint {

namespace {

// A value called as if it were a function: a literal, or a loop's variable.
QString calledValueHint(const QString &type, const QString &source, const Program &p)
{
    const QString m = masked(source);
    static const QRegularExpression literal = re(QStringLiteral("(?<![\\w.])(True|False|None|\\d[\\d.]*|\"~*\"|'~*')\\s*\\("));
    const QRegularExpressionMatch l = literal.match(m);
    if (l.hasMatch()) {
        const QString value = source.mid(l.capturedStart(1), l.capturedLength(1));
        return QStringLiteral("%1 %2, fonksiyon değil; %1(...) diye çağrılamaz. Parantezin önünde bir fonksiyonun adı "
                              "olmalı (print(...), input(...) gibi).")
            .arg(quoted(value), typeWord(type));
    }
    static const QRegularExpression call = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)\\s*\\("));
    auto it = call.globalMatch(m);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (p.definition(name) >= 0 || isPythonBuiltin(name))
            continue;
        const int loop = loopTarget(name, p);
        if (loop >= 0)
            return QStringLiteral("%1, satır %2'deki for döngüsünün değişkeni: %3, fonksiyon değil; %1(...) diye "
                                  "çağrılamaz. Parantezin önünde bir fonksiyonun adı olmalı (print(...) gibi).")
                .arg(quoted(name), QString::number(loop + 1), typeWord(type));
        QString params;
        for (const QString &l2 : p.lines) {
            static const QRegularExpression def = re(QStringLiteral("^\\s*def\\s+\\w+\\s*\\(([^)]*)\\)"));
            const QRegularExpressionMatch d = def.match(l2);
            if (d.hasMatch() && re(QStringLiteral("(?<![\\w.])%1\\b").arg(QRegularExpression::escape(name))).match(d.captured(1)).hasMatch())
                return QStringLiteral("%1 bir parametre: %2, fonksiyon değil; %1(...) diye çağrılamaz. Parantezin önünde "
                                      "bir fonksiyonun adı olmalı (print(...) gibi).")
                    .arg(quoted(name), typeWord(type));
        }
    }
    return QString();
}

// The names a function's body uses that neither its parameters nor the program give a value.
QStringList unknownBodyNames(int def, const QString &params, const Program &p)
{
    QStringList out;
    const int depth = indentOf(p.lines[def]);
    static const QRegularExpression word = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)(?!\\w|\\s*\\()"));
    static const QStringList keywords{QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("not"),
                                      QStringLiteral("in"), QStringLiteral("is"), QStringLiteral("if"),
                                      QStringLiteral("else"), QStringLiteral("elif"), QStringLiteral("for"),
                                      QStringLiteral("while"), QStringLiteral("return"), QStringLiteral("True"),
                                      QStringLiteral("False"), QStringLiteral("None"), QStringLiteral("lambda"),
                                      QStringLiteral("pass"), QStringLiteral("break"), QStringLiteral("continue")};
    for (int i = def + 1; i < p.lines.size(); ++i) {
        if (!p.lines[i].trimmed().isEmpty() && indentOf(p.lines[i]) <= depth)
            break;
        auto it = word.globalMatch(masked(p.lines[i]));
        while (it.hasNext()) {
            const QString w = it.next().captured(1);
            if (keywords.contains(w) || isPythonBuiltin(w) || out.contains(w)
                || re(QStringLiteral("(?<![\\w.])%1\\b").arg(QRegularExpression::escape(w))).match(params).hasMatch()
                || givenValue(w, p))
                continue;
            out << w;
        }
    }
    return out;
}

QString argumentsHint(const QString &function, const QString &missing, const QString &source, const Program &p)
{
    QString name = function;
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    const QString owner = dot >= 0 ? name.left(dot) : QString();
    if (dot >= 0)
        name = name.mid(dot + 1);
    const QString m = masked(source);
    if (!owner.isEmpty() && p.definesClass(owner) && name != QLatin1String("__init__")) {
        const QRegularExpression onClass = re(QStringLiteral("(?<![\\w.])%1\\.%2\\s*\\(").arg(QRegularExpression::escape(owner), QRegularExpression::escape(name)));
        if (onClass.match(m).hasMatch())
            return QStringLiteral("%1 sınıfın kendisi üzerinden çağrılmış, bu yüzden self yerine geçecek bir nesne yok. "
                                  "Metodu bir nesne üzerinden çağırın: önce nesne = %2(...), sonra nesne.%3(...).")
                .arg(quoted(owner + QLatin1Char('.') + name + QStringLiteral("(...)")), owner, name);
    }
    if (name == QLatin1String("<lambda>")) {
        // A lambda without the parameter its body uses.
        static const QRegularExpression lambda = re(QStringLiteral("\\blambda\\s*([^:]*):([^,)]*)"));
        const QRegularExpressionMatch l = lambda.match(m);
        if (!l.hasMatch())
            return QString();
        static const QRegularExpression word = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)(?!\\w|\\s*\\()"));
        auto it = word.globalMatch(l.captured(2));
        while (it.hasNext()) {
            const QString w = it.next().captured(1);
            if (!isPythonBuiltin(w) && !givenValue(w, p))
                return QStringLiteral("%1 parametresiz yazılmış, ama gövdesinde kullanılan %2 hiçbir yerde değer almıyor: "
                                      "lambda'nın parametresi olmalı: lambda %3: ...")
                    .arg(quoted(source.mid(l.capturedStart(0), l.capturedStart(2) - l.capturedStart(0))), quoted(w), w);
        }
        return QString();
    }
    QString params;
    const int def = p.definition(name, &params);
    if (def < 0)
        return QString();
    const QStringList unknown = missing.isEmpty() ? unknownBodyNames(def, params, p) : QStringList();
    if (!unknown.isEmpty())
        return QStringLiteral("%1, satır %2'de def %3(%4) olarak tanımlı; gövdesinde kullanılan %5 ise ne tanımda ne "
                              "programda değer alıyor. Tanıma eklemek istemiş olabilirsiniz: def %3(%6).")
            .arg(quoted(name), QString::number(def + 1), name, params, quoted(unknown.first()),
                 (params.trimmed().endsWith(QLatin1Char(',')) || params.trimmed().isEmpty()
                      ? params.trimmed() + (params.trimmed().isEmpty() ? QString() : QStringLiteral(" "))
                      : params.trimmed() + QStringLiteral(", "))
                     + unknown.first());
    const QString call = name == QLatin1String("__init__") && !owner.isEmpty() ? owner : name;
    QString text = QStringLiteral("%1, satır %2'de def %3(%4) olarak tanımlı")
                       .arg(quoted(call), QString::number(def + 1), name, params);
    if (!missing.isEmpty())
        text += QStringLiteral("; bu satırdaki %1(...) çağrısında %2 için değer verilmemiş.").arg(call, missing);
    else
        text += QStringLiteral("; bu satırdaki %1(...) çağrısındaki değerlerin sayısı tanımdaki adlarla aynı olmalı.").arg(call);
    return text;
}

QString moduleCallHint(const QString &source, const Program &p)
{
    static const QRegularExpression call = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)\\s*\\("));
    auto it = call.globalMatch(masked(source));
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (!p.importsModule(name))
            continue;
        const QStringList inside = typeMethods().value(QStringLiteral("module ") + name);
        return QStringLiteral("%1 bir modül, fonksiyon değil; modülün içindekini çağırın: %2.ad(...)%3.")
            .arg(quoted(name), name,
                 inside.isEmpty() ? QString()
                                  : QStringLiteral(" (ör. %1)").arg(name + QLatin1Char('.') + inside.first() + QStringLiteral("(...)")));
    }
    return QString();
}

} // namespace

QString uncalledHint(const QString &source, const Program &p, const QString &converter)
{
    const QString m = masked(source);
    static const QRegularExpression attribute = re(QStringLiteral("([^\\W\\d][\\w]*(?:\\.[^\\W\\d]\\w*)*)\\.([^\\W\\d]\\w*)(?!\\s*[\\w(])"));
    static const QRegularExpression bare = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)(?![\\w.(\\[])"));
    static const QStringList builtins{QStringLiteral("input"), QStringLiteral("len"), QStringLiteral("print"),
                                      QStringLiteral("sum"), QStringLiteral("max"), QStringLiteral("min"),
                                      QStringLiteral("round"), QStringLiteral("abs"), QStringLiteral("sorted")};
    const QString how = converter.isEmpty()
        ? QStringLiteral("Değerini almak için çağırın, sonuna parantez ekleyerek")
        : QStringLiteral("%1() onu çeviremez: önce çağırın, sonuna parantez ekleyerek").arg(converter);
    auto it = bare.globalMatch(m);
    while (it.hasNext()) {
        const QRegularExpressionMatch x = it.next();
        const QString name = x.captured(1);
        // A name that was given a function or method itself, not what calling it gives.
        const Program::Assignment a = p.lastAssignment(name);
        static const QRegularExpression uncalled = re(QStringLiteral("^([^\\W\\d][\\w]*(?:\\.[^\\W\\d]\\w*)*)$"));
        const QRegularExpressionMatch u = uncalled.match(a.value);
        if (a.line >= 0 && u.hasMatch() && a.line != p.failed) {
            const QString value = u.captured(1);
            const int dot = int(value.lastIndexOf(QLatin1Char('.')));
            const QString last = dot >= 0 ? value.mid(dot + 1) : value;
            if ((dot >= 0 && (inPlaceMethod(last) || typeMethodName(last))) || builtins.contains(value) || p.definition(value) >= 0)
                return QStringLiteral("%1, satır %2'de %3 değerini aldı: bu bir %4 adı, çağrılmamış. Sonucunu almak için "
                                      "orada parantez ekleyin: %5 = %3().")
                    .arg(quoted(name), QString::number(a.line + 1), value,
                         dot >= 0 ? QStringLiteral("metodun") : QStringLiteral("fonksiyonun"), name);
        }
        if (builtins.contains(name) || p.definition(name) >= 0) {
            const QString call = name == QLatin1String("input") ? QStringLiteral("input(\"...\")") : name + QStringLiteral("(...)");
            return QStringLiteral("%1 bir fonksiyonun adı; burada çağrılmadan kullanılmış. %2: %3.")
                .arg(quoted(name), how, call);
        }
    }
    auto jt = attribute.globalMatch(m);
    while (jt.hasNext()) {
        const QRegularExpressionMatch x = jt.next();
        if (x.captured(1).startsWith(QLatin1String("self")) && !x.captured(2).isEmpty() && converter.isEmpty()) {
            // self.x is usually a value; only a known method is reported below.
        }
        static const QStringList methods{QStringLiteral("upper"), QStringLiteral("lower"), QStringLiteral("strip"),
                                         QStringLiteral("title"), QStringLiteral("capitalize"), QStringLiteral("split"),
                                         QStringLiteral("keys"), QStringLiteral("values"), QStringLiteral("items"),
                                         QStringLiteral("copy"), QStringLiteral("pop"), QStringLiteral("isdigit"),
                                         QStringLiteral("isupper"), QStringLiteral("islower"), QStringLiteral("lstrip"),
                                         QStringLiteral("rstrip"), QStringLiteral("swapcase"), QStringLiteral("count"),
                                         QStringLiteral("index"), QStringLiteral("find"), QStringLiteral("replace"),
                                         QStringLiteral("readlines"), QStringLiteral("read"), QStringLiteral("readline"),
                                         QStringLiteral("today"), QStringLiteral("now"), QStringLiteral("time")};
        const QString method = x.captured(2);
        bool own = false;
        for (const QString &l : p.lines)
            own = own || re(QStringLiteral("^\\s*def\\s+%1\\s*\\(\\s*self").arg(QRegularExpression::escape(method))).match(l).hasMatch();
        if (methods.contains(method) || own) {
            const QString stretch = x.captured(0);
            return QStringLiteral("%1 bir metodun adı; burada çağrılmadan kullanılmış. %2: %3().")
                .arg(quoted(stretch), how, stretch);
        }
    }
    return QString();
}

QString convertedCallableRule(const Case &c)
{
    return uncalledHint(c.source, c.program, c.message.captured(1));
}

QString uncalledValueRule(const Case &c)
{
    return uncalledHint(c.source, c.program, QString());
}

QString missingArgumentRule(const Case &c)
{
    return argumentsHint(c.message.captured(1), c.message.captured(2), c.source, c.program);
}

QString argumentCountRule(const Case &c)
{
    return argumentsHint(c.message.captured(1), QString(), c.source, c.program);
}

// A built-in's name given a value above (print = ..., input = int(...)): it is no function now.
QString notCallableRule(const Case &c)
{
    static const QRegularExpression call = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)\\s*\\("));
    auto it = call.globalMatch(masked(c.source));
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        const Program::Assignment a = c.program.lastAssignment(name);
        if (a.line < 0 || c.program.definition(name) >= 0)
            continue;
        return QStringLiteral("%1, satır %2'de bir değer aldı (%5 = %3); bu yüzden artık fonksiyon değil, %4. "
                              "Değişkene başka bir ad verin ki %5() yine fonksiyon olarak çağrılabilsin.")
            .arg(quoted(name), QString::number(a.line + 1), a.value, typeWord(c.message.captured(1)), name);
    }
    return calledValueHint(c.message.captured(1), c.source, c.program);
}

QString moduleCalledRule(const Case &c)
{
    return moduleCallHint(c.source, c.program);
}

} // namespace hint

/*
 * Explains, in Turkish, why Python refused a call in the learner's line, and proposes a corrected
 * line where the program leaves one clear choice. The rules take a function, type or keyword from
 * the groups captured in the interpreter's message and pass it to shared builders for uncalled
 * functions, wrong arguments, wrong keywords and called values. A builder searches a masked copy
 * of the failing line, then looks in the program for the definition, binding or parameter that
 * explains the name it found. Positions found in the masked copy are used to cut and edit the real
 * line, so the two must stay aligned character for character. An empty result means the case is
 * not decided, and an advice may carry text without a proposal.
 */
#include "hintrules.h"

#include "syntaxhint.h"
#include "wordedit.h"

// The call family: a function used without calling it, a value called as a function, a call
// with the wrong arguments, a module called.
namespace hint {

namespace {

// A value called as if it were a function: a number before a bracket (a product in maths), a
// literal, a loop's variable, a parameter.
HintAdvice calledValueHint(const QString &type, const Case &c)
{
    const QString &source = c.source;
    const Program &p = c.program;
    // Brackets and words inside a text must not look like calls, so the patterns below run on the
    // masked line.
    const QString m = masked(source);
    // The lookbehind keeps the digits of a name or the tail of a decimal from counting as a number
    // of their own: x2(3) does not match, 2(3) does.
    static const QRegularExpression number = re(QStringLiteral("(?<![\\w.])(\\d+(?:\\.\\d+)?)\\s*\\("));
    const QRegularExpressionMatch n = number.match(m);
    // The message's type must be a number too; otherwise a number standing before a bracket is not
    // what Python tried to call.
    if (n.hasMatch() && isNumberType(type)) {
        const QString value = n.captured(1);
        // The match ends with the bracket, which the edit leaves in place: in 3 (a + b) the match
        // is three characters long, the first two are replaced by "3 * ", and the line reads 3 *
        // (a + b).
        const CodeProposal fix = lineEdit(c, n.capturedStart(0), n.capturedLength(0) - 1, value + QStringLiteral(" * "));
        return stated(QStringLiteral("%1 bir sayı, fonksiyon değil; matematikteki gibi yan yana yazmak Python'da çarpma "
                                      "değildir, çarpmak için «*» yazılır: %2 * (...).")
                           .arg(quoted(value), value),
                       fix, c);
    }
    // Masking leaves a text's quotes and fills its inside with ~, which is what the two quoted
    // alternatives expect.
    static const QRegularExpression literal = re(QStringLiteral("(?<![\\w.])(True|False|None|\"~*\"|'~*')\\s*\\("));
    const QRegularExpressionMatch l = literal.match(m);
    if (l.hasMatch()) {
        // The wording is cut from the real line, since the masked one no longer holds the text's
        // letters.
        const QString value = source.mid(l.capturedStart(1), l.capturedLength(1));
        return QStringLiteral("%1 %2, fonksiyon değil; %1(...) diye çağrılamaz. Parantezin önünde bir fonksiyonun adı "
                              "olmalı (print(...), input(...) gibi).")
            .arg(quoted(value), typeWord(type));
    }
    static const QRegularExpression call = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)\\s*\\("));
    auto it = call.globalMatch(m);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        // A name the program defines, or one that is a Python built-in, can rightly stand before a
        // bracket, so the search goes on to the next call in the line.
        if (p.definition(name) >= 0 || isPythonBuiltin(name))
            continue;
        // A loop variable is tried before a parameter. The index counts lines from zero and is
        // negative when no loop sets the name, hence the + 1 in the sentence.
        const int loop = loopTarget(name, p);
        if (loop >= 0)
            return QStringLiteral("%1, satır %2'deki for döngüsünün değişkeni: %3, fonksiyon değil; %1(...) diye "
                                  "çağrılamaz. Parantezin önünde bir fonksiyonun adı olmalı (print(...) gibi).")
                .arg(quoted(name), QString::number(loop + 1), typeWord(type));
        for (const QString &l2 : p.lines) {
            static const QRegularExpression def = re(QStringLiteral("^\\s*def\\s+\\w+\\s*\\(([^)]*)\\)"));
            const QRegularExpressionMatch d = def.match(l2);
            // The name is compared as a whole word inside the def's brackets, so a parameter
            // called notlar does not answer for a call of not1 or n.
            if (d.hasMatch() && re(QStringLiteral("(?<![\\w.])%1\\b").arg(QRegularExpression::escape(name))).match(d.captured(1)).hasMatch())
                return QStringLiteral("%1 bir parametre: %2, fonksiyon değil; %1(...) diye çağrılamaz. Parantezin önünde "
                                      "bir fonksiyonun adı olmalı (print(...) gibi).")
                    .arg(quoted(name), typeWord(type));
        }
    }
    return HintAdvice();
}

// The names a function's body uses that neither its parameters nor the program give a value.
QStringList unknownBodyNames(int def, const QString &params, const Program &p)
{
    // Names are kept in the order the body first uses them and without duplicates; argumentsHint
    // proposes the first one as the forgotten parameter.
    QStringList out;
    const int depth = indentOf(p.lines[def]);
    // Names after a dot and names being called are left out. The \w in the lookahead stops the
    // pattern from backing off to part of a word: without it, topla( would still match as topl.
    static const QRegularExpression word = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)(?!\\w|\\s*\\()"));
    static const QStringList keywords{QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("not"),
                                      QStringLiteral("in"), QStringLiteral("is"), QStringLiteral("if"),
                                      QStringLiteral("else"), QStringLiteral("elif"), QStringLiteral("for"),
                                      QStringLiteral("while"), QStringLiteral("return"), QStringLiteral("True"),
                                      QStringLiteral("False"), QStringLiteral("None"), QStringLiteral("lambda"),
                                      QStringLiteral("pass"), QStringLiteral("break"), QStringLiteral("continue")};
    for (int i = def + 1; i < p.lines.size(); ++i) {
        // The body ends at the first line that is not blank and is indented no deeper than the
        // def. Blank lines are passed over, because their indent says nothing about the block.
        if (!p.lines[i].trimmed().isEmpty() && indentOf(p.lines[i]) <= depth)
            break;
        auto it = word.globalMatch(masked(p.lines[i]));
        while (it.hasNext()) {
            const QString w = it.next().captured(1);
            // What remains after these tests is a plain name with no source for its value: not a
            // keyword, a built-in, a parameter or something the program assigns.
            if (keywords.contains(w) || isPythonBuiltin(w) || out.contains(w)
                || re(QStringLiteral("(?<![\\w.])%1\\b").arg(QRegularExpression::escape(w))).match(params).hasMatch()
                || givenValue(w, p))
                continue;
            out << w;
        }
    }
    return out;
}

// Whether the def at `def` is a method: the nearest block above it at a smaller indent is a class.
bool isMethod(const Program &p, int def)
{
    // The nearest head decides, so a def nested inside a method is not itself taken for a method.
    const QList<int> heads = p.blockHeads(def);
    return !heads.isEmpty() && p.lines[heads.front()].trimmed().startsWith(QLatin1String("class "));
}

// The one name the program gives an object of `cls` (x = cls(...)), empty when none or several.
QString onlyInstance(const QString &cls, const Program &p)
{
    // A line such as k = Kedi("Pamuk") gives k for the class Kedi.
    const QRegularExpression made = re(QStringLiteral("^\\s*([^\\W\\d]\\w*)\\s*=\\s*%1\\s*\\(").arg(QRegularExpression::escape(cls)));
    QStringList names;
    for (const QString &l : p.lines)
        if (const QRegularExpressionMatch x = made.match(l); x.hasMatch())
            names << x.captured(1);
    // Assigning the same name twice still leaves one candidate; two different names leave it open
    // which object was meant, and then nothing is returned.
    names.removeDuplicates();
    return names.size() == 1 ? names.front() : QString();
}

// `missing` holds the names the message lists as not given, quotes included, and is empty when the
// message complains about the number of values instead. The special cases (a call on the class, a
// lambda, randint) come first because they need no def of that name or have a better answer than
// the def would give; the rest depends on finding the definition in the program.
HintAdvice argumentsHint(const QString &function, const QString &missing, const Case &c)
{
    const Program &p = c.program;
    const QString &source = c.source;
    QString name = function;
    // A qualified name is split at its last dot: Kedi.ses gives the owner Kedi and the name ses,
    // while a plain topla leaves the owner empty.
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    const QString owner = dot >= 0 ? name.left(dot) : QString();
    if (dot >= 0)
        name = name.mid(dot + 1);
    const QString m = masked(source);
    // __init__ is left out because it is normally reached by calling the class, where no object is
    // expected before the dot.
    if (!owner.isEmpty() && p.definesClass(owner) && name != QLatin1String("__init__")) {
        const QRegularExpression onClass = re(QStringLiteral("(?<![\\w.])%1\\.%2\\s*\\(").arg(QRegularExpression::escape(owner), QRegularExpression::escape(name)));
        const QRegularExpressionMatch x = onClass.match(m);
        if (x.hasMatch()) {
            // The object the program made of the class is the one meant.
            const QString object = onlyInstance(owner, p);
            // Just the class name is replaced, so with k = Kedi() in the program Kedi.ses()
            // becomes k.ses(). Without a single known object the sentence still explains the
            // mistake, but no line is proposed.
            const CodeProposal fix = object.isEmpty() ? CodeProposal() : lineEdit(c, x.capturedStart(0), int(owner.size()), object);
            return stated(QStringLiteral("%1 sınıfın kendisi üzerinden çağrılmış, bu yüzden self yerine geçecek bir nesne "
                                          "yok. Metodu bir nesne üzerinden çağırın: önce nesne = %2(...), sonra "
                                          "nesne.%3(...).")
                               .arg(quoted(owner + QLatin1Char('.') + name + QStringLiteral("(...)")), owner, name),
                           fix, c);
        }
    }
    if (name == QLatin1String("<lambda>")) {
        // A lambda without the parameter its body uses.
        static const QRegularExpression lambda = re(QStringLiteral("\\blambda\\s*([^:]*):([^,)]*)"));
        // The body is read up to the first comma or closing bracket, which is where a lambda
        // passed as an argument usually ends.
        const QRegularExpressionMatch l = lambda.match(m);
        if (!l.hasMatch())
            return HintAdvice();
        static const QRegularExpression word = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)(?!\\w|\\s*\\()"));
        auto it = word.globalMatch(l.captured(2));
        while (it.hasNext()) {
            const QString w = it.next().captured(1);
            // The first body name that is neither a built-in nor given a value by the program is
            // taken as the missing parameter: for lambda: x * 2 that is x, if nothing assigns x.
            if (!isPythonBuiltin(w) && !givenValue(w, p))
                return QStringLiteral("%1 parametresiz yazılmış, ama gövdesinde kullanılan %2 hiçbir yerde değer almıyor: "
                                      "lambda'nın parametresi olmalı: lambda %3: ...")
                    .arg(quoted(source.mid(l.capturedStart(0), l.capturedStart(2) - l.capturedStart(0))), quoted(w), w);
        }
        return HintAdvice();
    }
    // random.randint(6): a range needs its lower end too.
    if (function.endsWith(QLatin1String("randint")) && missing == QLatin1String("'b'")) {
        // The dotted spelling is looked for first, and the bare randint, as used after a from
        // import, when the line has no dotted call.
        const QList<CallSite> calls = callsOf(QStringLiteral("random.randint"), c.source).isEmpty()
            ? callsOf(QStringLiteral("randint"), c.source) : callsOf(QStringLiteral("random.randint"), c.source);
        if (calls.size() == 1 && topLevelParts(calls.front().args).size() == 1) {
            const CallSite &k = calls.front();
            const QString upper = k.args.trimmed();
            // What stands between the brackets is replaced and the brackets stay: randint(6)
            // becomes randint(1, 6). The given value is taken as the upper limit.
            const CodeProposal fix = lineEdit(c, k.open + 1, k.close - k.open - 1, QStringLiteral("1, ") + upper);
            return stated(QStringLiteral("randint iki sınır ister, alt ve üst sınırı: 1 ile %1 arasında bir sayı için "
                                          "randint(1, %1).").arg(upper),
                           fix, c);
        }
        // With several calls in the line, or a call that does not hold exactly one value, the
        // place to edit is not clear, so a general example is given instead.
        return QStringLiteral("randint iki sınır ister, alt ve üst sınırı: randint(1, 6) 1 ile 6 arasında bir sayı verir.");
    }
    QString params;
    // Everything below quotes the def's own line and parameters, so a function the program does
    // not define gets no hint here.
    const int def = p.definition(name, &params);
    if (def < 0)
        return HintAdvice();
    // Body names matter when the count is wrong: with def topla(a) returning a + b and the call
    // topla(3, 4), the unknown name b shows which parameter was left out. When the message already
    // names the missing values, the definition is taken as it stands.
    const QStringList unknown = missing.isEmpty() ? unknownBodyNames(def, params, p) : QStringList();
    const QStringList declared = topLevelParts(params);
    // A method written without self: the object takes the place of its first parameter.
    if (missing.isEmpty() && isMethod(p, def) && (declared.isEmpty() || declared.front() != QLatin1String("self"))) {
        // self goes straight after the opening bracket: def ses(): becomes def ses(self): and def
        // ses(ad): becomes def ses(self, ad):. This case returns before the unknown body names are
        // used, because a missing self by itself makes the count differ by one.
        const QString header = p.lines[def].trimmed();
        const int open = int(header.indexOf(QLatin1Char('(')));
        const QString fixed = header.left(open + 1) + (declared.isEmpty() ? QStringLiteral("self") : QStringLiteral("self, "))
            + header.mid(open + 1).trimmed();
        const CodeProposal fix = otherLineReads(c, def, fixed);
        return stated(QStringLiteral("%1, satır %2'de def %3(%4) olarak tanımlı ama bir sınıfın metodu: Python onu bir "
                                      "nesne üzerinden çağırırken nesnenin kendisini ilk değer olarak verir, tanımın ilk "
                                      "parametresi self olmalı.")
                           .arg(quoted(name), QString::number(def + 1), name, params),
                       fix, c);
    }
    if (!unknown.isEmpty()) {
        // The new name is joined to the old parameters in one of three ways: nothing before it
        // when there were none, a space after a trailing comma, and a comma with a space
        // otherwise. So "a" and "a," both give "a, b".
        const QString with = (params.trimmed().endsWith(QLatin1Char(',')) || params.trimmed().isEmpty()
                                  ? params.trimmed() + (params.trimmed().isEmpty() ? QString() : QStringLiteral(" "))
                                  : params.trimmed() + QStringLiteral(", "))
            + unknown.first();
        return QStringLiteral("%1, satır %2'de def %3(%4) olarak tanımlı; gövdesinde kullanılan %5 ise ne tanımda ne "
                              "programda değer alıyor. Tanıma eklemek istemiş olabilirsiniz: def %3(%6).")
            .arg(quoted(name), QString::number(def + 1), name, params, quoted(unknown.first()), with);
    }
    // The learner wrote the class's name, not __init__, so for Kedi.__init__ the sentence speaks
    // of Kedi(...).
    const QString call = name == QLatin1String("__init__") && !owner.isEmpty() ? owner : name;
    QString text = QStringLiteral("%1, satır %2'de def %3(%4) olarak tanımlı")
                       .arg(quoted(call), QString::number(def + 1), name, params);
    // Which value to pass is the learner's to decide, so the missing names are stated without a
    // proposed line.
    if (!missing.isEmpty())
        return text + QStringLiteral("; bu satırdaki %1(...) çağrısında %2 için değer verilmemiş.").arg(call, missing);
    // obj.method(obj, ...): the object given again as the first value.
    if (!owner.isEmpty() && isMethod(p, def)) {
        // The back reference asks for the same name before the dot and as the first value,
        // followed by a comma, as in k.besle(k, 3).
        const QRegularExpression again = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)\\.%1\\s*\\(\\s*\\1\\s*,\\s*").arg(QRegularExpression::escape(name)));
        const QRegularExpressionMatch x = again.match(m);
        if (x.hasMatch()) {
            // The cut runs from just after the bracket to the end of the match, comma and spaces
            // included: in k.besle(k, 3) it starts at position 8 and removes "k, ", leaving
            // k.besle(3).
            const int argAt = x.capturedStart(0) + int(x.captured(0).indexOf(QLatin1Char('('))) + 1;
            const CodeProposal fix = lineEdit(c, argAt, x.capturedEnd(0) - argAt, QString());
            return stated(text + QStringLiteral("; %1 nesnesi self olarak kendiliğinden verilir, parantez içinde bir daha "
                                                 "yazılmaz.").arg(quoted(x.captured(1))),
                           fix, c);
        }
    }
    return text + QStringLiteral("; bu satırdaki %1(...) çağrısındaki değerlerin sayısı tanımdaki adlarla aynı olmalı.").arg(call);
}

// The first called name that the program imports as a module is taken as the one that failed, as
// in random(1, 6) after import random. The result is text alone, since which function of the
// module was meant is not known.
QString moduleCallHint(const QString &source, const Program &p)
{
    static const QRegularExpression call = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)\\s*\\("));
    auto it = call.globalMatch(masked(source));
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (!p.importsModule(name))
            continue;
        // The example call uses the first name the table holds for this module; a module without
        // an entry gets the sentence without an example.
        const QStringList inside = typeMethods().value(QStringLiteral("module ") + name);
        return QStringLiteral("%1 bir modül, fonksiyon değil; modülün içindekini çağırın: %2.ad(...)%3.")
            .arg(quoted(name), name,
                 inside.isEmpty() ? QString()
                                  : QStringLiteral(" (ör. %1)").arg(name + QLatin1Char('.') + inside.first() + QStringLiteral("(...)")));
    }
    return QString();
}

// Methods of the built-in types that are called without a value.
bool calledBare(const QString &method)
{
    // For these names an empty pair of brackets makes a complete call, which is what lets
    // uncalledHint propose a line and not just describe it. Adding a method that needs a value
    // would make it propose a call that fails again.
    static const QStringList bare{QStringLiteral("upper"), QStringLiteral("lower"), QStringLiteral("strip"),
                                  QStringLiteral("title"), QStringLiteral("capitalize"), QStringLiteral("split"),
                                  QStringLiteral("keys"), QStringLiteral("values"), QStringLiteral("items"),
                                  QStringLiteral("copy"), QStringLiteral("isdigit"), QStringLiteral("isupper"),
                                  QStringLiteral("islower"), QStringLiteral("lstrip"), QStringLiteral("rstrip"),
                                  QStringLiteral("swapcase"), QStringLiteral("readlines"), QStringLiteral("read"),
                                  QStringLiteral("readline"), QStringLiteral("today"), QStringLiteral("now"),
                                  QStringLiteral("isalpha"), QStringLiteral("isnumeric"), QStringLiteral("isalnum")};
    return bare.contains(method);
}

} // namespace

// Looks in `stretch` for a function or method that is named but not called. `converter` is the
// conversion that refused it, or empty, and changes nothing but the wording. Names standing alone
// are tried before dotted ones, and the first that fits ends the search.
HintAdvice uncalledHint(const QString &stretch, const Case &c, const QString &converter)
{
    const Program &p = c.program;
    // The stretch's place in the line, for an edit of it.
    const int offset = int(c.source.indexOf(stretch.trimmed()));
    const QString m = masked(stretch);
    // An owner with its calls ("input(...).strip"), then the method's name, not called.
    static const QRegularExpression attribute = re(QStringLiteral("([^\\W\\d]\\w*(?:\\([^()]*\\))?(?:\\.[^\\W\\d]\\w*(?:\\([^()]*\\))?)*)"
                                                                  "\\.([^\\W\\d]\\w*)(?!\\s*[\\w(])"));
    // A name next to a dot or directly before a bracket is no match: in int(input) the pattern
    // passes over int and finds input, and in ad.upper it finds neither part.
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
        const Binding b = bindingOf(name, c);
        static const QRegularExpression uncalled = re(QStringLiteral("^([^\\W\\d][\\w]*(?:\\.[^\\W\\d]\\w*)*)$"));
        const QRegularExpressionMatch u = uncalled.match(b.value);
        // The value must be a bare or dotted name with nothing called, as in buyuk = ad.upper. A
        // binding on the failing line itself is left out, because the advice points to another
        // line as the place to change.
        if (b.line >= 0 && u.hasMatch() && b.line != p.failed) {
            const QString value = u.captured(1);
            const int dot = int(value.lastIndexOf(QLatin1Char('.')));
            const QString last = dot >= 0 ? value.mid(dot + 1) : value;
            QString params;
            // Brackets alone are enough for a method in the bare list or a function of the program
            // without parameters. Otherwise values are needed that cannot be made up, and no line
            // is proposed.
            const bool noArguments = (dot >= 0 && calledBare(last)) || (p.definition(value, &params) >= 0 && params.isEmpty());
            // A plain copy such as a = b passes the pattern as well; this test keeps it out unless
            // the name on the right is a known method, a listed built-in or a function the program
            // defines.
            if ((dot >= 0 && (inPlaceMethod(last) || typeMethodName(last))) || builtins.contains(value) || p.definition(value) >= 0) {
                const CodeProposal fix = noArguments ? otherLineReads(c, b.line, QStringLiteral("%1 = %2()").arg(name, value)) : CodeProposal();
                return stated(QStringLiteral("%1, satır %2'de %3 değerini aldı: bu bir %4 adı, çağrılmamış. Sonucunu almak "
                                              "için orada parantez ekleyin: %5 = %3().")
                                   .arg(quoted(name), QString::number(b.line + 1), value,
                                        dot >= 0 ? QStringLiteral("metodun") : QStringLiteral("fonksiyonun"), name),
                               fix, c);
            }
        }
        QString params;
        const int def = p.definition(name, &params);
        // Here the name in the failing line is itself the function, not a variable that was given
        // one.
        if (builtins.contains(name) || def >= 0) {
            const QString call = name == QLatin1String("input") ? QStringLiteral("input(\"...\")") : name + QStringLiteral("(...)");
            // A function of the program without parameters: calling it is all that is missing.
            const CodeProposal fix = def >= 0 && params.isEmpty() && offset >= 0
                ? lineEdit(c, offset + x.capturedStart(1), int(name.size()), name + QStringLiteral("()")) : CodeProposal();
            // The full call is written in the sentence when the edit exists; a function that may
            // need values is shown with (...) in its place.
            if (!fix.isEmpty())
                return stated(QStringLiteral("%1 bir fonksiyonun adı; burada çağrılmadan kullanılmış. %2: %3().")
                                   .arg(quoted(name), how, name),
                               fix, c);
            return QStringLiteral("%1 bir fonksiyonun adı; burada çağrılmadan kullanılmış. %2: %3.").arg(quoted(name), how, call);
        }
    }
    auto jt = attribute.globalMatch(m);
    while (jt.hasNext()) {
        const QRegularExpressionMatch x = jt.next();
        // These are recognised as uncalled methods too, but no edit is offered for them, unlike
        // the names calledBare accepts.
        static const QStringList methods{QStringLiteral("pop"), QStringLiteral("count"), QStringLiteral("index"),
                                         QStringLiteral("find"), QStringLiteral("replace"), QStringLiteral("time")};
        const QString method = x.captured(2);
        bool own = false;
        // A method of the program's own classes counts when some def of that name has self as its
        // first parameter.
        for (const QString &l : p.lines)
            own = own || re(QStringLiteral("^\\s*def\\s+%1\\s*\\(\\s*self").arg(QRegularExpression::escape(method))).match(l).hasMatch();
        if (calledBare(method) || methods.contains(method) || own) {
            const QString stretchOf = x.captured(0);
            // A zero-length edit at the end of the match inserts the brackets: print(ad.upper)
            // becomes print(ad.upper()). A negative offset means the stretch was not found in the
            // line, so there is no place to insert.
            const CodeProposal fix = calledBare(method) && offset >= 0
                ? lineEdit(c, offset + x.capturedEnd(0), 0, QStringLiteral("()")) : CodeProposal();
            return stated(QStringLiteral("%1 bir metodun adı; burada çağrılmadan kullanılmış. %2: %3().")
                               .arg(quoted(stretchOf), how, stretchOf),
                           fix, c);
        }
    }
    return HintAdvice();
}

// The first group is the conversion that was handed a function, such as int in int(input), and the
// sentence names it.
HintAdvice convertedCallableRule(const Case &c)
{
    return uncalledHint(c.source, c, c.message.captured(1));
}

// No conversion is involved here, so the empty converter selects the general wording.
HintAdvice uncalledValueRule(const Case &c)
{
    return uncalledHint(c.source, c, QString());
}

// The second group, the list of values not given, sends argumentsHint to its sentence about
// missing names.
HintAdvice missingArgumentRule(const Case &c)
{
    return argumentsHint(c.message.captured(1), c.message.captured(2), c);
}

// The empty second argument tells argumentsHint that the number of values is wrong, which opens
// its checks for a forgotten self, a forgotten parameter and an object passed twice.
HintAdvice argumentCountRule(const Case &c)
{
    return argumentsHint(c.message.captured(1), QString(), c);
}

// A value called as a function. A built-in's name given a value (sum = 0, str = input(...)) is no
// function any more; a list, a dictionary or a text called with one value was to be indexed.
HintAdvice notCallableRule(const Case &c)
{
    const QString type = c.message.captured(1);
    static const QRegularExpression call = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)\\s*\\("));
    auto it = call.globalMatch(masked(c.source));
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        // The message gives a type but no name, so the callee is the first called name whose known
        // type equals it and which has no def in the program.
        if (c.program.definition(name) >= 0 || knownType(name, c) != type)
            continue;
        const Binding b = bindingOf(name, c);
        // The built-in's case must precede the indexing one: after str = input(...), str(5) fails
        // on a text, and turning it into str[5] would miss the real cause.
        if (isBuiltinFunction(name) && b.line >= 0 && !b.value.isEmpty())
            return QStringLiteral("%1, satır %2'de bir değer aldı (%5 = %3); bu yüzden artık fonksiyon değil, %4. "
                                  "Değişkene başka bir ad verin ki %5() yine fonksiyon olarak çağrılabilsin.")
                .arg(quoted(name), QString::number(b.line + 1), b.value, typeWord(type), name);
        if (type == QLatin1String("list") || type == QLatin1String("dict") || type == QLatin1String("str")
            || type == QLatin1String("tuple")) {
            const QList<CallSite> calls = callsOf(name, c.source);
            const bool one = calls.size() == 1 && topLevelParts(calls.front().args).size() == 1;
            // The edit covers both brackets, hence the + 1: in notlar(0) they stand at 6 and 8,
            // and three characters become [0]. With several calls or several values the advice is
            // given without a line.
            const CodeProposal fix = one ? lineEdit(c, calls.front().open, calls.front().close - calls.front().open + 1,
                                                    QStringLiteral("[%1]").arg(calls.front().args.trimmed()))
                                         : CodeProposal();
            return stated(QStringLiteral("%1 %2; bir %3 okumak için köşeli parantez kullanılır, normal parantez değil: "
                                          "%4[...].")
                               .arg(quoted(name), typeWord(type),
                                    type == QLatin1String("dict") ? QStringLiteral("anahtarın değerini")
                                                                  : QStringLiteral("elemanını"),
                                    name),
                           fix, c);
        }
    }
    // No name in the line explained the type, so numbers, literals, loop variables and parameters
    // are tried.
    return calledValueHint(type, c);
}

// abs() or round() given a number typed as text: the conversion the program's other uses of the
// name make, else the one the typed value or the call decides (a decimal point, or round() to a
// number of digits: a float), put around the value in the call.
HintAdvice numberOfTextRule(const Case &c)
{
    // An empty first group stands for round, as Python's message about a missing __round__ does
    // not name the function the learner called.
    const QString function = c.message.captured(1).isEmpty() ? QStringLiteral("round") : c.message.captured(1);
    const CallSite call = onlyCall(function, c.source);
    // One value, or two as in round(x, 2), are the forms handled here.
    if (call.values.isEmpty() || call.values.size() > 2)
        return HintAdvice();
    const QString v = call.values.front();
    if (knownType(v, c) != QLatin1String("str"))
        return HintAdvice();
    QString text = QStringLiteral("%1() bir sayı ister; %2 bir metin.").arg(function, quoted(v));
    // The patterns below expect the value as Python displays it, quotes included: '12' is whole,
    // while '3.5', '.5' and '5.' are decimal.
    const std::optional<QString> repr = c.facts ? c.facts->reprOf(v) : std::nullopt;
    static const QRegularExpression whole = re(QStringLiteral("^['\"]\\s*[-+]?\\d+\\s*['\"]$"));
    static const QRegularExpression decimal = re(QStringLiteral("^['\"]\\s*[-+]?(\\d+\\.\\d*|\\.\\d+)\\s*['\"]$"));
    const bool isWhole = repr && whole.match(*repr).hasMatch();
    const bool isDecimal = repr && decimal.match(*repr).hasMatch();
    const std::optional<QString> elsewhere = conversionElsewhere(v, c);
    QString conversion;
    // No conversion is chosen unless the typed text is a number and conversionElsewhere gives an
    // answer, which may be empty. For '3.5' a use of int elsewhere is refused, since int('3.5')
    // fails. With an empty answer, round(x, 2) or a decimal text gives float, while abs(x) on '12'
    // stays undecided.
    if (!elsewhere || (!isWhole && !isDecimal))
        conversion.clear();
    else if (!elsewhere->isEmpty())
        conversion = *elsewhere == QLatin1String("int") && !isWhole ? QString() : *elsewhere;
    else if (isDecimal || call.values.size() == 2)
        conversion = QStringLiteral("float");
    // When nothing decides between the two conversions, both are named and the line is left to the
    // learner.
    if (conversion.isEmpty())
        return text + QStringLiteral(" Önce int() ya da float() ile sayıya çevirin.");
    return stated(text + QStringLiteral(" Önce %1() ile sayıya çevirin.").arg(conversion),
                  lineEdit(c, call.at.front(), int(v.size()), QStringLiteral("%1(%2)").arg(conversion, v)), c);
}

// A class called with values while it has no __init__: a method whose name is __init__ misspelt.
HintAdvice initMisspeltRule(const Case &c)
{
    const QString cls = c.message.captured(1);
    const Program &p = c.program;
    // A program that defines __init__ somewhere is left alone, since a misspelling is then not a
    // likely cause.
    if (!p.definesClass(cls) || p.definition(QStringLiteral("__init__")) >= 0)
        return HintAdvice();
    static const QRegularExpression method = re(QStringLiteral("^\\s+def\\s+([^\\W\\d]\\w*)\\s*\\((.*)$"));
    for (int i = 0; i < p.lines.size(); ++i) {
        const QRegularExpressionMatch m = method.match(p.lines[i]);
        if (!m.hasMatch())
            continue;
        const QString name = m.captured(1);
        // Underscores are dropped before comparing, and one wrong letter is allowed: _init_ gives
        // init at distance 0, __int__ gives int at distance 1. A def outside a class is passed
        // over by isMethod.
        QString letters = name;
        letters.remove(QLatin1Char('_'));
        if (name == QLatin1String("__init__") || textdist::editDistance(letters.toLower(), QStringLiteral("init")) > 1
            || !isMethod(p, i))
            continue;
        const QString header = p.lines[i].trimmed();
        return stated(QStringLiteral("%1 sınıfında __init__ yok; satır %2'deki %3 onun yanlış yazılmışı: iki alt çizgi, "
                                     "init, iki alt çizgi.")
                          .arg(quoted(cls), QString::number(i + 1), quoted(name)),
                      otherLineReads(c, i, QString(header).replace(header.indexOf(name), name.size(), QStringLiteral("__init__"))),
                      c);
    }
    return HintAdvice();
}

// A keyword argument the function does not have: the nearest name it has.
HintAdvice keywordHint(const QString &function, const QString &keyword, const Case &c)
{
    // Only the last part is kept, so Kedi.__init__ is looked up as __init__ and a method by its
    // bare name.
    const QString name = function.section(QLatin1Char('.'), -1);
    QStringList names;
    static const QHash<QString, QStringList> builtins{
        {QStringLiteral("print"), {QStringLiteral("sep"), QStringLiteral("end"), QStringLiteral("file"), QStringLiteral("flush")}},
        {QStringLiteral("sorted"), {QStringLiteral("key"), QStringLiteral("reverse")}},
        {QStringLiteral("sort"), {QStringLiteral("key"), QStringLiteral("reverse")}},
        {QStringLiteral("max"), {QStringLiteral("key"), QStringLiteral("default")}},
        {QStringLiteral("min"), {QStringLiteral("key"), QStringLiteral("default")}},
        {QStringLiteral("round"), {QStringLiteral("ndigits")}},
        {QStringLiteral("open"), {QStringLiteral("mode"), QStringLiteral("encoding"), QStringLiteral("newline")}},
        {QStringLiteral("split"), {QStringLiteral("sep"), QStringLiteral("maxsplit")}},
        {QStringLiteral("enumerate"), {QStringLiteral("start")}}};
    QString params;
    // The program's own function (a class's __init__ for the class); else a built-in's names.
    if (c.program.definition(name, &params) >= 0) {
        for (const QString &a : topLevelParts(params)) {
            // Default and annotation are cut off in turn: "yas: int = 5" becomes "yas: int " and
            // then "yas". self and starred parameters are not names a caller can write as
            // keywords.
            const QString n = a.section(QLatin1Char('='), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed();
            if (n != QLatin1String("self") && !n.startsWith(QLatin1Char('*')))
                names << n;
        }
    } else {
        names = builtins.value(name);
    }
    // For a constructor the class is shown, since that is what the learner called: Kedi.__init__
    // is shown as Kedi.
    const QString shown = name == QLatin1String("__init__") ? function.section(QLatin1Char('.'), -2, -2) : name;
    if (names.isEmpty())
        return HintAdvice();
    // A keyword that extends or shortens a real name counts as at most one letter away.
    // "separator" is six edits from "sep", but as it begins with it the distance becomes 1.
    const QString nearest = nearestWord(names, [&keyword](const QString &n) {
        const int d = textdist::editDistance(n.toLower(), keyword.toLower());
        const bool prefix = keyword.startsWith(n) || n.startsWith(keyword);
        return prefix ? std::min(d, 1) : d;
    });
    const QString listed = QStringLiteral("%1() şu adları alır: %2.").arg(shown, names.join(QStringLiteral(", ")));
    if (nearest.isEmpty())
        return listed;
    // The lookahead keeps a comparison such as sepp == 1 from being read as a keyword argument.
    // The edit then covers the name alone, so the equals sign and the value stay.
    const QRegularExpression given = re(QStringLiteral("(?<![\\w.])%1\\s*=(?!=)").arg(QRegularExpression::escape(keyword)));
    const QRegularExpressionMatch g = given.match(masked(c.source));
    const CodeProposal fix = g.hasMatch() ? lineEdit(c, g.capturedStart(0), int(keyword.size()), nearest) : CodeProposal();
    return stated(listed + QStringLiteral(" %1 yerine %2 yazılmalı.").arg(quoted(keyword), nearest), fix, c);
}

// This message names the function first and the keyword second, in the order keywordHint takes
// them.
HintAdvice unexpectedKeywordRule(const Case &c)
{
    return keywordHint(c.message.captured(1), c.message.captured(2), c);
}

// Here the message puts the keyword before the function, so the groups are swapped.
HintAdvice invalidKeywordRule(const Case &c)
{
    return keywordHint(c.message.captured(2), c.message.captured(1), c);
}

// Python's message does not say which module was called, so the name is looked for in the line
// itself.
HintAdvice moduleCalledRule(const Case &c)
{
    return moduleCallHint(c.source, c.program);
}

} // namespace hint

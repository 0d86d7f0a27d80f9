/*
 * Turns a captured error message, the failing line and the values the run recorded into a Turkish
 * explanation, with an edit of the program where one can be built. The rule functions in the outer
 * namespace hand the message's captures to workers in the unnamed namespace; formattedTextRule
 * does its own work. The workers mostly match structure on the masked line and then cut or edit
 * the real source at the same offsets, so masked() has to keep every position. A default
 * HintAdvice or an empty string means that nothing certain can be said, and a missing count
 * travels as -1.
 */
#include "hintrules.h"

// The value family: a text that is no number converted, more or fewer values than names, a
// format without its values, a division by zero.
namespace hint {

namespace {

HintAdvice conversionHint(const QString &converter, const QString &value, const Case &c)
{
    // Works in two stages: first it settles who, the words for where the text came from, then the
    // shape of the text picks the explanation. The patterns for literals run on the raw source,
    // because they have to read what stands between the quotes.
    const QString &source = c.source;
    // The prompt converted itself: the question was never asked.
    const QRegularExpression literal = re(QStringLiteral("(?<![\\w.])%1\\(\\s*(?:\\(\\s*)*(\"[^\"]*\"|'[^']*')\\s*\\)*\\s*\\)").arg(converter));
    const QRegularExpressionMatch lm = literal.match(source);
    // A question's own words end as a question does ("Yaşınız: ", "Kaç?").
    static const QRegularExpression question = re(QStringLiteral("[:?>]\\s*$"));
    // Both tests are needed. The literal must be the very text that failed, and it must end like a
    // question: int("Yaş: ") becomes int(input("Yaş: ")), while int("abc") goes on to the general
    // answers below.
    if (lm.hasMatch() && unquoted(lm.captured(1)) == unquoted(value) && question.match(unquoted(value)).hasMatch()) {
        const QString asked = QStringLiteral("%1(input(%2))").arg(converter, lm.captured(1));
        return stated(QStringLiteral("%1() burada %2 metninin kendisini çeviriyor, kullanıcının yazdığını değil. Kullanıcıya "
                                     "sorup yanıtını çevirmek için input() gerekir: %3.")
                          .arg(converter, lm.captured(1), asked),
                      lineEdit(c, lm.capturedStart(0), lm.capturedLength(0), asked), c);
    }
    // Accepts input() with no argument or with one plain literal. A prompt built any other way
    // does not match, and the origin is then looked for through the converted name.
    static const QRegularExpression prompt = re(QStringLiteral("input\\(\\s*(\"[^\"]*\"|'[^']*')?\\s*\\)"));
    const QRegularExpressionMatch pm = prompt.match(source);
    QString who;
    bool typed = pm.hasMatch(); // the text is what the user typed: read by input()
    if (pm.hasMatch())
        who = pm.captured(1).isEmpty() ? QStringLiteral("input() ile girilen değer")
                                       : QStringLiteral("%1 sorusuna girilen değer").arg(quoted(unquoted(pm.captured(1))));
    else {
        // A bare name inside the converter, as in int(x), can be followed to the line that gave it
        // its value. The masked line is used here so that the same words inside a string are not
        // taken for a call.
        const QRegularExpression inner = re(QStringLiteral("%1\\(\\s*([^\\W\\d]\\w*)\\s*\\)").arg(converter));
        const QRegularExpressionMatch im = inner.match(masked(source));
        const QRegularExpression literal = re(QStringLiteral("%1\\(\\s*(\"[^\"]*\"|'[^']*')\\s*\\)").arg(converter));
        if (!im.hasMatch() && literal.match(source).hasMatch())
            who = QStringLiteral("Çevrilen metin");
        else if (!im.hasMatch())
            who = QStringLiteral("Çevrilen değer");
        else {
            const Binding b = bindingOf(im.captured(1), c);
            who = QStringLiteral("%1 değişkeninin değeri").arg(quoted(im.captured(1)));
            // Only a value that begins with input( is the typed text itself, so only then may the
            // answer speak of Enter being pressed. Binding lines count from 0, hence the + 1 in
            // the text.
            if (b.line >= 0 && b.value.startsWith(QLatin1String("input("))) {
                who += QStringLiteral(" (satır %1'de input() ile okundu)").arg(b.line + 1);
                typed = true;
            }
        }
    }
    const QString v = unquoted(value);
    // Enter pressed without typing is the cause only of a text input() read.
    if (v.trimmed().isEmpty() && typed)
        return QStringLiteral("%1 boş: bir şey yazılmadan Enter'a basılmış. %2() boş metni sayıya çeviremez.").arg(who, converter);
    if (v.trimmed().isEmpty())
        return QStringLiteral("%1 boş bir metin; %2() boş metni sayıya çeviremez.").arg(who, converter);
    // One comma between digits and nothing else: "3,5" and "-0,75" match, while "1,234,5" and ",5"
    // do not and get the general sentence.
    static const QRegularExpression decimalComma = re(QStringLiteral("^\\s*-?\\d+,\\d+\\s*$"));
    static const QRegularExpression decimal = re(QStringLiteral("^\\s*-?\\d+\\.\\d+\\s*$"));
    // A negative start means there is no call that an edit could be placed on; the branches below
    // then return their text without one.
    const CallSite k = onlyCall(converter, c.source);
    if (decimalComma.match(v).hasMatch()) {
        const QString text = QStringLiteral("%1 %2: Python'da ondalık ayıracı virgül değil noktadır, %3 yazılmalı.")
                                 .arg(who, value, QString(v).replace(QLatin1Char(','), QLatin1Char('.')));
        // Only float() gets the edit, since int() would refuse "3.5" just as it refuses "3,5". The
        // edit replaces what lies between the parentheses: float(input("Boy: ")) becomes
        // float(input("Boy: ").replace(",", ".")).
        if (converter != QLatin1String("float") || k.start < 0)
            return text;
        // The text the user typed keeps its comma: the program turns it into a point.
        const QString replaced = QStringLiteral("%1.replace(\",\", \".\")").arg(k.args.trimmed());
        return stated(text + QStringLiteral(" Kullanıcı virgülle yazabilsin diye virgülü çevirmeden önce noktaya çevirin: %1.").arg(replaced),
                      lineEdit(c, k.open + 1, k.close - k.open - 1, replaced), c);
    }
    // For a text such as "3.5" the edit covers the characters from the call's start up to its
    // opening parenthesis, so int(x) becomes float(x) and the argument stays untouched.
    if (converter == QLatin1String("int") && decimal.match(v).hasMatch()) {
        const QString text = QStringLiteral("%1 %2 ondalıklı bir sayı; int() yalnızca tam sayı metnini çevirir. Ondalıklı "
                                            "sayılar için float() kullanın.")
                                 .arg(who, value);
        if (k.start < 0)
            return text;
        return stated(text, lineEdit(c, k.start, k.open - k.start, QStringLiteral("float")), c);
    }
    // The words set above double as a marker that no origin was found. If they are reworded there,
    // this comparison has to change with them, or a vague sentence is given instead of no advice.
    if (who == QLatin1String("Çevrilen değer"))
        return HintAdvice();
    return QStringLiteral("%1 %2; %3() yalnızca rakamlarla yazılmış bir sayıyı çevirebilir.").arg(who, value, converter);
}

// "3 parça (üç)": the count as the learner reads it.
QString countWords(int n)
{
    static const char *const words[] = {"sıfır", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz", "on"};
    // The array's index is the number itself, so the range test must stay in step with its eleven
    // words; beyond ten, or below zero, only digits are written.
    return n >= 0 && n <= 10 ? QStringLiteral("%1 parça (%2)").arg(n).arg(QString::fromUtf8(words[n]))
                             : QStringLiteral("%1 parça").arg(n);
}

// How many values the right side of an unpacking gives: the run's representation of what a loop
// goes over (its first item), of a text split at blanks, or the returns of the program's function.
int valuesGiven(const Case &c)
{
    // The three shapes are tried in turn: a loop over a name, a name's split() without arguments,
    // a call of a plain name. The result 0 stands for "not known", which the caller drops because
    // it accepts only a count above the expected one.
    static const QRegularExpression loop = re(QStringLiteral("^for\\s+.+\\s+in\\s+([^\\W\\d][\\w.]*)\\s*:\\s*$"));
    static const QRegularExpression split = re(QStringLiteral("^.+?=\\s*([^\\W\\d][\\w.]*)\\.split\\(\\s*\\)\\s*$"));
    static const QRegularExpression called = re(QStringLiteral("^.+?=\\s*([^\\W\\d]\\w*)\\s*\\(.*\\)\\s*$"));
    const QString m = masked(c.source);
    if (const QRegularExpressionMatch l = loop.match(m); l.hasMatch() && c.facts) {
        // Only a list's representation is read, and only its first item. From "[(1, 2, 3), (4, 5,
        // 6)]" the first character is dropped, the bracket that closes the first item is found at
        // index 8, and "(1, 2, 3)" gives 3.
        const std::optional<QString> repr = c.facts->reprOf(l.captured(1));
        if (repr && repr->startsWith(QLatin1Char('['))) {
            const QString inner = repr->mid(1);
            const int end = closingBracket(masked(inner), 0);
            if (end > 0)
                return int(displayItems(inner.left(end + 1)).size());
        }
        return 0;
    }
    if (const QRegularExpressionMatch x = split.match(m); x.hasMatch() && c.facts) {
        const std::optional<QString> repr = c.facts->reprOf(x.captured(1));
        // A representation that ends in dots instead of its quote has been cut short, and counting
        // its words would give too few. Empty parts are skipped because Python's split() without
        // arguments ignores blanks at both ends: "  a  b " gives 2.
        if (repr && !repr->endsWith(QLatin1String("...")) && (repr->startsWith(QLatin1Char('\'')) || repr->startsWith(QLatin1Char('"'))))
            return int(unquoted(*repr).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size());
        return 0;
    }
    if (const QRegularExpressionMatch f = called.match(m); f.hasMatch()) {
        const Program &p = c.program;
        const int def = p.definition(f.captured(1));
        if (def < 0)
            return 0;
        static const QRegularExpression returned = re(QStringLiteral("^\\s*return\\s+(.+)$"));
        int n = 0;
        // The body runs until the first line with text that is indented no deeper than the def;
        // blank lines do not end it.
        for (int i = def + 1; i < p.lines.size(); ++i) {
            if (!p.lines[i].trimmed().isEmpty() && indentOf(p.lines[i]) <= indentOf(p.lines[def]))
                break;
            const QRegularExpressionMatch r = returned.match(p.lines[i]);
            if (!r.hasMatch())
                continue;
            // Only commas outside brackets separate values, so return a, (b, c) counts as 2. A
            // single return that disagrees with the earlier ones makes the answer unknown, since
            // it cannot be told which of them ran.
            const int parts = int(topLevelParts(r.captured(1)).size());
            if (n && parts != n)
                return 0; // the returns give different counts
            n = parts;
        }
        return n;
    }
    return 0;
}

// More or fewer values than names. A dictionary gone over with two names gives its keys alone:
// its items() give the pairs.
HintAdvice unpackHint(int expected, int got, const Case &c)
{
    // A negative expected or got means that the message did not give that number. The dictionary
    // case comes first because it needs neither, and it is the only advice left when both are -1.
    const QString m = masked(c.source);
    static const QRegularExpression loop = re(QStringLiteral("^for\\s+[^\\W\\d]\\w*(?:\\s*,\\s*[^\\W\\d]\\w*)+\\s+in\\s+([^\\W\\d][\\w.]*)\\s*:\\s*$"));
    // The loop pattern asks for at least two names, since going over the keys with one name is
    // fine. The edit touches only the name after in: for k, v in fiyatlar: becomes for k, v in
    // fiyatlar.items():.
    if (const QRegularExpressionMatch l = loop.match(m); l.hasMatch() && knownType(l.captured(1), c) == QLatin1String("dict")) {
        const QString dict = l.captured(1);
        const CodeProposal fix = lineEdit(c, l.capturedStart(1), l.capturedLength(1), dict + QStringLiteral(".items()"));
        return stated(QStringLiteral("%1 bir sözlük; for ile gezilince yalnızca anahtarlarını verir. Anahtarı ve değeri "
                                     "birlikte almak için items() kullanın: %2.items().")
                          .arg(quoted(dict), dict),
                      fix, c);
    }
    if (expected < 0)
        return HintAdvice();
    // More values than names: how many there are, where the run or the tokens tell.
    if (got < 0) {
        // The error said there were too many values, so a count that is not above the number of
        // names contradicts it and is dropped; got then stays -1 and the text says only that there
        // are more.
        const int n = valuesGiven(c);
        if (n > expected)
            got = n;
    }
    // Covers plain names separated by commas, before = or before in. Starred names, attributes or
    // brackets on the left do not match and give no advice.
    static const QRegularExpression targets = re(QStringLiteral("^\\s*(?:for\\s+)?([^\\W\\d]\\w*(?:\\s*,\\s*[^\\W\\d]\\w*)+)\\s*(?:=|\\s+in\\b)"));
    const QRegularExpressionMatch t = targets.match(m);
    if (!t.hasMatch())
        return HintAdvice();
    const QString names = t.captured(1).simplified();
    // For a, b, c = [1, 2] expected is 3 and got is 2, so the text names "a, b, c" and says "2
    // parça (iki)". Zero is a real count here; only a negative got is unknown.
    if (got >= 0)
        return QStringLiteral("Soldaki %1 ad var (%2), ama sağdaki değer %3 veriyor; adların sayısı parçaların "
                              "sayısıyla aynı olmalı.")
            .arg(QString::number(expected), names, countWords(got));
    return QStringLiteral("Soldaki %1 ad var (%2), ama sağdaki değer daha çok parça veriyor; adların sayısı parçaların "
                          "sayısıyla aynı olmalı.")
        .arg(QString::number(expected), names);
}

// The names the line's scope gives a value above the line and the program never reads: often the
// value a text was to show.
QStringList unreadNames(const Case &c)
{
    const Program &p = c.program;
    QStringList out;
    if (p.failed < 0)
        return out;
    const int scope = p.enclosingDef(p.failed);
    static const QRegularExpression assigned = re(QStringLiteral("^\\s*([^\\W\\d]\\w*)\\s*=(?!=)"));
    QStringList candidates;
    // Takes only lines above the failing one in the same def, or outside any def when the failing
    // line is too. A name bound elsewhere would not be the value this line was meant to show.
    for (int i = 0; i < p.failed; ++i)
        if (const QRegularExpressionMatch a = assigned.match(p.lines[i]); a.hasMatch() && p.enclosingDef(i) == scope)
            candidates << a.captured(1);
    if (scope >= 0) {
        QString params;
        static const QRegularExpression def = re(QStringLiteral("^\\s*def\\s+\\w+\\s*\\((.*)\\)"));
        // Cuts the default first and the annotation second: "x: int = 3" becomes "x: int " and
        // then "x".
        for (const QString &a : def.match(p.lines[scope]).captured(1).split(QLatin1Char(',')))
            candidates << a.section(QLatin1Char('='), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed();
    }
    candidates.removeDuplicates();
    for (const QString &n : candidates) {
        if (n.isEmpty() || n == QLatin1String("self"))
            continue;
        // A name directly before a single = is being given a value, not read, so x = 1 does not
        // count while x == 1 and x += 1 do. An attribute such as a.x is not the name x either.
        const QRegularExpression read = re(QStringLiteral("(?<![\\w.])%1(?!\\w)(?!\\s*=(?!=))").arg(QRegularExpression::escape(n)));
        bool used = false;
        for (int i = 0; i < p.lines.size() && !used; ++i) {
            const QString code = masked(p.lines[i]);
            // Without this skip each parameter would count as read in its own declaration and
            // never be reported. Outside a def scope is negative and no line is skipped.
            if (i == scope)
                continue; // the parameter's own line
            used = read.match(code).hasMatch();
        }
        if (!used)
            out << n;
    }
    return out;
}

QString formatHint(int index, const QString &source, const Case &k)
{
    // The argument list is matched on the masked line, but the placeholders are counted in the raw
    // text before .format(, because they stand inside the string.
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
    const QString args = c.captured(1).trimmed(); // masked already
    // An empty list is handled apart so that format() counts as 0 values. Otherwise only top-level
    // commas separate: format(f(a, b), c) has 2.
    const int count = args.isEmpty() ? 0 : int(codemask::topLevelSplit(args, args, QLatin1Char(',')).size());
    QString said = QStringLiteral("Metinde %1 tane {} yer tutucusu var, format() ise %2 değer alıyor; %3. yer tutucuya değer "
                                  "kalmadı. Her {} için format() içine bir değer yazın.")
                       .arg(QString::number(placeholders), QString::number(count), QString::number(index + 1));
    const QStringList unread = unreadNames(k);
    // Unread names are offered only when they fit into the gap. With three {} and two values there
    // is room for one name; two unread names would leave the learner guessing, so none is
    // mentioned.
    if (!unread.isEmpty() && unread.size() <= placeholders - count)
        said += QStringLiteral(" Değer alıp hiç kullanılmayan %1: %2.")
                    .arg(unread.size() == 1 ? QStringLiteral("ad") : QStringLiteral("adlar"),
                         [&unread] {
                             QStringList q;
                             for (const QString &n : unread)
                                 q << quoted(n);
                             return q.join(QStringLiteral(", "));
                         }());
    return said;
}

// Where a divisor got its zero: a literal, a name given 0, or a value the learner typed. The
// divisor is the one the run saw as zero, or the line's only one.
HintAdvice zeroDivisionHint(const Case &c)
{
    const QString &source = c.source;
    const QString m = masked(source);
    // The longer // is tried first so that a floor division counts as one operator. The lookahead
    // leaves out /=, //= and %=, and also keeps the first slash of //= from passing as a plain
    // division.
    static const QRegularExpression division = re(QStringLiteral("(//|/|%)(?![=/])"));
    QStringList divisors;
    auto it = division.globalMatch(m);
    while (it.hasNext()) {
        const QRegularExpressionMatch x = it.next();
        const int end = operandEnd(m, x.capturedEnd(1));
        const QString divisor = source.mid(x.capturedEnd(1), end - x.capturedEnd(1)).trimmed();
        // A % followed by a quoted text is no division by a number, so such an operand is left
        // out.
        if (!divisor.isEmpty() && !isTextLiteral(divisor))
            divisors << divisor;
    }
    QString divisor;
    if (c.facts) {
        // The first divisor that the run recorded as zero wins, in any of the forms Python prints
        // for it: for a / b + c / d with b 2 and d 0, d is chosen.
        for (const QString &d : divisors) {
            const std::optional<QString> repr = c.facts->reprOf(d);
            if (repr && (*repr == QLatin1String("0") || *repr == QLatin1String("0.0") || *repr == QLatin1String("-0.0"))) {
                divisor = d;
                break;
            }
        }
    }
    // Without a recorded zero a lone divisor must be the culprit; with two or more it stays open
    // and no advice is given.
    if (divisor.isEmpty() && divisors.size() == 1)
        divisor = divisors.front();
    if (divisor.isEmpty())
        return HintAdvice();
    if (isNumberLiteral(divisor))
        return QStringLiteral("Bu satırda %1 ile bölünüyor: sıfırla bölme tanımsızdır.").arg(quoted(divisor));
    // An expression such as len(x) or a - b has no single line that gave it its value, so the
    // search for an origin below is only for plain names.
    if (!isName(divisor))
        return QStringLiteral("Bu satırda bölen %1 sıfır oldu. Bölmeden önce bakın: if %2 != 0:").arg(quoted(divisor), divisor);
    const Binding b = bindingOf(divisor, c);
    QString where;
    // The search is for input( anywhere in the value, because a divisor typed by the user normally
    // passes through int() or float() first, as in n = int(input()). Each origin starts with its
    // own comma, so the sentence also reads well when none applies.
    if (b.line >= 0 && isNumberLiteral(b.value))
        where = QStringLiteral(", satır %1'de %2 değerini aldı").arg(b.line + 1).arg(b.value);
    else if (b.line >= 0 && b.value.contains(QLatin1String("input(")))
        where = QStringLiteral(", satır %1'de girilen değerden geldi ve 0 girildi").arg(b.line + 1);
    else if (b.line >= 0 && !b.value.isEmpty())
        where = QStringLiteral(", satır %1'deki %2 ile 0 oldu").arg(b.line + 1).arg(quoted(b.value));
    // All three texts go in with a single arg() call. With chained calls a piece of inserted code
    // such as n %2 could be taken for a placeholder.
    return QStringLiteral("Bu satırdaki bölen %1%2. Bölmeden önce sıfır olup olmadığına bakın: if %3 != 0:")
        .arg(quoted(divisor), where, divisor);
}

} // namespace

HintAdvice intLiteralRule(const Case &c)
{
    return conversionHint(QStringLiteral("int"), c.message.captured(1), c);
}

HintAdvice floatLiteralRule(const Case &c)
{
    return conversionHint(QStringLiteral("float"), c.message.captured(1), c);
}

HintAdvice tooFewValuesRule(const Case &c)
{
    return unpackHint(c.message.captured(1).toInt(), c.message.captured(2).toInt(), c);
}

// Hands over -1 for the count given, which makes unpackHint work it out from the run's values or
// the program's returns.
HintAdvice tooManyValuesRule(const Case &c)
{
    return unpackHint(c.message.captured(1).toInt(), -1, c);
}

// The captured index counts from 0: index 2 is reported as the third placeholder.
HintAdvice formatIndexRule(const Case &c)
{
    return formatHint(c.message.captured(1).toInt(), c.source, c);
}

// A number typed as text given to a number's format (f"{x:.2f}", "%d" % x, "{:.1f}".format(x)):
// the format's letter decides the conversion, float for f, e, g and %, int for d when a whole
// number was typed. The name the run saw as such a text is converted where input() read it, or
// here when the program uses it nowhere else; nothing when its other uses are bare.
HintAdvice formattedTextRule(const Case &c)
{
    const QString code = !c.message.captured(1).isEmpty() ? c.message.captured(1)
        : !c.message.captured(2).isEmpty()                ? c.message.captured(2)
                                                          : QStringLiteral("f");
    if (!c.facts)
        return HintAdvice();
    QString name;
    // Looks for exactly one plain name that held a text with a number in it. A repeated entry of
    // the same name is passed over, but a second such name ends the search without advice, since
    // either could be the one formatted.
    for (const RunValue &v : c.facts->values) {
        if (v.type != QLatin1String("str") || !isName(v.expr) || typedNumber(v.expr, c) == Typed::None || v.expr == name)
            continue;
        if (!name.isEmpty())
            return HintAdvice();
        name = v.expr;
    }
    if (name.isEmpty())
        return HintAdvice();
    const bool whole = code == QLatin1String("d") || code == QLatin1String("i");
    // For a whole-number format a text like "3.5" gets no advice, because int() would fail on it
    // in turn.
    if (whole && typedNumber(name, c) != Typed::Whole)
        return HintAdvice();
    const QString conversion = whole ? QStringLiteral("int") : QStringLiteral("float");
    // The representation is dereferenced without a test: this relies on reprOf() answering for a
    // name that was just found in the same recorded values.
    QString text = QStringLiteral("%1 bir metin (%2); %3 biçimi yalnızca sayıları yazar.")
                       .arg(quoted(name), *c.facts->reprOf(name), whole ? QStringLiteral("tam sayı") : QStringLiteral("ondalıklı sayı"));
    // No result, or a conversion other than the one needed here, rules out an edit, so only the
    // text is returned. An empty result means there is no other use, and the same conversion
    // elsewhere still allows one at the input() line.
    const std::optional<QString> elsewhere = conversionElsewhere(name, c);
    if (!elsewhere || (!elsewhere->isEmpty() && *elsewhere != conversion))
        return text + QStringLiteral(" Biçimlemeden önce %1() ile sayıya çevirin.").arg(conversion);
    const Binding b = bindingOf(name, c);
    const QString value = b.value.trimmed();
    // The input() call must span the whole value; a longer expression that merely starts with it
    // is not wrapped. The edit turns x = input("Fiyat: ") into x = float(input("Fiyat: ")).
    if (b.line >= 0 && b.line != c.program.failed && callee(value) == QLatin1String("input")
        && operandEnd(masked(value), 0) == value.size()) {
        text += QStringLiteral(" %1 satır %2'de input() ile okundu; input() her zaman metin verir, okurken %3() ile çevirin.")
                    .arg(quoted(name)).arg(b.line + 1).arg(conversion);
        return stated(text, otherLineReads(c, b.line, QStringLiteral("%1 = %2(%3)").arg(name, conversion, value)), c);
    }
    // Used only here: converted where it is formatted, when the line names it once.
    const QRegularExpression word = re(QStringLiteral("(?<![\\w.])%1(?!\\w)").arg(QRegularExpression::escape(name)));
    // Searches the raw line because in f"{x:.2f}" the name stands inside the quotes.
    auto it = word.globalMatch(c.source);
    if (!it.hasNext())
        return text;
    const QRegularExpressionMatch at = it.next();
    // A second occurrence leaves open which one to wrap, and uses elsewhere would still see a
    // text, so both cases get words without an edit.
    if (it.hasNext() || !elsewhere->isEmpty())
        return text + QStringLiteral(" Biçimlemeden önce %1() ile sayıya çevirin.").arg(conversion);
    // Wraps the one occurrence in place: f"{x:.2f}" becomes f"{float(x):.2f}".
    return stated(text + QStringLiteral(" %1() ile sayıya çevirin.").arg(conversion),
                  lineEdit(c, at.capturedStart(0), at.capturedLength(0), QStringLiteral("%1(%2)").arg(conversion, name)), c);
}

// A value that cannot be unpacked at all (a number, None): a dictionary's keys, gone over with two
// names, are such values.
HintAdvice notUnpackableRule(const Case &c)
{
    return unpackHint(-1, -1, c);
}

HintAdvice zeroDivisionRule(const Case &c)
{
    return zeroDivisionHint(c);
}

} // namespace hint

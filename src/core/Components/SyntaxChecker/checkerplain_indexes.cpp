#include "checkerplain_words.h"

#include <QRegularExpression>

#include "plaintype.h"

// The rewrites of positions, keys and what is walked: parentheses for brackets, a position that
// is no whole number, a key of another type, a list for its element in a loop over its positions,
// an iterator read as a list, a dictionary walked for its values.
namespace checkerplain {

namespace {

// The value and index of a subscript "x[i]", from the finding's range.
bool subscriptParts(const QString &expr, QString *base, QString *index)
{
    const int open = int(expr.indexOf(QLatin1Char('[')));
    if (open <= 0 || !expr.endsWith(QLatin1Char(']')) || closing(expr, open) != expr.size() - 1)
        return false;
    *base = expr.left(open).trimmed();
    *index = expr.mid(open + 1, expr.size() - open - 2).trimmed();
    return !base->isEmpty() && !index->isEmpty();
}

// Where `name` got a text read by input() on a line above `line`, the sentence that says so and
// the line read with the conversion (int(input(...))); nothing when it got its value otherwise.
bool readByInput(const Program &p, const QString &name, int line, const QString &convert, Words *w)
{
    if (!isIdentifier(name) || (convert != QLatin1String("int") && convert != QLatin1String("float")))
        return false;
    const int given = p.lastValue(name, line);
    const QString rhs = given >= 0 ? rightSide(p, given) : QString();
    static const QRegularExpression input = re(QStringLiteral("^input\\s*\\("));
    if (given < 0 || !input.match(rhs).hasMatch() || closing(rhs, int(rhs.indexOf(QLatin1Char('(')))) != rhs.size() - 1)
        return false;
    QString fixed = p.lines[given];
    const int at = int(fixed.lastIndexOf(rhs));
    fixed.replace(at, rhs.size(), convert + QLatin1Char('(') + rhs + QLatin1Char(')'));
    w->text += QStringLiteral(" %1 satır %2'de input() ile okundu; input() her zaman metin verir. Okurken %3() ile çevirin: %4")
                   .arg(quoteName(name))
                   .arg(given + 1)
                   .arg(convert, fixed.trimmed());
    w->proposal = edit(given, fixed);
    return true;
}

// The loops around a line that walk the positions of a list: "for i in range(len(notlar)):"
// gives i for notlar.
QString indexOfLoopOver(const Program &p, int line, const QString &list)
{
    int indent = p.indent(line);
    for (int l = line - 1; l >= 0 && indent > 0; --l) {
        if (!p.statementStart(l) || p.indent(l) >= indent)
            continue;
        indent = p.indent(l);
        static const QRegularExpression loop =
            re(QStringLiteral("^\\s*for\\s+([^\\W\\d]\\w*)\\s+in\\s+range\\s*\\(\\s*len\\s*\\(\\s*([^\\W\\d][\\w.]*)\\s*\\)\\s*\\)\\s*:"));
        const auto m = loop.match(p.code[l]);
        if (m.hasMatch() && m.captured(2) == list)
            return m.captured(1);
    }
    return QString();
}

} // namespace

// A list or a dictionary called with parentheses where its element was meant: brackets.
std::optional<Words> calledForIndex(const Finding &f)
{
    const QString type = f.value("type");
    const QString cls = pythonClass(type);
    if (cls != QLatin1String("list") && cls != QLatin1String("dict") && cls != QLatin1String("tuple")
        && cls != QLatin1String("str"))
        return std::nullopt;
    static const QRegularExpression call = re(QStringLiteral("^([^\\W\\d][\\w.]*)\\s*\\("));
    const auto m = call.match(f.expr);
    if (!m.hasMatch())
        return std::nullopt;
    const QString name = m.captured(1);
    // A built-in or a function of the program given a value: the name was meant as the function.
    if (builtinNames().contains(name) || classNamed(*f.program, name))
        return std::nullopt;
    for (const Program::Scope &s : f.program->scopes)
        if (s.kind == Program::Scope::Function && s.name == name)
            return std::nullopt;
    const int open = f.column() + int(m.capturedLength(0)) - 1;
    const int close = closing(f.source, open);
    if (close < 0 || f.source.mid(open + 1, close - open - 1).trimmed().isEmpty())
        return std::nullopt;
    QString fixed = f.source;
    fixed[open] = QLatin1Char('[');
    fixed[close] = QLatin1Char(']');
    const QString element = fixed.mid(f.column(), close - f.column() + 1);
    Words w;
    const int given = f.program->lastValue(name, f.line());
    w.text = QStringLiteral("%1 %2; fonksiyon değil, bu yüzden arkasına normal parantez konarak çağrılamaz. "
                            "Bir öğesini okumak için köşeli parantez kullanın: %3")
                 .arg(quoteName(name), plaintype::noun(type), element);
    if (given >= 0)
        w.text += QStringLiteral(" («%1» değerini satır %2'de aldı.)").arg(name).arg(given + 1);
    w.proposal = edit(f.line(), fixed);
    return w;
}

// The type of an element's position that is no whole number: a float ("/" divides to a float;
// "//" keeps a whole number), a text (input() reads text), anything else.
std::optional<Words> wrongIndex(const Finding &f)
{
    QString argType;
    QString paramType;
    if (f.key() == QLatin1String("noOverload") && unquoted(f.value("name")) == QLatin1String("__getitem__")) {
        for (const Finding &s : f.siblings())
            if (s.key().startsWith(QLatin1String("argAssignment")) && s.value("functionName") == QLatin1String("__getitem__")) {
                argType = s.value("argType");
                paramType = s.value("paramType");
            }
    } else if (f.key().startsWith(QLatin1String("argAssignment")) && f.value("functionName") == QLatin1String("__getitem__")) {
        argType = f.value("argType");
        paramType = f.value("paramType");
    }
    // A position, not a dictionary's key.
    if (argType.isEmpty() || (!paramType.contains(QLatin1String("SupportsIndex")) && !paramType.startsWith(QLatin1String("slice["))))
        return std::nullopt;
    QString base;
    QString index;
    if (!subscriptParts(f.expr, &base, &index))
        return std::nullopt;
    const QString kind = pythonClass(argType);
    Words w;
    w.text = QStringLiteral("Köşeli parantez içindeki sıra numarası bir tam sayı (int) olmalı; burada %1 %2.")
                 .arg(quoteName(index), plaintype::noun(argType));
    if (kind == QLatin1String("float")) {
        const QStringList slashes = splitTop(maskedCode(index), QLatin1Char('/'));
        // One "/" at the top of the index, not "//": the division gives the float.
        if (slashes.size() == 2 && !slashes[0].endsWith(QLatin1Char('/')) && !slashes[1].startsWith(QLatin1Char('/'))) {
            const int slash = int(slashes[0].size());
            const QString fixedIndex = index.left(slash) + QLatin1Char('/') + index.mid(slash);
            const QString element = base + QLatin1Char('[') + fixedIndex + QLatin1Char(']');
            if (const std::optional<QString> fixed = lineWithExpr(f, element)) {
                w.text += QStringLiteral(" / ile bölme her zaman ondalıklı sayı verir; tam sayı bölmesi için // kullanın: %1")
                              .arg(element);
                w.proposal = edit(f.line(), *fixed);
                return w;
            }
        }
        w.text += QStringLiteral(" Sıra numarasını int() ile tam sayıya çevirin ya da tam sayı bölmesi (//) kullanın.");
        return w;
    }
    if (kind == QLatin1String("str") && readByInput(*f.program, index, f.line(), QStringLiteral("int"), &w))
        return w;
    w.text += QStringLiteral(" Sıra numarası olarak bir tam sayı verin (gerekirse int() ile çevirin).");
    return w;
}

// A dictionary looked up with a key of another type than its keys; a key read by input() is text.
std::optional<Words> keyOfOtherType(const Finding &f)
{
    if (!f.key().startsWith(QLatin1String("argAssignment")) || f.value("functionName") != QLatin1String("__getitem__")
        || f.value("paramName") != QLatin1String("key"))
        return std::nullopt;
    const QString keyType = f.value("paramType");
    const QString argType = f.value("argType");
    QString base;
    QString index;
    if (keyType.contains(QLatin1String("SupportsIndex")) || keyType.startsWith(QLatin1String("slice["))
        || !subscriptParts(f.expr, &base, &index) || pythonClass(keyType).isEmpty() || pythonClass(argType).isEmpty())
        return std::nullopt;
    Words w;
    w.text = QStringLiteral("%1 sözlüğünün anahtarları %2, ama %3 %4: anahtar aynı türde olmazsa sözlükte bulunamaz.")
                 .arg(quoteName(base), plaintype::name(keyType), quoteName(index), plaintype::noun(argType));
    if (pythonClass(argType) == QLatin1String("str") && readByInput(*f.program, index, f.line(), pythonClass(keyType), &w))
        return w;
    if (isIdentifier(index)) {
        const int given = f.program->lastValue(index, f.line());
        if (given >= 0)
            w.text += QStringLiteral(" %1 değerini satır %2'de aldı.").arg(quoteName(index)).arg(given + 1);
    }
    return w;
}

// A list and a number in an operation, inside a loop over the list's positions: the element was
// meant ("notlar[i] + 5").
std::optional<Words> listInIndexLoop(const Finding &f)
{
    if (f.key() != QLatin1String("typeNotSupportBinaryOperator"))
        return std::nullopt;
    const QString op = f.value("operator");
    const QString l = pythonClass(f.value("leftType"));
    const QString r = pythonClass(f.value("rightType"));
    static const QStringList numbers{QStringLiteral("int"), QStringLiteral("float")};
    const bool leftList = l == QLatin1String("list") && numbers.contains(r);
    const bool rightList = r == QLatin1String("list") && numbers.contains(l);
    if (!leftList && !rightList)
        return std::nullopt;
    QString left;
    QString right;
    if (!operandsOf(f, op, &left, &right))
        return std::nullopt;
    const QString list = leftList ? left : right;
    if (!isIdentifier(list))
        return std::nullopt;
    const QString index = indexOfLoopOver(*f.program, f.line(), list);
    if (index.isEmpty())
        return std::nullopt;
    const QString element = list + QLatin1Char('[') + index + QLatin1Char(']');
    const QString fixedExpr = leftList ? element + QLatin1Char(' ') + op + QLatin1Char(' ') + right
                                       : left + QLatin1Char(' ') + op + QLatin1Char(' ') + element;
    return rewritingExpr(f, fixedExpr,
                         QStringLiteral("%1 bir liste (list); bir listeyle bir sayı arasında «%2» işlemi yapılamaz. Bu "
                                        "döngü %1 listesinin sıra numaralarını («%3») dolaşıyor; öğenin kendisi için %4 "
                                        "yazın: %5")
                             .arg(quoteName(list), op, index, element, fixedExpr));
}

// A map, zip, filter, generator or a dictionary's view read by position or measured: its items
// come one by one and once; a list of them can be read.
std::optional<Words> iteratorAsList(const Finding &f)
{
    QString type;
    QString object;
    QString doing;
    static const QRegularExpression head = re(QStringLiteral("^([^\\W\\d]\\w*)"));
    if ((f.key() == QLatin1String("methodNotDefinedOnType") && f.value("name") == QLatin1String("__getitem__"))
        || f.key() == QLatin1String("typeNotSubscriptable")) {
        type = f.value("type");
        const auto m = head.match(f.expr);
        object = m.hasMatch() ? m.captured(1) : QString();
        doing = QStringLiteral("köşeli parantezle sıra numarasıyla okunamaz");
    } else if (f.key() == QLatin1String("argAssignmentParamFunction") && f.value("functionName") == QLatin1String("len")) {
        type = f.value("argType");
        object = f.expr;
        doing = QStringLiteral("len() ile uzunluğu ölçülemez");
    } else {
        return std::nullopt;
    }
    static const QRegularExpression iterator =
        re(QStringLiteral("^(map|filter|zip|enumerate|reversed|Generator|dict_keys|dict_values|dict_items|Iterator)\\["));
    if (!iterator.match(type.trimmed()).hasMatch() || !isIdentifier(object))
        return std::nullopt;
    Words w;
    w.text = QStringLiteral("%1 %2: öğelerini sırayla, bir kez verir; bir liste değildir, bu yüzden %3. Önce listeye çevirin "
                            "(list() ile)")
                 .arg(quoteName(object), plaintype::noun(type), doing);
    const Program &p = *f.program;
    const int given = p.lastValue(object, f.line());
    const QString rhs = given >= 0 ? rightSide(p, given) : QString();
    static const QRegularExpression simple = re(QStringLiteral("^\\s*([^\\W\\d]\\w*)\\s*=(?!=)"));
    const auto a = simple.match(p.code.value(given));
    if (given >= 0 && a.hasMatch() && a.captured(1) == object && !rhs.isEmpty() && p.statementStart(given)
        && bracketChange(p.code[given]) == 0 && !rhs.startsWith(QLatin1String("list("))) {
        QString fixed = p.lines[given];
        const int at = int(fixed.lastIndexOf(rhs));
        // A generator written in its own parentheses needs no second pair.
        const bool own = rhs.startsWith(QLatin1Char('(')) && closing(rhs, 0) == rhs.size() - 1;
        fixed.replace(at, rhs.size(), QStringLiteral("list") + (own ? rhs : QLatin1Char('(') + rhs + QLatin1Char(')')));
        w.text += QStringLiteral("; %1 değerini satır %2'de aldı, orada şöyle yazın: %3").arg(quoteName(object)).arg(given + 1).arg(
            fixed.trimmed());
        w.proposal = edit(given, fixed);
    }
    w.text += QLatin1Char('.');
    return w;
}

// A dictionary walked by a for loop with two names: the loop gives its keys only, and each key is
// unpacked into the names. The finding's operand is one of the names, or was made from one.
std::optional<Words> dictionaryWalked(const Finding &f)
{
    if (f.key() != QLatin1String("typeNotSupportBinaryOperator"))
        return std::nullopt;
    const Program &p = *f.program;
    static const QRegularExpression loop =
        re(QStringLiteral("^(\\s*for\\s+)([^\\W\\d]\\w*(?:\\s*,\\s*[^\\W\\d]\\w*)+)(\\s+in\\s+)([^\\W\\d]\\w*)(\\s*:\\s*)$"));
    // The loop, above the line, whose names one of the operand's names is, directly or through
    // the value it was given.
    static const QRegularExpression word = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)(?![\\w(])"));
    QStringList names;
    auto it = word.globalMatch(f.expr);
    while (it.hasNext())
        names << it.next().captured(1);
    for (const QString &n : QStringList(names)) {
        const int given = p.lastValue(n, f.line());
        if (given >= 0 && given != f.line() && !loop.match(p.code[given]).hasMatch()) {
            auto more = word.globalMatch(rightSide(p, given));
            while (more.hasNext())
                names << more.next().captured(1);
        }
    }
    for (int l = f.line(); l >= 0; --l) {
        const auto m = loop.match(p.code[l]);
        if (!m.hasMatch())
            continue;
        QStringList targets;
        for (const QString &t : m.captured(2).split(QLatin1Char(',')))
            targets << t.trimmed();
        bool named = false;
        for (const QString &n : names)
            named = named || targets.contains(n);
        if (!named)
            continue;
        const QString dict = m.captured(4);
        const int made = p.lastValue(dict, l);
        const QString rhs = made >= 0 ? rightSide(p, made) : QString();
        static const QRegularExpression display = re(QStringLiteral("^(\\{.*:.*\\}|dict\\s*\\(.*\\))$"));
        if (made < 0 || !display.match(rhs).hasMatch())
            return std::nullopt;
        QString fixed = p.lines[l];
        const int at = int(m.capturedStart(4));
        fixed.insert(at + int(dict.size()), QStringLiteral(".items()"));
        Words w;
        w.text = QStringLiteral("%1 bir sözlük (dict): for ile dolaşılınca yalnızca anahtarlarını verir. Satır %2'deki döngü "
                                "her anahtarı %3 adlarına açmaya çalışıyor, bu yüzden değerler gelmiyor. Anahtarları ve "
                                "değerleri birlikte almak için items() kullanın: %4")
                     .arg(quoteName(dict))
                     .arg(l + 1)
                     .arg(QStringLiteral("«%1»").arg(targets.join(QStringLiteral("», «"))), fixed.trimmed());
        w.proposal = edit(l, fixed);
        return w;
    }
    return std::nullopt;
}

} // namespace checkerplain

/*
 * Turns a checker finding into the one-line error text Python prints for the same mistake, and can
 * have that text explained as though the program had been run. interpreterLine() picks a branch by
 * the finding's key and fills in class names, counts and names taken from the finding or from the
 * source line. An empty string means that no line could be made. explained() takes such a line and
 * wraps it in a traceback for explainTraceback(), while interpreterLineFor() starts from a bare
 * message and first builds the Program and Finding that interpreterLine() reads. The only state
 * kept between calls is constant tables and patterns.
 */
#include "checkerplain.h"
#include "checkerplain_words.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <exception>

#include "plaintype.h"
#include "tracebackexplainer.h"

// The error line the interpreter would print for a checker finding, made from the finding's
// values and the learner's line, and that line explained as the explainer explains a run's error.
namespace checkerplain {

namespace {

// Goes from the special wordings to the general one: concatenation, comparison and repetition have
// texts of their own, and the "unsupported operand" text serves the other arithmetic operators.
// The order matters, since "+" and "*" are also in the arithmetic list and would otherwise get the
// general text.
QString operatorErrorLine(const QString &op, const QString &leftType, const QString &rightType)
{
    const QString l = pythonClass(leftType);
    const QString r = pythonClass(rightType);
    if (l.isEmpty() || r.isEmpty())
        return QString();
    // The four comparisons end in "=" too but assign nothing, so they are left out by name. "+="
    // is tested below as "+", whereas "<=" stays whole.
    const bool augmented = op.size() >= 2 && op.endsWith(QLatin1Char('=')) && op != QLatin1String("==")
        && op != QLatin1String("<=") && op != QLatin1String(">=") && op != QLatin1String("!=");
    const QString base = augmented ? op.chopped(1) : op;
    // The left operand decides the wording: "Yaş: " + 5 gives can only concatenate str (not "int")
    // to str. %1 stands twice in the text, and both places get the left class.
    if (base == QLatin1String("+") && (l == QLatin1String("str") || l == QLatin1String("list")) && l != r)
        return QStringLiteral("TypeError: can only concatenate %1 (not \"%2\") to %1").arg(l, r);
    if (base == QLatin1String("<") || base == QLatin1String(">") || base == QLatin1String("<=") || base == QLatin1String(">="))
        return QStringLiteral("TypeError: '%1' not supported between instances of '%2' and '%3'").arg(op, l, r);
    // Here only the class of the right operand is named: "ab" * 2.5 gives can't multiply sequence
    // by non-int of type 'float'.
    if (base == QLatin1String("*") && (l == QLatin1String("str") || l == QLatin1String("list")))
        return QStringLiteral("TypeError: can't multiply sequence by non-int of type '%1'").arg(r);
    static const QStringList arithmetic{QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/"),
                                        QStringLiteral("//"), QStringLiteral("%"), QStringLiteral("**")};
    // An operator outside the list, such as "in" or "&", gets no line.
    if (!arithmetic.contains(base))
        return QString();
    // Uses op and not base, because Python names the augmented operator as it was written: n -=
    // "a" is reported for "-=". Plain "**" is the exception, printed as "** or pow()".
    return QStringLiteral("TypeError: unsupported operand type(s) for %1: '%2' and '%3'")
        .arg(op == QLatin1String("**") ? QStringLiteral("** or pow()") : op, l, r);
}

// Reports the first keyword in the call that the function does not accept: print("a", sepp="")
// gives 'sepp' is an invalid keyword argument for print(). Returns an empty string when the
// function is not in the table or its keywords are all accepted, so the caller can go on to other
// causes.
QString sortedOrPrintKeyword(const Finding &f, const QString &function)
{
    static const QHash<QString, QStringList> accepted{
        {QStringLiteral("print"), {QStringLiteral("sep"), QStringLiteral("end"), QStringLiteral("file"), QStringLiteral("flush")}},
        {QStringLiteral("sorted"), {QStringLiteral("key"), QStringLiteral("reverse")}},
        {QStringLiteral("input"), {}},
        {QStringLiteral("len"), {}},
    };
    // Must come before the loop: looking up a missing function in the constant hash yields an
    // empty list, and any keyword at all would then be reported.
    if (!accepted.contains(function))
        return QString();
    // sorted() hands its keywords on to list.sort(), which is why the text names sort() for it.
    for (const QString &k : keywordArguments(f.source, function))
        if (!accepted[function].contains(k))
            return QStringLiteral("TypeError: '%1' is an invalid keyword argument for %2()")
                .arg(k, function == QLatin1String("sorted") ? QStringLiteral("sort") : function);
    return QString();
}

} // namespace

// The branches exclude one another by key, and a key with no branch falls through to the empty
// string at the end. Where a class name is needed, an empty result from pythonClass() ends the
// branch, so no message is printed with a gap in it.
QString interpreterLine(const Finding &f)
{
    const QString key = f.key();
    const auto value = [&f](const char *mark) { return f.value(mark); };
    const QString &sourceLine = f.source;
    const int column = f.column();
    if (key == QLatin1String("typeNotSupportBinaryOperator"))
        return operatorErrorLine(value("operator"), value("leftType"), value("rightType"));
    if (key == QLatin1String("memberAccess")) {
        const QString t = pythonClass(value("type"));
        // The text below speaks of an object of a class. Python words the error differently when
        // the attribute is looked up on a class or a module, so these get no line here.
        if (t.isEmpty() || t == QLatin1String("type") || t == QLatin1String("builtin_function_or_method")
            || t == QLatin1String("module") || plaintype::isSpecialMethod(value("name")))
            return QString();
        return QStringLiteral("AttributeError: '%1' object has no attribute '%2'").arg(t, value("name"));
    }
    if (key == QLatin1String("moduleUnknownMember"))
        return QStringLiteral("AttributeError: module '%1' has no attribute '%2'").arg(value("moduleName"), value("memberName"));
    if (key == QLatin1String("noneUnknownMember"))
        return QStringLiteral("AttributeError: 'NoneType' object has no attribute '%1'").arg(value("name"));
    if (key == QLatin1String("noneNotSubscriptable"))
        return QStringLiteral("TypeError: 'NoneType' object is not subscriptable");
    if (key == QLatin1String("noneNotIterable"))
        return QStringLiteral("TypeError: 'NoneType' object is not iterable");
    if (key == QLatin1String("noneNotCallable"))
        return QStringLiteral("TypeError: 'NoneType' object is not callable");
    if (key == QLatin1String("typeNotSubscriptable")) {
        const QString t = pythonClass(value("type"));
        return t.isEmpty() ? QString() : QStringLiteral("TypeError: '%1' object is not subscriptable").arg(t);
    }
    // Only reading and assigning by subscript are translated. For a tuple t, t[0] = 1 arrives as
    // __setitem__ and gives 'tuple' object does not support item assignment; other methods get no
    // line.
    if (key == QLatin1String("methodNotDefinedOnType")) {
        const QString t = pythonClass(value("type"));
        if (t.isEmpty())
            return QString();
        const QString m = value("name");
        if (m == QLatin1String("__getitem__"))
            return QStringLiteral("TypeError: '%1' object is not subscriptable").arg(t);
        if (m == QLatin1String("__setitem__"))
            return QStringLiteral("TypeError: '%1' object does not support item assignment").arg(t);
        return QString();
    }
    if (key == QLatin1String("objectNotCallable")) {
        const QString t = pythonClass(value("type"));
        if (t.isEmpty() || t == QLatin1String("type") || t == QLatin1String("builtin_function_or_method"))
            return QString();
        return QStringLiteral("TypeError: '%1' object is not callable").arg(t);
    }
    // The finding gives the parameter but the function's name is read from the source line at the
    // finding's column, so no call found there means no line.
    if (key == QLatin1String("argMissingForParam")) {
        const QString fn = callAt(sourceLine, column);
        if (fn.isEmpty())
            return QString();
        return QStringLiteral("TypeError: %1() missing 1 required positional argument: '%2'").arg(fn, unquoted(value("name")));
    }
    if (key == QLatin1String("argPositionalExpectedCount")) {
        const QString fn = callAt(sourceLine, column);
        const int given = argumentsOfCall(sourceLine, fn);
        const int expected = value("expected").toInt();
        // The number given is counted in the source line, not taken from the finding. If that
        // count does not exceed the expected one, the message would contradict itself ("takes 2
        // but 2 were given"), so none is made.
        if (fn.isEmpty() || given <= expected)
            return QString();
        const QString plural = QStringLiteral("s");
        // A name without a dot is a plain function or a class. With expected 2 and three values
        // written, topla(1, 2, 3) gives topla() takes 2 positional arguments but 3 were given.
        if (!fn.contains(QLatin1Char('.'))) {
            // A class called with values it has no kurucu metot for.
            if (expected == 0 && classNamed(*f.program, fn) && !methodOf(*f.program, fn, QStringLiteral("__init__")))
                return QStringLiteral("TypeError: %1() takes no arguments").arg(fn);
            return QStringLiteral("TypeError: %1() takes %2 positional argument%3 but %4 were given")
                .arg(fn, QString::number(expected), expected == 1 ? QString() : plural, QString::number(given));
        }
        // A method called through its object: the object is its first value.
        const QString method = fn.section(QLatin1Char('.'), -1);
        // list.append() is built in and its message does not count the list itself, so the number
        // given goes in without the extra one added for the methods below.
        if (method == QLatin1String("append") && expected == 1)
            return QStringLiteral("TypeError: list.append() takes exactly one argument (%1 given)").arg(given);
        const QString cls = classOfMethod(*f.program, method);
        if (cls.isEmpty())
            return QString();
        // Both counts grow by one for self. With expected 0 and one value written, the line says
        // takes 1 positional argument but 2 were given, and the plural is chosen from the raised
        // number.
        return QStringLiteral("TypeError: %1.%2() takes %3 positional argument%4 but %5 were given")
            .arg(cls, method, QString::number(expected + 1), expected + 1 == 1 ? QString() : plural, QString::number(given + 1));
    }
    if (key == QLatin1String("symbolIsUndefined")) {
        // As the interpreter says it: with its guess at a misspelt name.
        const QString name = unquoted(value("name"));
        const QString guess = f.program->guess(name, f.line());
        // The suggestion is left off when there is no guess, and also when moduleNotImported()
        // holds for the name, even if a guess was found.
        if (guess.isEmpty() || moduleNotImported(name, *f.program))
            return QStringLiteral("NameError: name '%1' is not defined").arg(name);
        return QStringLiteral("NameError: name '%1' is not defined. Did you mean: '%2'?").arg(name, guess);
    }
    if (key == QLatin1String("typeNotIterable")) {
        const QString t = pythonClass(value("type"));
        return t.isEmpty() ? QString() : QStringLiteral("TypeError: '%1' object is not iterable").arg(t);
    }
    if (key == QLatin1String("tupleAssignmentMismatch")) {
        // The sizes are not in the main finding but in its tupleSizeMismatch detail; without that
        // detail there is nothing to compare.
        const CatalogueMatch *size = f.detail("tupleSizeMismatch");
        if (!size)
            return QString();
        const int expected = size->value("expected").toInt();
        // Kept as text because toInt() turns an empty value into 0, which would read as "got 0".
        // The test for emptiness below prevents that. With expected 2, a received 3 gives too many
        // values, a received 1 gives not enough values (expected 2, got 1).
        const QString received = size->value("received");
        if (received.toInt() > expected)
            return QStringLiteral("ValueError: too many values to unpack (expected %1)").arg(expected);
        if (!received.isEmpty() && received.toInt() < expected)
            return QStringLiteral("ValueError: not enough values to unpack (expected %1, got %2)").arg(expected).arg(received);
        return QString();
    }
    if (key == QLatin1String("argMorePositionalExpectedCount")) {
        const QString fn = callAt(sourceLine, column);
        // Covers just the call that lacks one of its two values, such as notlar.insert(5), where
        // the position or the item was left out.
        if (fn.endsWith(QLatin1String(".insert")) && argumentsOfCall(sourceLine, fn) == 1)
            return QStringLiteral("TypeError: insert expected 2 arguments, got 1");
        return QString();
    }
    if (key == QLatin1String("noOverload")) {
        const QString fn = unquoted(value("name"));
        // If the item type does not match, control goes on to the checks below and does not return
        // here.
        if (fn == QLatin1String("join")) {
            const QStringList types = argumentTypes(f);
            // Matches only when the whole item type is a number, so that item 0 is sure to be the
            // one join() stops at. list[int] matches and gives int found; list[int | str] does
            // not, as its first item may be text.
            static const QRegularExpression items = re(QStringLiteral("^(list|tuple|set)\\[(int|float|bool|Literal\\[\\d.*)\\]$"));
            const auto m = items.match(types.value(0).trimmed());
            if (m.hasMatch())
                return QStringLiteral("TypeError: sequence item 0: expected str instance, %1 found")
                    .arg(pythonClass(m.captured(2)));
        }
        if (const QString k = sortedOrPrintKeyword(f, fn); !k.isEmpty())
            return k;
        const QStringList types = argumentTypes(f);
        const QString first = pythonClass(types.value(0));
        // int and float can be rounded, so with them the overload failed for another reason and
        // this text would be wrong.
        if (fn == QLatin1String("round") && !first.isEmpty() && first != QLatin1String("int") && first != QLatin1String("float"))
            return QStringLiteral("TypeError: type %1 doesn't define __round__ method").arg(first);
        // sum() starts from 0, so for a list of texts the first addition is already 0 + text. That
        // is why the message has 'int' on the left although the list holds no number.
        if (fn == QLatin1String("sum") && plaintype::name(types.value(0)).startsWith(QLatin1String("liste"))) {
            static const QRegularExpression textItems = re(QStringLiteral("^list\\[(str|LiteralString|Literal\\['.*)\\]$"));
            if (textItems.match(types.value(0).trimmed()).hasMatch())
                return QStringLiteral("TypeError: unsupported operand type(s) for +: 'int' and 'str'");
        }
        return QString();
    }
    if (key == QLatin1String("argAssignmentParamFunction") || key == QLatin1String("argAssignmentFunction")) {
        const QString argType = value("argType");
        const QString arg = pythonClass(argType);
        const QString fn = value("functionName");
        // Happens when the parentheses of a built-in are forgotten, as in int(input). The finding
        // names only __new__, so which conversion it was has to be read from the source line.
        if (arg == QLatin1String("builtin_function_or_method") && fn == QLatin1String("__new__")) {
            // The lookbehind keeps the "int(" inside "print(" from being taken for a conversion.
            static const QRegularExpression conv = re(QStringLiteral("(?<![\\w.])(int|float)\\s*\\("));
            const QRegularExpressionMatch c = conv.match(sourceLine);
            if (!c.hasMatch())
                return QString();
            return c.captured(1) == QLatin1String("int")
                ? QStringLiteral("TypeError: int() argument must be a string, a bytes-like object or a real number, not "
                                 "'builtin_function_or_method'")
                : QStringLiteral("TypeError: float() argument must be a string or a real number, not "
                                 "'builtin_function_or_method'");
        }
        if (arg.isEmpty())
            return QString();
        // Other classes are also reported as __new__, so the call in the source must be range
        // itself. range(2.5) gives 'float' object cannot be interpreted as an integer.
        if (fn == QLatin1String("__new__") && callAt(sourceLine, column) == QLatin1String("range")
            && value("paramType").contains(QLatin1String("SupportsIndex")))
            return QStringLiteral("TypeError: '%1' object cannot be interpreted as an integer").arg(arg);
        if (fn == QLatin1String("len"))
            return QStringLiteral("TypeError: object of type '%1' has no len()").arg(arg);
        static const QStringList numbers{QStringLiteral("int"), QStringLiteral("float"), QStringLiteral("bool")};
        if (value("paramName") == QLatin1String("iterable") && numbers.contains(arg))
            return QStringLiteral("TypeError: '%1' object is not iterable").arg(arg);
        static const QStringList mathematics{
            QStringLiteral("sqrt"), QStringLiteral("floor"), QStringLiteral("ceil"), QStringLiteral("sin"),
            QStringLiteral("cos"),  QStringLiteral("tan"),   QStringLiteral("log"),  QStringLiteral("exp"),
            QStringLiteral("pow"),  QStringLiteral("fabs"),  QStringLiteral("log10"), QStringLiteral("log2"),
            QStringLiteral("radians"), QStringLiteral("degrees"), QStringLiteral("trunc"), QStringLiteral("factorial")};
        // The call must be written with "math." in front, so a function of the program that
        // happens to be called log or pow is not given this text. factorial() wants a whole number
        // and so words its error differently.
        if (mathematics.contains(fn) && callAt(sourceLine, column).startsWith(QLatin1String("math.")) && arg == QLatin1String("str"))
            return fn == QLatin1String("factorial") ? QStringLiteral("TypeError: 'str' object cannot be interpreted as an integer")
                                                    : QStringLiteral("TypeError: must be real number, not str");
        if (fn == QLatin1String("abs"))
            return QStringLiteral("TypeError: bad operand type for abs(): '%1'").arg(arg);
        if (fn == QLatin1String("round"))
            return QStringLiteral("TypeError: type %1 doesn't define __round__ method").arg(arg);
        return QString();
    }
    return QString();
}

// Builds the traceback a run would have printed and passes it on with the whole program text. The
// line in it counts from 1, while f.line() counts from 0.
QString explained(const Finding &f, const QString &errorLine, const RuntimeErrorList &rows,
                  const std::function<QString(const QVariant &key)> &lookupTemplate, const QString &file)
{
    // The source and error line go in through one arg() call, which fills both places at once. In
    // separate calls, a "%4d" in the learner's line would be taken for the place of the error
    // line.
    const QString report = QStringLiteral("Traceback (most recent call last):\n  File \"%1\", line %2, in <module>\n    %3\n%4\n")
                               .arg(file)
                               .arg(f.line() + 1)
                               .arg(f.source.trimmed(), errorLine);
    // A standard exception from the explainer ends here and becomes an empty explanation, so it
    // does not reach the caller.
    try {
        return explainTraceback(report, rows, lookupTemplate, file, f.program->lines.join(QLatin1Char('\n'))).explanation;
    } catch (const std::exception &) {
        return QString();
    }
}

} // namespace checkerplain

// Serves callers that have only the checker's message and some text, not a Finding. It gives the
// same result rules as interpreterLine(), an empty string included.
QString interpreterLineFor(const QString &message, const QString &sourceLine, int column, const QString &programText)
{
    QString text = programText;
    int line = 0;
    // Without a program the source line stands as a program of one line. Otherwise the line is
    // found by exact comparison: the first of several equal lines is taken, and a line not found
    // (-1) becomes 0.
    if (text.isEmpty())
        text = sourceLine;
    else
        line = std::max(0, int(text.split(QLatin1Char('\n')).indexOf(sourceLine)));
    // Must stay alive until the return, since interpreterLine() reaches the program through the
    // pointer handed to the finding.
    const checkerplain::Program program(text);
    Diagnostic d;
    d.message = message;
    // Only one column is known, so the range starts and ends at the same place.
    d.start.line = d.end.line = line;
    d.start.character = d.end.character = column;
    const checkerplain::Finding f = checkerplain::readFinding(d, nullptr, &program);
    return checkerplain::interpreterLine(f);
}

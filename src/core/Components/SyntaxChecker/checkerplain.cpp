#include "checkerplain.h"

#include <QRegularExpression>
#include <QStringList>

#include "runtimehint.h"
#include "tracebackexplainer.h"

namespace {

QRegularExpression re(const QString &p)
{
    return QRegularExpression(p, QRegularExpression::UseUnicodePropertiesOption);
}

// The Python type of a checker's type text: Literal['a'] -> str, list[int] -> list, None ->
// NoneType; empty when the text is no plain type (a union, a callable, a class of its own).
QString pythonType(const QString &checkerType)
{
    QString t = checkerType.trimmed();
    if (t.endsWith(QLatin1Char('*'))) // a type the checker inferred
        t.chop(1);
    if (t.startsWith(QLatin1String("Overload[")) || t.startsWith(QLatin1String("BoundMethod[")))
        return QStringLiteral("builtin_function_or_method");
    static const QRegularExpression literal = re(QStringLiteral("^Literal\\[(.*)\\]$"));
    const QRegularExpressionMatch l = literal.match(t);
    if (l.hasMatch()) {
        const QString v = l.captured(1).trimmed();
        if (v.startsWith(QLatin1Char('\'')) || v.startsWith(QLatin1Char('"')))
            return QStringLiteral("str");
        if (v == QLatin1String("True") || v == QLatin1String("False"))
            return QStringLiteral("bool");
        if (re(QStringLiteral("^-?\\d+(,\\s*-?\\d+)*$")).match(v).hasMatch())
            return QStringLiteral("int");
        return QString();
    }
    if (t == QLatin1String("None"))
        return QStringLiteral("NoneType");
    static const QRegularExpression generic = re(QStringLiteral("^(list|dict|set|tuple|frozenset|type)\\[.*\\]$"));
    const QRegularExpressionMatch g = generic.match(t);
    if (g.hasMatch())
        return g.captured(1);
    static const QStringList plain{QStringLiteral("str"),  QStringLiteral("int"),   QStringLiteral("float"),
                                   QStringLiteral("bool"), QStringLiteral("list"),  QStringLiteral("dict"),
                                   QStringLiteral("set"),  QStringLiteral("tuple"), QStringLiteral("range"),
                                   QStringLiteral("date"), QStringLiteral("datetime")};
    if (plain.contains(t))
        return t;
    if (t.startsWith(QLatin1Char('(')) && t.contains(QLatin1String(") ->")))
        return QStringLiteral("builtin_function_or_method");
    static const QRegularExpression cls = re(QStringLiteral("^[A-ZÇĞİÖŞÜ][\\w]*$"));
    if (cls.match(t).hasMatch())
        return t; // a class of the program's own
    return QString();
}

QString unquoted(const QString &s)
{
    const QString t = s.trimmed();
    if (t.size() >= 2 && t.front() == QLatin1Char('"') && t.back() == QLatin1Char('"'))
        return t.mid(1, t.size() - 2);
    return t;
}

// The name of the call that starts at `column` of the line, or of the innermost call around it.
QString callAt(const QString &line, int column)
{
    static const QRegularExpression call = re(QStringLiteral("([^\\W\\d][\\w.]*)\\s*\\("));
    QString best;
    auto it = call.globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() <= column)
            best = m.captured(1);
    }
    return best;
}

// How many values the call of `function` on the line is given.
int argumentsOfCall(const QString &line, const QString &function)
{
    if (function.isEmpty())
        return 0;
    const int at = int(line.indexOf(function + QLatin1Char('(')));
    if (at < 0)
        return 0;
    int depth = 0;
    int count = 0;
    bool any = false;
    QChar quote;
    for (int i = at + int(function.size()); i < line.size(); ++i) {
        const QChar c = line[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            any = true;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (--depth == 0)
                break;
        } else if (c == QLatin1Char(',') && depth == 1) {
            ++count;
        } else if (!c.isSpace() && depth >= 1) {
            any = true;
        }
    }
    return any ? count + 1 : 0;
}

// The interpreter's guess at a misspelt name: the nearest name of the program or built-in,
// one or two letters away.
QString nearestName(const QString &name, const QString &programText)
{
    static const QStringList common{
        QStringLiteral("print"), QStringLiteral("input"), QStringLiteral("len"), QStringLiteral("range"),
        QStringLiteral("int"), QStringLiteral("str"), QStringLiteral("float"), QStringLiteral("list"),
        QStringLiteral("dict"), QStringLiteral("set"), QStringLiteral("tuple"), QStringLiteral("sum"),
        QStringLiteral("max"), QStringLiteral("min"), QStringLiteral("abs"), QStringLiteral("round"),
        QStringLiteral("sorted"), QStringLiteral("open"), QStringLiteral("enumerate"), QStringLiteral("zip"),
        QStringLiteral("True"), QStringLiteral("False"), QStringLiteral("None"), QStringLiteral("bool"),
        QStringLiteral("type"), QStringLiteral("isinstance"), QStringLiteral("map"), QStringLiteral("reversed")};
    QStringList candidates = common;
    static const QRegularExpression word = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)"));
    auto it = word.globalMatch(programText);
    while (it.hasNext())
        candidates << it.next().captured(1);
    candidates.removeDuplicates();
    QString best;
    int bestDistance = name.size() <= 3 ? 2 : 3;
    for (const QString &c : candidates) {
        if (c == name)
            continue;
        const int d = wordDistance(c.toLower(), name.toLower());
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

} // namespace

const std::vector<CheckerTemplate> &plainCheckerTemplates()
{
    static const std::vector<CheckerTemplate> table{
        {QStringLiteral("typeNotSupportBinaryOperator"),
         QStringLiteral("Operator \"{operator}\" not supported for types \"{leftType}\" and \"{rightType}\""),
         QStringLiteral("İşleç \"{operator}\", \"{leftType}\" ve \"{rightType}\" türleri için desteklenmiyor")},
        {QStringLiteral("memberAccess"), QStringLiteral("Cannot access attribute \"{name}\" for class \"{type}\""),
         QStringLiteral("Sınıf \"{type}\" için \"{name}\" özniteliğine erişilemiyor")},
        {QStringLiteral("moduleUnknownMember"),
         QStringLiteral("\"{memberName}\" is not a known attribute of module \"{moduleName}\""),
         QStringLiteral("\"{memberName}\", \"{moduleName}\" modülünün bilinen bir özniteliği değil")},
        {QStringLiteral("noneUnknownMember"), QStringLiteral("\"{name}\" is not a known attribute of \"None\""),
         QStringLiteral("\"{name}\" bilinen bir \"None\" özniteliği değil")},
        {QStringLiteral("noneNotSubscriptable"), QStringLiteral("Object of type \"None\" is not subscriptable"),
         QStringLiteral("\"None\" türündeki nesne alt simgeleştirilebilir değil")},
        {QStringLiteral("typeNotSubscriptable"), QStringLiteral("Object of type \"{type}\" is not subscriptable"),
         QStringLiteral("\"{type}\" türündeki nesne alt simgeleştirilebilir değil")},
        {QStringLiteral("argMissingForParam"), QStringLiteral("Argument missing for parameter {name}"),
         QStringLiteral("{name} parametresi için bağımsız değişken eksik")},
        {QStringLiteral("argPositionalExpectedCount"), QStringLiteral("Expected {expected} positional arguments"),
         QStringLiteral("{expected} konumsal bağımsız değişken bekleniyordu")},
        {QStringLiteral("argPositionalExpectedOne"), QStringLiteral("Expected 1 positional argument"),
         QStringLiteral("1 konumsal bağımsız değişken bekleniyordu")},
        {QStringLiteral("symbolIsUndefined"), QStringLiteral("\"{name}\" is not defined"),
         QStringLiteral("\"{name}\" tanımlanmadı")},
        {QStringLiteral("typeNotIterable"), QStringLiteral("\"{type}\" is not iterable"),
         QStringLiteral("\"{type}\" yeniden kullanılamaz")},
        {QStringLiteral("argAssignmentParamFunction"),
         QStringLiteral("Argument of type \"{argType}\" cannot be assigned to parameter \"{paramName}\" of type "
                        "\"{paramType}\" in function \"{functionName}\""),
         QStringLiteral("\"{argType}\" türünde bağımsız değişken, \"{functionName}\" işlevi içinde \"{paramName}\" "
                        "türündeki \"{paramType}\" parametresine atanamaz")},
    };
    return table;
}

std::optional<std::vector<std::pair<QString, QString>>> matchCheckerTemplate(const QString &message, QString *key)
{
    const QString first = message.section(QLatin1Char('\n'), 0, 0);
    static const QRegularExpression mark = re(QStringLiteral("\\{(\\w+)\\}"));
    for (const CheckerTemplate &t : plainCheckerTemplates()) {
        QString pattern = QStringLiteral("^");
        QStringList marks;
        int at = 0;
        auto it = mark.globalMatch(t.turkish);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            pattern += QRegularExpression::escape(t.turkish.mid(at, m.capturedStart() - at)) + QStringLiteral("(.+?)");
            marks << m.captured(1);
            at = m.capturedEnd();
        }
        pattern += QRegularExpression::escape(t.turkish.mid(at)) + QStringLiteral("$");
        const QRegularExpressionMatch m = re(pattern).match(first);
        if (!m.hasMatch())
            continue;
        std::vector<std::pair<QString, QString>> values;
        for (int i = 0; i < marks.size(); ++i)
            values.emplace_back(marks[i], m.captured(i + 1));
        if (key)
            *key = t.key;
        return values;
    }
    return std::nullopt;
}

QString interpreterLineFor(const QString &message, const QString &sourceLine, int column, const QString &programText)
{
    QString key;
    const auto values = matchCheckerTemplate(message, &key);
    if (!values)
        return QString();
    const auto value = [&values](const char *mark) {
        for (const auto &v : *values)
            if (v.first == QLatin1String(mark))
                return v.second;
        return QString();
    };
    if (key == QLatin1String("typeNotSupportBinaryOperator")) {
        const QString op = value("operator");
        const QString l = pythonType(value("leftType"));
        const QString r = pythonType(value("rightType"));
        if (l.isEmpty() || r.isEmpty())
            return QString();
        if (op == QLatin1String("+") && (l == QLatin1String("str") || l == QLatin1String("list")) && l != r)
            return QStringLiteral("TypeError: can only concatenate %1 (not \"%2\") to %1").arg(l, r);
        if (op == QLatin1String("<") || op == QLatin1String(">") || op == QLatin1String("<=") || op == QLatin1String(">="))
            return QStringLiteral("TypeError: '%1' not supported between instances of '%2' and '%3'").arg(op, l, r);
        if (op == QLatin1String("*") && (l == QLatin1String("str") || l == QLatin1String("list")))
            return QStringLiteral("TypeError: can't multiply sequence by non-int of type '%1'").arg(r);
        static const QStringList arithmetic{QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"),
                                            QStringLiteral("/"), QStringLiteral("//"), QStringLiteral("%"),
                                            QStringLiteral("**")};
        if (!arithmetic.contains(op))
            return QString();
        return QStringLiteral("TypeError: unsupported operand type(s) for %1: '%2' and '%3'")
            .arg(op == QLatin1String("**") ? QStringLiteral("** or pow()") : op, l, r);
    }
    if (key == QLatin1String("memberAccess")) {
        const QString t = pythonType(value("type"));
        if (t.isEmpty() || t == QLatin1String("type") || t == QLatin1String("builtin_function_or_method"))
            return QString();
        return QStringLiteral("AttributeError: '%1' object has no attribute '%2'").arg(t, value("name"));
    }
    if (key == QLatin1String("moduleUnknownMember"))
        return QStringLiteral("AttributeError: module '%1' has no attribute '%2'").arg(value("moduleName"), value("memberName"));
    if (key == QLatin1String("noneUnknownMember"))
        return QStringLiteral("AttributeError: 'NoneType' object has no attribute '%1'").arg(value("name"));
    if (key == QLatin1String("noneNotSubscriptable"))
        return QStringLiteral("TypeError: 'NoneType' object is not subscriptable");
    if (key == QLatin1String("typeNotSubscriptable")) {
        const QString t = pythonType(value("type"));
        return t.isEmpty() ? QString() : QStringLiteral("TypeError: '%1' object is not subscriptable").arg(t);
    }
    if (key == QLatin1String("argMissingForParam")) {
        const QString f = callAt(sourceLine, column);
        if (f.isEmpty())
            return QString();
        return QStringLiteral("TypeError: %1() missing 1 required positional argument: '%2'").arg(f, unquoted(value("name")));
    }
    if (key == QLatin1String("argPositionalExpectedCount") || key == QLatin1String("argPositionalExpectedOne")) {
        const QString f = callAt(sourceLine, column);
        const int given = argumentsOfCall(sourceLine, f);
        const int expected = key == QLatin1String("argPositionalExpectedOne") ? 1 : value("expected").toInt();
        if (f.isEmpty() || given <= expected || f.contains(QLatin1Char('.')))
            return QString();
        return QStringLiteral("TypeError: %1() takes %2 positional argument%3 but %4 were given")
            .arg(f, QString::number(expected), expected == 1 ? QString() : QStringLiteral("s"), QString::number(given));
    }
    if (key == QLatin1String("symbolIsUndefined")) {
        // As the interpreter says it: with its guess at a misspelt name of the program or a built-in.
        const QString name = unquoted(value("name"));
        const QString guess = nearestName(name, programText);
        return guess.isEmpty() ? QStringLiteral("NameError: name '%1' is not defined").arg(name)
                               : QStringLiteral("NameError: name '%1' is not defined. Did you mean: '%2'?").arg(name, guess);
    }
    if (key == QLatin1String("typeNotIterable")) {
        const QString t = pythonType(value("type"));
        return t.isEmpty() ? QString() : QStringLiteral("TypeError: '%1' object is not iterable").arg(t);
    }
    if (key == QLatin1String("argAssignmentParamFunction")) {
        const QString arg = pythonType(value("argType"));
        const QString f = value("functionName");
        if (arg == QLatin1String("builtin_function_or_method") && f == QLatin1String("__new__")) {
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
        if (f == QLatin1String("len") && !arg.isEmpty())
            return QStringLiteral("TypeError: object of type '%1' has no len()").arg(arg);
        return QString();
    }
    return QString();
}

QString plainCheckerText(const QString &message, int line, int column, const QString &programText,
                         const RuntimeErrorList &rows, const std::function<QString(const QVariant &key)> &lookupTemplate,
                         const QString &file)
{
    const QStringList lines = programText.split(QLatin1Char('\n'));
    if (line < 0 || line >= lines.size())
        return QString();
    const QString source = lines[line];
    const QString errorLine = interpreterLineFor(message, source, column, programText);
    if (errorLine.isEmpty())
        return QString();
    const QString report = QStringLiteral("Traceback (most recent call last):\n  File \"%1\", line %2, in <module>\n    %3\n%4\n")
                               .arg(file)
                               .arg(line + 1)
                               .arg(source.trimmed(), errorLine);
    try {
        return explainTraceback(report, rows, lookupTemplate, file, programText).explanation;
    } catch (const std::exception &) {
        return QString();
    }
}

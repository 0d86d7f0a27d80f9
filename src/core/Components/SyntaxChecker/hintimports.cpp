#include "hintrules.h"

// The import family: a module used without importing it, a function of a module imported with a
// dotted import.
namespace hint {

// The standard modules a first course uses by name.
static bool knownModule(const QString &name)
{
    static const QStringList modules{
        QStringLiteral("math"),   QStringLiteral("random"),     QStringLiteral("time"),   QStringLiteral("datetime"),
        QStringLiteral("os"),     QStringLiteral("sys"),        QStringLiteral("json"),   QStringLiteral("csv"),
        QStringLiteral("turtle"), QStringLiteral("statistics"), QStringLiteral("string"), QStringLiteral("re"),
        QStringLiteral("collections"), QStringLiteral("itertools"), QStringLiteral("calendar"), QStringLiteral("decimal"),
        QStringLiteral("fractions")};
    return modules.contains(name);
}

// Whether the program's code (not its texts or comments) uses `module.` somewhere.
static bool usesDotted(const QString &module, const Program &p)
{
    const QRegularExpression use = re(QStringLiteral("(?<![\\w.])%1\\s*\\.").arg(QRegularExpression::escape(module)));
    for (const QString &l : p.lines) {
        const QString code = masked(l);
        if (use.match(code).hasMatch() && !code.trimmed().startsWith(QLatin1String("import"))
            && !code.trimmed().startsWith(QLatin1String("from")))
            return true;
    }
    return false;
}

// The line before which an import goes: after the comments and the text that open the file.
static int importLine(const Program &p)
{
    int at = 0;
    while (at < p.lines.size() && p.lines[at].trimmed().startsWith(QLatin1Char('#')))
        ++at;
    return at;
}

// A module's name used without importing it: the line that imports it.
HintAdvice moduleNotImportedRule(const Case &c)
{
    const QString name = c.message.captured(1);
    const Program &p = c.program;
    if (!knownModule(name) || givenValue(name, p) || !usesDotted(name, p))
        return HintAdvice();
    const QString line = QStringLiteral("import ") + name;
    HintAdvice advice = stated(QStringLiteral("%1 bir modül ve bu programda içe aktarılmamış.").arg(quoted(name)),
                               CodeProposal::inserting(importLine(p), line), c);
    return advice;
}

// A function or value of a module the program imports, written without the module's name
// ("import math" ... sqrt(16)): that module's, when it is the only imported module that has it.
HintAdvice moduleMemberRule(const Case &c)
{
    const QString name = c.message.captured(1);
    const Program &p = c.program;
    if (givenValue(name, p))
        return HintAdvice();
    QString owner;
    for (auto it = typeMethods().cbegin(); it != typeMethods().cend(); ++it) {
        if (!it.key().startsWith(QLatin1String("module ")) || !it.value().contains(name))
            continue;
        const QString module = it.key().mid(7);
        const QRegularExpression aliased = re(QStringLiteral("^\\s*import\\s+(.*,\\s*)?%1\\s+as\\b").arg(module));
        if (!p.importsModule(module) || p.anyLine(aliased))
            continue;
        if (!owner.isEmpty())
            return HintAdvice(); // two imported modules have it: nothing says which
        owner = module;
    }
    // A value's name alone may be a variable the learner forgot; a call or pi is the module's.
    const QRegularExpression called = re(QStringLiteral("(?<![\\w.])%1\\s*\\(").arg(QRegularExpression::escape(name)));
    if (owner.isEmpty() || (name != QLatin1String("pi") && !called.match(masked(c.source)).hasMatch()))
        return HintAdvice();
    return stated(QStringLiteral("%1, %2 modülünün içinde; import %2 ile alınan bir ad modülün adıyla yazılır: %2.%1.")
                      .arg(quoted(name), owner),
                  lineRenaming(name, owner + QLatin1Char('.') + name, c), c);
}

// "import math.sqrt": import takes modules; a module's function is reached through the module or
// imported from it, as the program goes on to use it.
HintAdvice dottedImportRule(const Case &c)
{
    const QString module = c.message.captured(2);
    const QString dotted = c.message.captured(1);
    const QString function = dotted.mid(module.size() + 1);
    static const QRegularExpression line = re(QStringLiteral("^import\\s+([\\w.]+)\\s*$"));
    const QRegularExpressionMatch l = line.match(c.source);
    if (!l.hasMatch() || l.captured(1) != dotted)
        return HintAdvice();
    const Program &p = c.program;
    const QRegularExpression bare = re(QStringLiteral("(?<![\\w.])%1\\s*\\(").arg(QRegularExpression::escape(function)));
    bool calledBare = false;
    for (int i = 0; i < p.lines.size(); ++i)
        calledBare = calledBare || (i != p.failed && bare.match(masked(p.lines[i])).hasMatch());
    const bool throughModule = usesDotted(module, p);
    const QString text = QStringLiteral("import ile yalnızca bir modül alınır; %1 modülün içindeki bir ad, ayrı bir modül "
                                        "değil.").arg(quoted(dotted));
    if (calledBare == throughModule)
        return QStringLiteral("%1 Modülü import %2 ile alıp %3 diye kullanın ya da from %2 import %4 yazın.")
            .arg(text, module, dotted, function);
    if (calledBare)
        return stated(text + QStringLiteral(" Program onu %1(...) diye kullandığına göre modülden alın.").arg(function),
                      lineReads(c, QStringLiteral("from %1 import %2").arg(module, function)), c);
    return stated(text + QStringLiteral(" Program onu %1 diye kullandığına göre modülü alın.").arg(dotted),
                  lineReads(c, QStringLiteral("import ") + module), c);
}

} // namespace hint

bool moduleNotImported(const QString &name, const QString &programText)
{
    hint::Program p;
    p.lines = programText.split(QLatin1Char('\n'));
    p.failed = -1;
    return hint::knownModule(name) && !hint::givenValue(name, p) && hint::usesDotted(name, p);
}

QString programCode(const QString &programText)
{
    QStringList lines = programText.split(QLatin1Char('\n'));
    for (QString &l : lines)
        l = hint::masked(l);
    return lines.join(QLatin1Char('\n'));
}

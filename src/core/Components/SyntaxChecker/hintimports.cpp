#include "hintrules.h"
#include "samepath.h"

#include <QDir>
#include <QFileInfo>

// The import family: a module used without importing it, a function of a module imported with a
// dotted import, a learner's file that stands in place of a standard module.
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

namespace {

// `module` (a standard module's name) failed with `attribute`, and `file` is where the module
// that ran came from (the report's path, or the run's fact). The learner's own file of that name,
// beside the program or the program itself, is then the cause: Python took it for the module.
HintAdvice shadowHint(const QString &module, const QString &attribute, QString file, const Case &c)
{
    const QString top = module.section(QLatin1Char('.'), 0, 0);
    std::optional<bool> standard;
    if (c.facts && file.isEmpty()) {
        // The module's value on the failing line: the file it was loaded from.
        for (const RunValue &v : c.facts->values)
            if (v.type == QLatin1String("module") && v.repr == QStringLiteral("<module '%1'>").arg(module)) {
                file = v.file;
                standard = v.standard;
            }
    }
    if (!standard.value_or(knownModule(top)))
        return HintAdvice();
    const QString own = top + QStringLiteral(".py");
    const QString renamed = quoted(QStringLiteral("benim_") + own);
    HintAdvice advice;
    advice.insteadOfRow = true;
    if (c.facts && !file.isEmpty()) {
        if (QFileInfo(file).fileName() != own)
            return HintAdvice();
        if (samePath(file, c.facts->file)) {
            advice.text = QStringLiteral("Programınızın adı %1: import %2, Python'un %2 modülünü değil programınızın kendisini "
                                         "alıyor; %3 bu yüzden bulunamıyor. Programın adını değiştirin (örneğin %4).")
                              .arg(quoted(own), top, quoted(attribute), renamed);
            return advice;
        }
        if (!samePath(QFileInfo(file).absolutePath(), QFileInfo(c.facts->file).absolutePath()))
            return HintAdvice();
        advice.text = QStringLiteral("Programın klasöründeki kendi dosyanız %1, Python'un %2 modülünün yerine geçiyor: import %2 "
                                     "Python'un modülünü değil bu dosyayı alıyor, %3 de onda yok. O dosyanın adını "
                                     "değiştirin (örneğin %4).")
                          .arg(quoted(own), top, quoted(attribute), renamed);
        return advice;
    }
    // No fact tells the file: a module caught in its own import is the sign.
    if (!c.errorLine.contains(QLatin1String("partially initialized module")))
        return HintAdvice();
    advice.text = QStringLiteral("%1 adında kendi dosyanız (belki programınızın kendisi) Python'un %2 modülünün yerine "
                                 "geçiyor: import %2 onu alıyor, %3 de onda yok. O dosyanın adını değiştirin (örneğin %4).")
                      .arg(quoted(own), top, quoted(attribute), renamed);
    return advice;
}

} // namespace

// "module 'random' has no attribute 'randint'", also "partially initialized": the module that ran
// is a learner's random.py.
HintAdvice shadowedModuleRule(const Case &c)
{
    return shadowHint(c.message.captured(1), c.message.captured(2), QString(), c);
}

// "cannot import name 'randint' from 'random' (/folder/random.py)": the report names the file.
HintAdvice shadowedImportRule(const Case &c)
{
    return shadowHint(c.message.captured(2), c.message.captured(1), c.message.captured(3), c);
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

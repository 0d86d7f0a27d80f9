#include "checkerplain_words.h"

#include <QRegularExpression>

#include "plaintype.h"

// The rewrites of names, definitions and imports: self left out of a method, a kurucu metot
// whose name is misspelt, an import of a name inside a module.
namespace checkerplain {

// A method defined in a class body whose first parameter is not self: the learner left it out.
std::optional<Words> selfLeftOut(const Finding &f, const QString &name)
{
    if (name != QLatin1String("self"))
        return std::nullopt;
    const Program &p = *f.program;
    const int fn = p.function(f.line());
    if (fn < 0)
        return std::nullopt;
    const Program::Scope &s = p.scopes[size_t(fn)];
    if (s.parent <= 0 || p.scopes[size_t(s.parent)].kind != Program::Scope::Class || s.params.contains(QStringLiteral("self")))
        return std::nullopt;
    const QString header = p.lines.value(s.header);
    const int open = int(header.indexOf(QLatin1Char('(')));
    const int close = open < 0 ? -1 : closing(header, open);
    const QString above = p.code.value(s.header - 1).trimmed();
    if (close < 0 || above.startsWith(QLatin1String("@staticmethod")) || above.startsWith(QLatin1String("@classmethod")))
        return std::nullopt;
    const QString inside = header.mid(open + 1, close - open - 1);
    const QString fixed = header.left(open + 1) + (inside.trimmed().isEmpty() ? QStringLiteral("self")
                                                                               : QStringLiteral("self, ") + inside.trimmed())
        + header.mid(close);
    Words w;
    w.text = QStringLiteral("«self» bu metodun parametreleri arasında yok: %1 metodu satır %2'de self olmadan tanımlanmış. "
                            "Bir sınıfın metodu, üzerinden çağrıldığı nesneyi ilk parametresi self ile alır; tanımı şöyle "
                            "yazın: %3")
                 .arg(quoteName(s.name))
                 .arg(s.header + 1)
                 .arg(fixed.trimmed());
    w.proposal = edit(s.header, fixed);
    return w;
}

// The kurucu metot a class lacks, where a method of the class has a name close to it (_init_,
// __int__) and the class is called with values it cannot take: the name, and the def as it
// should read.
std::optional<Words> misspeltInit(const Finding &f)
{
    const QString fn = callAt(f.source, f.column());
    const Program::Scope *cls = classNamed(*f.program, fn);
    if (!cls || methodOf(*f.program, fn, QStringLiteral("__init__")))
        return std::nullopt;
    for (const Program::Scope &s : f.program->scopes) {
        if (s.kind != Program::Scope::Function || s.parent < 0 || &f.program->scopes[size_t(s.parent)] != cls)
            continue;
        QString bare = s.name;
        bare.remove(QLatin1Char('_'));
        static const QStringList near{QStringLiteral("init"), QStringLiteral("int"), QStringLiteral("innit"),
                                      QStringLiteral("inti"), QStringLiteral("ini"), QStringLiteral("intit")};
        if (!near.contains(bare.toLower()))
            continue;
        QString header = f.program->lines.value(s.header);
        const int at = int(header.indexOf(s.name));
        if (at < 0)
            return std::nullopt;
        header.replace(at, s.name.size(), QStringLiteral("__init__"));
        Words w;
        w.text = QStringLiteral("%1 sınıfının satır %2'deki %3 metodu kurucu metot sayılmıyor; adı iki yanında ikişer alt "
                                "çizgiyle yazılır: %4")
                     .arg(quoteName(fn))
                     .arg(s.header + 1)
                     .arg(quoteName(s.name), header.trimmed());
        w.proposal = edit(s.header, header);
        return w;
    }
    return std::nullopt;
}

// "import random.choice": import takes a module; the name inside it is taken with from ... import.
std::optional<Words> dottedImport(const Finding &f)
{
    const Program &p = *f.program;
    int line = -1;
    QString module;
    QString member;
    static const QRegularExpression dotted = re(QStringLiteral("^\\s*import\\s+([^\\W\\d]\\w*)\\.([^\\W\\d]\\w*)\\s*$"));
    if (f.key() == QLatin1String("importResolveFailure")) {
        const auto m = dotted.match(p.code.value(f.line()));
        if (!m.hasMatch())
            return std::nullopt;
        line = f.line();
        module = m.captured(1);
        member = m.captured(2);
    } else if (f.key() == QLatin1String("symbolIsUndefined")) {
        const QString name = unquoted(f.value("name"));
        for (int l = 0; l < p.code.size() && line < 0; ++l) {
            const auto m = dotted.match(p.code[l]);
            if (m.hasMatch() && m.captured(2) == name) {
                line = l;
                module = m.captured(1);
                member = name;
            }
        }
    }
    if (line < 0 || !libraryModules().contains(module))
        return std::nullopt;
    // How the program uses it decides the import: through the module's name, or alone.
    const QRegularExpression throughModule(
        QStringLiteral("(?<![\\w.])%1\\s*\\.\\s*%2\\b").arg(QRegularExpression::escape(module), QRegularExpression::escape(member)),
        QRegularExpression::UseUnicodePropertiesOption);
    bool through = false;
    for (int l = 0; l < p.code.size(); ++l)
        if (l != line && throughModule.match(p.code[l]).hasMatch())
            through = true;
    const QString indent = p.lines[line].left(p.lines[line].size() - p.lines[line].trimmed().size());
    const QString import = through ? QStringLiteral("import %1").arg(module) : QStringLiteral("from %1 import %2").arg(module, member);
    Words w;
    w.text = QStringLiteral("Satır %1'deki import %2.%3 bir modül almıyor: %3, %2 modülünün içindeki bir ad. import ile "
                            "yalnızca modül alınır; %4 Şöyle yazın: %5")
                 .arg(line + 1)
                 .arg(module, member,
                      through ? QStringLiteral("program onu %1.%2 diye kullandığı için modülün kendisini alın.").arg(module, member)
                              : QStringLiteral("program onu tek başına %1 diye kullandığı için from ile alın.").arg(member),
                      import);
    w.proposal = edit(line, indent + import);
    return w;
}

} // namespace checkerplain

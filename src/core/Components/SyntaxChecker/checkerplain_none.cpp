/*
 * Words findings about values that may be None as Turkish sentences that name the value and, if
 * the program shows it, the line its None comes from. Both rewrites look up that line through
 * noneSource, which searches the Program model and answers with an empty string when it finds
 * nothing. The rewrite for operators then tries the program's own functions and speaks even
 * without a source, while the one for members, indexing, iteration and calls gives up. An empty
 * optional tells the caller that this rewrite has nothing to say.
 */
#include "checkerplain_words.h"

#include <QRegularExpression>

#include "plaintype.h"

// The rewrites of values that may be None, saying where the program gives the None.
namespace checkerplain {

namespace {

// What the program shows of a value that may be None: where it was given None.
QString noneSource(const Program &p, const QString &name, int line)
{
    // An attribute, a call or any longer expression ends here, as does the empty string a caller
    // passes when it found no name.
    if (!isIdentifier(name))
        return QString();
    const int fn = p.function(line);
    // Parameters are bound on their def line, so a last value at or above the header means nothing
    // between the header and this line gave the name a new one. After a reassignment the default
    // no longer explains the None, and the walk below takes over.
    if (fn >= 0 && p.scopes[size_t(fn)].params.contains(name) && p.lastValue(name, line) <= p.scopes[size_t(fn)].header) {
        // The name has to follow '(' or ',' so that it is a whole parameter. In "def f(a, b: int =
        // None)" the optional group takes ": int " and b matches, while a does not.
        const QRegularExpression byDefault(QStringLiteral("[(,]\\s*%1\\s*(:[^=,)]*)?=\\s*None\\b").arg(QRegularExpression::escape(name)),
                                           QRegularExpression::UseUnicodePropertiesOption);
        // The joined statement is searched because a long parameter list may put the default on a
        // later line than the def.
        if (byDefault.match(p.statement(p.scopes[size_t(fn)].header)).hasMatch())
            return QStringLiteral("satır %1'de parametrenin varsayılan değeri None").arg(p.scopes[size_t(fn)].header + 1);
    }
    // The nearest assignment that can give None wins, not the nearest assignment. With "x = None"
    // and below it "x = 5" inside an if, the walk passes the 5 and reports the None.
    for (int l = line - 1; l >= 0; --l) {
        if (!p.statementStart(l))
            continue;
        // The lookahead keeps "x == 1" out. The '=' must directly follow a single name, so "x +=
        // 1", "a, b = ..." and "x: int = ..." do not match.
        static const QRegularExpression assign = re(QStringLiteral("^\\s*([^\\W\\d]\\w*)\\s*=(?!=)\\s*(.*)$"));
        const auto m = assign.match(p.code[l]);
        if (!m.hasMatch() || m.captured(1) != name)
            continue;
        const QString rhs = rightSide(p, l);
        if (rhs == QLatin1String("None"))
            return QStringLiteral("satır %1'de None verildi").arg(l + 1);
        static const QRegularExpression match = re(QStringLiteral("^re\\.(match|search|fullmatch)\\s*\\("));
        if (match.match(rhs).hasMatch())
            return QStringLiteral("satır %1'deki re.%2() bir eşleşme bulamazsa None verir")
                .arg(l + 1)
                .arg(match.match(rhs).captured(1));
        // One argument means no default: d.get("k") matches, d.get("k", 0) does not because of the
        // comma. The anchor at the end leaves out a get() whose result is used further, as in
        // d.get("k").strip().
        static const QRegularExpression get = re(QStringLiteral("\\.get\\s*\\([^,()]*\\)$"));
        if (get.match(rhs).hasMatch())
            return QStringLiteral("satır %1'deki get() anahtar sözlükte yoksa None verir").arg(l + 1);
    }
    return QString();
}

} // namespace

// An operator between values of which one may be None.
std::optional<Words> maybeNone(const Finding &f)
{
    // The type stays empty for noneOperator, which brings no union here, so the sentence about the
    // usual value is left out for it.
    QString side;
    QString type;
    if (f.key() == QLatin1String("typeNotSupportBinaryOperator")) {
        const QString op = f.value("operator");
        // More than one part is required: "int | None" may be None, while a plain "None" always
        // is, and "may be" would be the wrong wording for it.
        const bool left = plaintype::unionParts(f.value("leftType")).contains(QStringLiteral("None"))
            && plaintype::unionParts(f.value("leftType")).size() > 1;
        const bool right = plaintype::unionParts(f.value("rightType")).contains(QStringLiteral("None"))
            && plaintype::unionParts(f.value("rightType")).size() > 1;
        if (!left && !right)
            return std::nullopt;
        QString before;
        QString after;
        if (!operandsOf(f, op, &before, &after))
            return std::nullopt;
        // When both operands may be None, the left one is the subject of the sentence. The side
        // and its type must be picked by the same test, or the text would describe one operand
        // with the other's type.
        side = left ? before : after;
        type = left ? f.value("leftType") : f.value("rightType");
    } else if (f.key() == QLatin1String("noneOperator")) {
        side = f.expr;
    } else {
        return std::nullopt;
    }
    if (side.isEmpty())
        return std::nullopt;
    Words w;
    // The operand may be more than a name; then this comes back empty and the search for a called
    // function below gets its turn.
    QString where = noneSource(*f.program, side, f.line());
    QStringList others;
    // What is left of the union is the value in the usual case: "int | str | None" leaves int and
    // str, joined again as "int | str" further down.
    for (const QString &p : plaintype::unionParts(type))
        if (p != QLatin1String("None") && p != QLatin1String("Unknown") && !p.trimmed().isEmpty())
            others << p;
    if (where.isEmpty()) {
        // A call of the program's own function that ends somewhere without a value.
        static const QRegularExpression call = re(QStringLiteral("^([^\\W\\d]\\w*)\\s*\\("));
        // The pattern wants the bracket right after the leading name, so "find(x)" gives find and
        // "obj.find(x)" gives nothing. Functions at module level are compared (parent 0), and of
        // several with the same name the last def is reported.
        const auto c = call.match(side);
        if (c.hasMatch())
            for (const Program::Scope &s : f.program->scopes)
                if (s.kind == Program::Scope::Function && s.name == c.captured(1) && s.parent == 0)
                    where = QStringLiteral("«%1» fonksiyonu (satır %2) bazı durumlarda return ile bir değer vermeden bitiyor "
                                           "ve o zaman None verir")
                                .arg(s.name)
                                .arg(s.header + 1);
    }
    // One arg() call with all three strings fills the marks in a single pass. Chained calls would
    // take a "%2" inside the learner's own expression for a mark.
    w.text = QStringLiteral("%1 None olabilir%2: None (boş değer) ile «%3» işlemi yapılamaz.")
                 .arg(quoteName(side), where.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(where),
                      plaintype::value(f.value("operator")));
    if (!others.isEmpty())
        w.text += QStringLiteral(" Değeri çoğu zaman %1, ama bazı durumlarda None.").arg(plaintype::noun(others.join(QStringLiteral(" | "))));
    w.text += QStringLiteral(" İşlemden önce ona bir değer verildiğinden emin olun ya da if ile None olmadığını denetleyin.");
    return w;
}

// A value that may be None read by its method or position, where the program shows why it may
// be None: a match that found nothing, get() of a missing key, None given, a default of None.
std::optional<Words> optionalWithSource(const Finding &f)
{
    static const QStringList keys{QStringLiteral("noneUnknownMember"), QStringLiteral("noneNotSubscriptable"),
                                  QStringLiteral("noneNotIterable"), QStringLiteral("noneNotCallable")};
    if (!keys.contains(f.key()))
        return std::nullopt;
    QString object;
    if (f.key() == QLatin1String("noneUnknownMember")) {
        // The member's name starts at the finding's column, so the text before it ends in
        // "owner.": for "print(m.group())" the cut is "print(m." and the object is m. After a
        // call, as in "f().group()", no name stands before the dot and the object stays empty.
        static const QRegularExpression owner = re(QStringLiteral("([^\\W\\d]\\w*)\\s*\\.\\s*$"));
        const auto m = owner.match(f.source.left(f.column()));
        if (m.hasMatch())
            object = m.captured(1);
    } else {
        // For the other three keys the expression itself starts with the object: "x[0]" gives x.
        static const QRegularExpression head = re(QStringLiteral("^([^\\W\\d]\\w*)"));
        const auto m = head.match(f.expr);
        if (m.hasMatch())
            object = m.captured(1);
    }
    const QString where = noneSource(*f.program, object, f.line());
    // Without a source this rewrite would add nothing, so the finding is left to other wording.
    if (where.isEmpty())
        return std::nullopt;
    // The last branch needs no test: the key list above lets four keys through, and
    // noneNotCallable is the one that remains.
    QString what;
    if (f.key() == QLatin1String("noneUnknownMember"))
        what = QStringLiteral("None (boş değer) değerinin %1 diye bir metodu yok").arg(quoteName(unquoted(f.value("name"))));
    else if (f.key() == QLatin1String("noneNotSubscriptable"))
        what = QStringLiteral("None (boş değer) köşeli parantezle okunamaz");
    else if (f.key() == QLatin1String("noneNotIterable"))
        what = QStringLiteral("None (boş değer) for ile dolaşılamaz");
    else
        what = QStringLiteral("None (boş değer) fonksiyon gibi çağrılamaz");
    Words w;
    w.text = QStringLiteral("%1 None olabilir (%2); %3. Kullanmadan önce if ile None olmadığını denetleyin.")
                 .arg(quoteName(object), where, what);
    return w;
}

} // namespace checkerplain

/*
 * Words a checker message in plain Turkish, line by line, from the catalogue template each line
 * matched. plainLines walks the lines, drops details that repeat the main line and hands the rest
 * to fill, which chooses a text for the template and puts the matched values into it. A line that
 * matched no template is corrected and scrubbed as it stands. The tables are static locals built
 * on first use and shared by all later calls. The two functions after the namespace offer a
 * selection of the catalogue's templates and the match of a message's first line.
 */
#include "checkerplain.h"
#include "checkerplain_words.h"

#include <QHash>
#include <QSet>

#include "plaintype.h"
#include "syntaxreport.h"

// The catalogue's templates as the findings are read through them, and each template's text in
// plain words: its type marks as Turkish words, special methods as what they mean, the texts whose
// own words show notation written anew.
namespace checkerplain {

namespace {

// Marks whose value is a printed type. fill() words these with plaintype::name and takes the
// quotes around them away; a type mark missing here is handled as an ordinary value and may keep
// its quotes. The mark "types" is absent because it holds a list and has a branch of its own.
const QSet<QString> &typeMarks()
{
    static const QSet<QString> marks{
        QStringLiteral("type"),          QStringLiteral("leftType"),     QStringLiteral("rightType"),
        QStringLiteral("returnType"),    QStringLiteral("argType"),      QStringLiteral("paramType"),
        QStringLiteral("sourceType"),    QStringLiteral("destType"),     QStringLiteral("classType"),
        QStringLiteral("testType"),      QStringLiteral("fieldType"),    QStringLiteral("yieldType"),
        QStringLiteral("expectedType"),  QStringLiteral("metadataType"), QStringLiteral("baseType"),
        QStringLiteral("exprType"),      QStringLiteral("operandType"),  QStringLiteral("boolReturnType"),
        QStringLiteral("overrideType"),  QStringLiteral("parentType"),   QStringLiteral("exceptionType"),
        QStringLiteral("srcType"),       QStringLiteral("baseClass"),    QStringLiteral("subclass")};
    return marks;
}

// Texts of templates whose own words show notation, or whose words a beginner reads better
// otherwise; keyed by the template's key and whether it is a detail line.
const QHash<QString, QString> &plainTexts()
{
    // fill() replaces {mark} by the matched value of that name and {mark.noun} by the same type
    // worded as a noun. {call}, {given} and {expr} come from the finding's source line instead.
    // {expr} stands directly against the next mark because its replacement ends in a space. A mark
    // that the template does not supply is not replaced, so a text may use fewer marks than its
    // template but not others. Keys of detail lines start with "d:", which lets
    // typeAssignmentMismatch have one text as a main line and another as a detail.
    static const QHash<QString, QString> texts{
        // main lines
        {QStringLiteral("classGetItemClsParam"),
         QStringLiteral("Sınıfı köşeli parantezle özelleştiren metodun (class_getitem) ilk parametresi \"cls\" olmalı")},
        {QStringLiteral("constructorParametersMismatch"),
         QStringLiteral("\"{classType}\" sınıfında nesne oluşturma metodu (new) ile kurucu metodun (init) parametreleri "
                        "birbirini tutmuyor")},
        {QStringLiteral("dataClassPostInitParamCount"),
         QStringLiteral("Veri sınıfının kurulumdan sonra çalışan metodunun (post_init) parametre sayısı yanlış; InitVar "
                        "alanlarının sayısı {expected}")},
        {QStringLiteral("dataClassPostInitType"),
         QStringLiteral("Veri sınıfının kurulumdan sonra çalışan metodunun (post_init) parametre türü \"{fieldName}\" "
                        "alanıyla uyuşmuyor")},
        {QStringLiteral("dataClassSlotsOverwrite"),
         QStringLiteral("Sınıfın izin verilen öznitelik listesi (slots) zaten tanımlı")},
        {QStringLiteral("deprecatedDescriptorDeleter"),
         QStringLiteral("\"{name}\" tanımlayıcısının silme metodu (delete) kullanım dışı")},
        {QStringLiteral("deprecatedDescriptorGetter"),
         QStringLiteral("\"{name}\" tanımlayıcısının okuma metodu (get) kullanım dışı")},
        {QStringLiteral("deprecatedDescriptorSetter"),
         QStringLiteral("\"{name}\" tanımlayıcısının yazma metodu (set) kullanım dışı")},
        {QStringLiteral("dunderAllSymbolNotPresent"),
         QStringLiteral("\"{name}\", modülün dışa verdiği adlar listesinde (all) var ama modülde yok")},
        {QStringLiteral("duplicateGenericAndProtocolBase"),
         QStringLiteral("Bir sınıfın yalnızca bir Generic ya da Protocol temel sınıfı olabilir")},
        {QStringLiteral("futureImportLocationNotAllowed"),
         QStringLiteral("future modülünden yapılan içeri aktarmalar dosyanın en başında olmalı")},
        {QStringLiteral("generatorAsyncReturnType"),
         QStringLiteral("Eşzamansız üreteç fonksiyonunun dönüş türü, {yieldType} değerleri veren bir eşzamansız üreteç "
                        "(AsyncGenerator) olmalı")},
        {QStringLiteral("generatorSyncReturnType"),
         QStringLiteral("Üreteç fonksiyonunun dönüş türü, {yieldType} değerleri veren bir üreteç (Generator) olmalı")},
        {QStringLiteral("initMethodSelfParamTypeVar"),
         QStringLiteral("Kurucu metodun (init) \"self\" parametresinin tür ek açıklaması sınıfın tür değişkenlerini "
                        "içeremez")},
        {QStringLiteral("initMustReturnNone"),
         QStringLiteral("Kurucu metot (init) bir değer döndüremez: içindeki return bir değer vermemeli")},
        {QStringLiteral("initSubclassCallFailed"),
         QStringLiteral("Alt sınıf kurulum metoduna (init_subclass) verilen anahtar sözcüklü değerler yanlış")},
        {QStringLiteral("initSubclassClsParam"),
         QStringLiteral("Alt sınıf kurulum metodunun (init_subclass) ilk parametresi \"cls\" olmalı")},
        {QStringLiteral("newClsParam"), QStringLiteral("Nesne oluşturma metodunun (new) ilk parametresi \"cls\" olmalı")},
        {QStringLiteral("slotsAttributeError"),
         QStringLiteral("\"{name}\", sınıfın izin verilen öznitelik listesinde (slots) yok")},
        {QStringLiteral("slotsClassVarConflict"),
         QStringLiteral("\"{name}\", sınıfın izin verilen öznitelik listesindeki (slots) bir örnek değişkeniyle çakışıyor")},
        {QStringLiteral("stubUsesGetAttr"),
         QStringLiteral("Tür saplama dosyası eksik; öznitelik okuma metodu (getattr) modüldeki tür hatalarını gizliyor")},
        {QStringLiteral("totalOrderingMissingMethod"),
         QStringLiteral("total_ordering kullanmak için sınıfta küçüktür, küçük eşittir, büyüktür ya da büyük eşittir "
                        "karşılaştırma metotlarından (lt, le, gt, ge) biri tanımlanmalı")},
        {QStringLiteral("typeVarsNotInGenericOrProtocol"),
         QStringLiteral("Generic ya da Protocol temel sınıfı bütün tür değişkenlerini içermeli")},
        {QStringLiteral("typedDictInitsubclassParameter"),
         QStringLiteral("TypedDict, alt sınıf kurulum metodunun (init_subclass) \"{name}\" parametresini desteklemez")},
        {QStringLiteral("uninitializedInstanceVariable"),
         QStringLiteral("\"{name}\" örnek değişkenine sınıfın gövdesinde ya da kurucu metotta (init) değer verilmemiş")},
        {QStringLiteral("unpackedTypeVarTupleExpected"),
         QStringLiteral("Açılmış bir TypeVarTuple bekleniyordu; {name1} adını Unpack ile ya da başına yıldız (*) koyarak "
                        "yazın")},
        {QStringLiteral("unsupportedDunderAllOperation"),
         QStringLiteral("Modülün dışa verdiği adlar listesi (all) üzerindeki bu işlem desteklenmiyor; dışa verilen adların "
                        "listesi yanlış olabilir")},
        {QStringLiteral("objectNotCallable"),
         QStringLiteral("{type} türündeki bir değer fonksiyon gibi çağrılamaz: arkasına parantez konamaz")},
        {QStringLiteral("typeNotSubscriptable"),
         QStringLiteral("{type} türündeki bir değer köşeli parantezle okunamaz")},
        {QStringLiteral("noneNotSubscriptable"),
         QStringLiteral("Bu değer None olabilir; None (boş değer) köşeli parantezle okunamaz")},
        {QStringLiteral("noneUnknownMember"),
         QStringLiteral("Bu değer None olabilir; None (boş değer) değerinin \"{name}\" diye bir metodu ya da özniteliği yok")},
        {QStringLiteral("noneNotIterable"),
         QStringLiteral("Bu değer None olabilir; None (boş değer) for ile dolaşılamaz")},
        {QStringLiteral("noneNotCallable"),
         QStringLiteral("Bu değer None olabilir; None (boş değer) fonksiyon gibi çağrılamaz")},
        {QStringLiteral("noneOperator"),
         QStringLiteral("Bu değer None olabilir; None (boş değer) ile \"{operator}\" işlemi yapılamaz")},
        {QStringLiteral("noneNotUsableWith"),
         QStringLiteral("Bu değer None olabilir; None (boş değer) with ile kullanılamaz")},
        {QStringLiteral("typeNotSupportBinaryOperator"),
         QStringLiteral("\"{operator}\" işlemi {leftType} ile {rightType} arasında yapılamaz")},
        {QStringLiteral("typeNotSupportUnaryOperator"), QStringLiteral("\"{operator}\" işlemi {type} ile yapılamaz")},
        {QStringLiteral("argAssignmentParamFunction"),
         QStringLiteral("\"{functionName}\" fonksiyonunun \"{paramName}\" değeri {paramType.noun} olmalı; burada verilen "
                        "{expr}{argType.noun}")},
        {QStringLiteral("argAssignmentFunction"),
         QStringLiteral("\"{functionName}\" fonksiyonuna verilen değer {paramType.noun} olmalı; burada verilen "
                        "{expr}{argType.noun}")},
        {QStringLiteral("argAssignmentParam"),
         QStringLiteral("\"{paramName}\" değeri {paramType.noun} olmalı; burada verilen {expr}{argType.noun}")},
        {QStringLiteral("argAssignment"),
         QStringLiteral("Verilen değer {paramType.noun} olmalı; burada verilen {expr}{argType.noun}")},
        {QStringLiteral("argPositionalExpectedCount"), QStringLiteral("{call} yalnızca {expected} değer alır; burada {given} değer verildi")},
        {QStringLiteral("argMorePositionalExpectedCount"),
         QStringLiteral("{call} için {expected} değer daha gerekiyor; parantezin içine eksik değerleri yazın")},
        {QStringLiteral("argMissingForParam"), QStringLiteral("{call} çağrısında {name} parametresine değer verilmedi")},
        {QStringLiteral("argMissingForParams"), QStringLiteral("{call} çağrısında {names} parametrelerine değer verilmedi")},
        {QStringLiteral("typeAssignmentMismatch"),
         QStringLiteral("Bu değişkenin türü {destType} olarak bildirilmiş; ona {sourceType} verilemez")},
        {QStringLiteral("returnTypeMismatch"),
         QStringLiteral("Fonksiyonun dönüş türü {returnType} olarak bildirilmiş; burada {exprType} döndürülüyor")},
        // detail lines
        {QStringLiteral("d:conditionalRequiresBool"),
         QStringLiteral("{operandType} türünün doğruluk değeri metodu (bool), bool yerine {boolReturnType} döndürüyor")},
        {QStringLiteral("d:initMethodLocation"), QStringLiteral("Kurucu metot (init) \"{type}\" sınıfında tanımlı")},
        {QStringLiteral("d:initMethodSignature"), QStringLiteral("Kurucu metodun (init) parametreleri: {type}")},
        {QStringLiteral("d:initSubclassLocation"),
         QStringLiteral("Alt sınıf kurulum metodu (init_subclass) \"{name}\" sınıfında tanımlı")},
        {QStringLiteral("d:newMethodLocation"), QStringLiteral("Nesne oluşturma metodu (new) \"{type}\" sınıfında tanımlı")},
        {QStringLiteral("d:newMethodSignature"), QStringLiteral("Nesne oluşturma metodunun (new) parametreleri: {type}")},
        {QStringLiteral("d:pyrightCommentIgnoreTip"),
         QStringLiteral("Tek bir satırdaki uyarıyı susturmak için satırın sonuna bir pyright ignore yorumu yazılabilir")},
        {QStringLiteral("d:useDictInstead"),
         QStringLiteral("Sözlük türünü dict ile, anahtarlarının ve değerlerinin türleriyle birlikte belirtin")},
        {QStringLiteral("d:useListInstead"),
         QStringLiteral("Liste türünü list ile, öğelerinin türüyle birlikte belirtin; birkaç türden biri olabilen bir "
                        "değer için birleşim türü kullanın")},
        {QStringLiteral("d:useTupleInstead"),
         QStringLiteral("Demet türünü tuple ile, öğelerinin türleriyle birlikte belirtin; birkaç türden biri olabilen bir "
                        "değer için birleşim türü kullanın")},
        {QStringLiteral("d:useTypeInstead"), QStringLiteral("Bunun yerine type ile, sınıfın adını da vererek yazın")},
        {QStringLiteral("d:typeAssignmentMismatch"), QStringLiteral("{sourceType} türü {destType} türüne verilemez")},
        {QStringLiteral("d:typeIncompatible"), QStringLiteral("{sourceType}, {destType} yerine kullanılamaz")},
        {QStringLiteral("d:literalAssignmentMismatch"), QStringLiteral("{sourceType}, {destType} yerine kullanılamaz")},
        {QStringLiteral("d:protocolIncompatible"), QStringLiteral("{sourceType}, {destType} yerine kullanılamaz")},
        {QStringLiteral("d:argumentTypes"), QStringLiteral("Verilen değerler: {types}")},
        {QStringLiteral("d:argumentType"), QStringLiteral("Verilen değer: {type}")},
        {QStringLiteral("d:typeOfSymbol"), QStringLiteral("\"{name}\" değeri: {type}")},
    };
    return texts;
}

// A callable's printed signature as its parameters' names: "(self: Ogrenci, ad: str) -> None" is
// "self, ad".
QString parameterNames(const QString &signature)
{
    const QString s = signature.trimmed();
    const int open = int(s.indexOf(QLatin1Char('(')));
    const int close = open < 0 ? -1 : closing(s, open);
    // Something that is not written as a signature is worded as a type instead.
    if (close < 0)
        return plaintype::name(signature);
    QStringList names;
    // Cutting at top-level commas keeps "d: dict[str, int]" in one piece, which the next step
    // shortens to d.
    for (QString p : splitTop(s.mid(open + 1, close - open - 1), QLatin1Char(','))) {
        // "a: int = 3" loses everything from the colon on, and "a=3" everything from the '='.
        p = p.trimmed().section(QLatin1Char(':'), 0, 0).section(QLatin1Char('='), 0, 0).trimmed();
        // "/" only separates positional parameters and is no name. Stars are kept, so "*args: int"
        // is shown as "*args": "(self, a: int = 3, /) -> None" becomes "self, a".
        if (!p.isEmpty() && p != QLatin1String("/"))
            names << p;
    }
    // An empty list would leave the sentence ending at its colon, so a signature without
    // parameters says "yok".
    return names.isEmpty() ? QStringLiteral("yok") : names.join(QStringLiteral(", "));
}

// The text a special method's detail line says of the value ("Bu değer sıra numarasıyla okunamaz").
QString specialDetail(const CatalogueMatch &m)
{
    static const QStringList keys{QStringLiteral("memberUnknown"), QStringLiteral("methodNotDefined"),
                                  QStringLiteral("memberMissing"), QStringLiteral("protocolMemberMissing"),
                                  QStringLiteral("memberTypeMismatch")};
    const QString name = m.value("name");
    // Both conditions are needed: an ordinary method name is best shown as it is, and templates
    // outside the list use {name} in sentences that this short one could not replace. The empty
    // result sends fill() on to the template's text.
    if (!plaintype::isSpecialMethod(name) || !keys.contains(m.templ->key))
        return QString();
    return QStringLiteral("Bu değer ") + plaintype::missingMeaning(name);
}

// Fills one line's template. Whole sentences for special methods come first, then the text is
// chosen, then the marks taken from the source are filled, then those of the match. `f` may be
// null: {call} and {expr} then get their general wording, and special method names go through
// plaintype::value.
QString fill(const CatalogueMatch &m, const Finding *f)
{
    if (const QString said = specialDetail(m); !said.isEmpty())
        return said;
    QString text = plainTexts().value(m.templ->detail ? QStringLiteral("d:") + m.templ->key : m.templ->key);
    if (text.isEmpty()) {
        // Used when plainTexts has no entry. The correction must name the same key and the exact
        // text the catalogue shows, so once that text changes, the correction no longer applies
        // and the catalogue's own text is used.
        for (const CheckerTextCorrection &c : checkerTextCorrections())
            if (c.key == m.templ->key && c.shipped == m.templ->shown)
                text = c.corrected;
    }
    if (text.isEmpty())
        text = m.templ->shown;
    // With a special method the sentence is built from the type and from what lacking the method
    // means, and the text chosen above is set aside. This returns before the marks are filled, so
    // the method's raw name does not appear.
    if (m.templ->key == QLatin1String("methodNotDefinedOnType") && plaintype::isSpecialMethod(m.value("name")))
        return plaintype::noun(m.value("type")) + QLatin1Char(' ') + plaintype::missingMeaning(m.value("name"));
    if (m.templ->key == QLatin1String("memberAccess") && plaintype::isSpecialMethod(m.value("name")))
        return plaintype::noun(m.value("type")) + QLatin1Char(' ') + plaintype::missingMeaning(m.value("name"));
    // {given} is filled inside this branch, so a text that uses it must contain {call} as well. If
    // no call is found at the column, the sentence speaks of "Bu çağrı" and the count is 0.
    if (text.contains(QLatin1String("{call}"))) {
        const QString call = f ? callAt(f->source, f->column() + 1) : QString();
        text.replace(QStringLiteral("{call}"), call.isEmpty() ? QStringLiteral("Bu çağrı") : quoteName(call + QStringLiteral("()")));
        text.replace(QStringLiteral("{given}"), QString::number(f && !call.isEmpty() ? argumentsOfCall(f->source, call) : 0));
    }
    if (text.contains(QLatin1String("{expr}"))) {
        const QString expr = f ? f->expr : QString();
        // An expression of up to 40 characters is quoted. A longer one would bury the sentence,
        // and an empty one would leave a gap, so both become the word "değer". Either form ends in
        // the space that the texts rely on.
        text.replace(QStringLiteral("{expr}"), !expr.isEmpty() && expr.size() <= 40 ? quoteName(expr) + QLatin1Char(' ')
                                                                                      : QStringLiteral("değer "));
    }
    for (const auto &[mark, raw] : m.values) {
        // "{paramType.noun}" and "{paramType}" are different marks, since the closing brace is
        // part of what is searched for. One text can therefore use both forms of the same value.
        text.replace(QStringLiteral("{%1.noun}").arg(mark), plaintype::noun(raw));
        QString shown;
        bool unquote = false;
        // The value is a list of types, so it is split and each type is worded by itself before
        // they are joined with commas.
        if (mark == QLatin1String("types")) {
            QStringList parts;
            for (const QString &p : plaintype::splitList(raw))
                parts << plaintype::name(p);
            shown = parts.join(QStringLiteral(", "));
        } else if ((m.templ->key == QLatin1String("initMethodSignature") || m.templ->key == QLatin1String("newMethodSignature"))
                   && mark == QLatin1String("type")) {
            shown = parameterNames(raw);
        } else if (typeMarks().contains(mark)) {
            shown = plaintype::name(raw);
            unquote = true;
        } else if ((mark == QLatin1String("functionName") || mark == QLatin1String("name") || mark == QLatin1String("funcName"))
                   && plaintype::isSpecialMethod(raw) && f) {
            // "__new__" of a call is the call's own name (int, range); "__getitem__" is reading by position.
            const QString call = callAt(f->source, f->column());
            // The call's name is something the learner wrote, so it keeps the quotes of the text.
            // The words from methodNoun are a description, not a name, and lose them.
            if ((raw == QLatin1String("__new__") || raw == QLatin1String("__init__")) && !call.isEmpty())
                shown = call;
            else {
                shown = plaintype::methodNoun(raw);
                unquote = true;
            }
        } else {
            shown = plaintype::value(raw);
            // A value shown exactly as it came keeps its quotes as a literal piece of the program;
            // one that was worded anew reads as part of the sentence and drops them.
            unquote = shown != raw;
        }
        const QString quotedMark = QStringLiteral("\"{%1}\"").arg(mark);
        // The quoted form has to go first. After the bare mark is replaced, "{type}" with its
        // quotes could no longer be found and the quotes would stay around the words.
        if (unquote)
            text.replace(quotedMark, shown);
        // Covers bare marks, and also quoted ones when unquote is false, where the quotes simply
        // stay around the new text.
        text.replace(QStringLiteral("{%1}").arg(mark), shown);
    }
    return plaintype::scrub(text);
}

// A detail line that only says again, in the checker's terms, what its finding's words say.
bool repeatsMain(const CatalogueMatch &main, const CatalogueMatch &detail)
{
    // Main lines whose plain text already says what does not fit. Keys here are compared with the
    // main line's template, those in the second list with the detail's, so
    // typeNotSupportBinaryOperator and typeAssignmentMismatch can stand in both without a clash.
    static const QStringList mains{
        QStringLiteral("argAssignment"),         QStringLiteral("argAssignmentParam"),
        QStringLiteral("argAssignmentFunction"), QStringLiteral("argAssignmentParamFunction"),
        QStringLiteral("typeAssignmentMismatch"), QStringLiteral("returnTypeMismatch"),
        QStringLiteral("objectNotCallable"),     QStringLiteral("typeNotSubscriptable"),
        QStringLiteral("methodNotDefinedOnType"), QStringLiteral("memberAccess"),
        QStringLiteral("typeNotIterable"),       QStringLiteral("noneUnknownMember"),
        QStringLiteral("paramAssignmentMismatch"), QStringLiteral("typeNotSupportBinaryOperator")};
    static const QStringList repeats{
        QStringLiteral("typeIncompatible"),      QStringLiteral("typeAssignmentMismatch"),
        QStringLiteral("literalAssignmentMismatch"), QStringLiteral("protocolIncompatible"),
        QStringLiteral("memberUnknown"),         QStringLiteral("methodNotDefined"),
        QStringLiteral("protocolMemberMissing"), QStringLiteral("typeVarIsCovariant"),
        QStringLiteral("typeVarIsContravariant"), QStringLiteral("typeVarIsInvariant"),
        QStringLiteral("typeNotSupportBinaryOperator")};
    // Both lists must agree. Under argAssignment a typeIncompatible detail is dropped, while an
    // argumentTypes detail stays because it tells which values were given. Under a main line
    // outside the first list all details stay.
    return mains.contains(main.templ->key) && repeats.contains(detail.templ->key);
}

} // namespace

// The message in plain words line by line: each line by its template, filled plainly.
QString plainLines(const Finding &f)
{
    QStringList out;
    for (int i = 0; i < f.lines.size(); ++i) {
        const QString &line = f.lines[i];
        const std::optional<CatalogueMatch> &m = i == 0 ? f.main : f.details[size_t(i - 1)];
        int lead = 0;
        // The indent shows how deep a detail is nested. fill() builds its text from the template
        // without it, so it is measured here and put back in front.
        while (lead < line.size() && (line[lead].isSpace() || line[lead] == QChar(0x00A0)))
            ++lead;
        // The indent is part of the string that removeDuplicates compares, so the same sentence at
        // two different depths stays twice.
        const QString indent = line.left(lead);
        // Needs a match on both sides: if the main line fits no template, nothing is known to be
        // repeated and its details are kept.
        if (i > 0 && m && f.main && repeatsMain(*f.main, *m))
            continue;
        if (i > 0 && line.trimmed() == QLatin1String("..."))
            continue; // the checker's mark for detail lines it left out
        // A matched line is worded from its template. An unmatched one goes through whole, with
        // the indent it already has, so no part of the message is lost for lack of a template.
        if (m)
            out << indent + fill(*m, &f);
        else
            out << plaintype::scrub(correctCheckerText(line));
    }
    // The same detail said twice (a special method's meaning under its finding) once.
    out.removeDuplicates();
    return out.join(QLatin1Char('\n'));
}

} // namespace checkerplain

// Built once by the lambda on the first call, after which the same table is returned, so the
// reference stays valid and the catalogue is not filtered again. The entries follow the
// catalogue's order, not that of the key list.
const std::vector<CheckerTemplate> &plainCheckerTemplates()
{
    static const std::vector<CheckerTemplate> table = [] {
        static const QStringList keys{
            QStringLiteral("typeNotSupportBinaryOperator"), QStringLiteral("memberAccess"),
            QStringLiteral("moduleUnknownMember"),          QStringLiteral("noneUnknownMember"),
            QStringLiteral("noneNotSubscriptable"),         QStringLiteral("noneNotIterable"),
            QStringLiteral("noneNotCallable"),              QStringLiteral("typeNotSubscriptable"),
            QStringLiteral("methodNotDefinedOnType"),       QStringLiteral("objectNotCallable"),
            QStringLiteral("argMissingForParam"),           QStringLiteral("argPositionalExpectedCount"),
            QStringLiteral("argMorePositionalExpectedCount"), QStringLiteral("symbolIsUndefined"),
            QStringLiteral("typeNotIterable"),              QStringLiteral("tupleAssignmentMismatch"),
            QStringLiteral("noOverload"),                   QStringLiteral("argAssignmentParamFunction"),
            QStringLiteral("argAssignmentFunction"),        QStringLiteral("tupleSizeMismatch"),
            QStringLiteral("argumentTypes")};
        std::vector<CheckerTemplate> out;
        // Selection is by key alone: a key that the catalogue holds more than once gives an entry
        // each time, and a listed key that it does not hold is passed over without notice.
        for (const CatalogueTemplate &t : checkerCatalogue())
            if (keys.contains(t.key))
                out.push_back({t.key, t.english, t.shown});
        return out;
    }();
    return table;
}

// Matches the first line of a message and returns its marks paired with their values as they came,
// not yet put into plain words. `key` may be null; when nothing matches it is left untouched, so
// the caller must test the result before reading it.
std::optional<std::vector<std::pair<QString, QString>>> matchCheckerTemplate(const QString &message, QString *key)
{
    // A message without a line break is taken whole. Detail lines are cut off because the pattern
    // of a main line would not fit text that runs on into them.
    const auto m = matchCatalogue(message.section(QLatin1Char('\n'), 0, 0), false);
    if (!m)
        return std::nullopt;
    if (key)
        *key = m->templ->key;
    return m->values;
}

/*
 * Turns what the Python interpreter and the type checker say about a learner's file into the rows
 * and sentences the learner reads. A compile report comes from a separate interpreter process that
 * compiles the file without running it; its text is explained through the table of error rows, and
 * findSignRepair looks for an edit that would mend the slip. firstReadRows joins both sources for
 * the error list, while explainRunReport does the same work for the report of a run; both pass
 * their edit through statedRepair, so a line to write is stated only where the fix check would
 * offer that same line. Checker texts go through a table of corrected Turkish wordings that is
 * built once and then shared. A missing report (nullopt) and an empty one (the file compiles) mean
 * different things, and callers have to keep them apart.
 */
#include "syntaxreport.h"

#include "bracketgroup.h"
#include "syntaxrepair.h"

#include "checkerplain.h"
#include "syntaxtokens.h"

#include "failure.h"
#include "fixcheck.h"
#include "passcancel.h"
#include "runfacts.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <nlohmann/json.hpp>

#include <algorithm>

// The bytes, as a run reads them: a byte-order mark or a coding line is honoured.
const char *const kCompileOnlyScript =
    "import sys\nsrc=open(sys.argv[1],'rb').read()\ncompile(src,sys.argv[1],'exec')";

// Starts the process and waits for it in one expression, so the caller is blocked until the answer
// or the timeout. The temporary lives to the end of that expression. A caller with other work to
// do in the meantime holds a PendingCompileReport itself and asks for the result later.
std::optional<QString> compileReport(const QString &python, const QString &file, int timeoutMs)
{
    return PendingCompileReport(python, file).result(timeoutMs);
}

// Only starts the interpreter and returns without waiting, so the compile can run beside the
// caller's other work until result() collects it. A blank interpreter path leaves m_process null,
// which result() answers with nullopt and the destructor skips.
PendingCompileReport::PendingCompileReport(const QString &python, const QString &file)
{
    // trimmed() makes a path of spaces count as no interpreter, as an empty one does.
    if (python.trimmed().isEmpty())
        return;
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(python);
    // -I runs Python isolated: PYTHON* variables and the user's site folder are ignored, and the
    // current folder is not on the import path, so a learner's file named like a library module
    // cannot be picked up in its place. The file goes in as an argument of its own, read as
    // sys.argv[1], so spaces and quotes in its path need no escaping inside the script. The script
    // also hands that path to compile(), which is why the report's File line names the learner's
    // file.
    m_process->setArguments({QStringLiteral("-I"), QStringLiteral("-c"), QString::fromLatin1(kCompileOnlyScript), file});
    // Standard error is kept apart because result() reads the report from that channel alone.
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->start(QIODevice::ReadOnly);
}

// Covers a report that was started but not asked for: a process still running is killed and given
// up to two seconds to end. After result() m_process is null, so nothing is left to do here.
PendingCompileReport::~PendingCompileReport()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(2000);
    }
}

// Gives the report's text for a syntax slip, an empty string when the file compiles, and nullopt
// when nothing can be said about the file: no interpreter, no start, a timeout, a crash or another
// kind of failure. It can be asked once for each object, since it takes the process away; a second
// call gives nullopt.
std::optional<QString> PendingCompileReport::result(int timeoutMs)
{
    // Ownership moves into this call, so each early return below also destroys the QProcess, and
    // the destructor of the object finds nothing to kill.
    const std::unique_ptr<QProcess> owned = std::move(m_process);
    QProcess *p = owned.get();
    // The wait for the start has its own limit of ten seconds, apart from timeoutMs, which counts
    // for the compile alone. The whole call can therefore take longer than timeoutMs.
    if (!p || !p->waitForStarted(10000))
        return std::nullopt;
    // The script takes nothing from standard input; with the channel closed, a child that did read
    // from it would meet the end of input instead of waiting.
    p->closeWriteChannel();
    // When the wait ends without a finished process, the child is killed and reaped here, and the
    // answer is nullopt rather than an empty string: an unfinished compile must not read as a file
    // that compiles.
    if (!passcancel::waitForFinished(*p, timeoutMs)) {
        p->kill();
        p->waitForFinished(2000);
        return std::nullopt;
    }
    // A process that crashed has an exit code without meaning, so this test stands before the one
    // for 0.
    if (p->exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    // The empty string is the answer "compiles". firstReadRows tests for it separately from
    // nullopt, although it then treats both as having no report to explain.
    if (p->exitCode() == 0)
        return QString();
    const QString text = QString::fromUtf8(p->readAllStandardError());
    // Only a syntax report counts; another failure (the file unreadable, not UTF-8) leaves the
    // checker's findings as they are.
    static const QRegularExpression syntax(QStringLiteral("^(SyntaxError|IndentationError|TabError)\\b"),
                                           QRegularExpression::MultilineOption);
    // The exception's name stands at the start of one of the last lines, below the traceback's
    // header and its File lines, so ^ has to match at every line and not just at the start of the
    // text. A report ending in "PermissionError: ..." has no such line and gives nullopt.
    if (!syntax.match(text).hasMatch())
        return std::nullopt;
    // The whole text is returned and not the matching line alone, since later readers need the
    // File line, the code line printed under it and the caret.
    return text;
}

// Each entry holds the text's name in the checker, its English wording, the text as the Turkish
// catalogue ships it and the wording to show instead. Matching uses the third and fourth alone;
// where the catalogue is still English, the third repeats the second. A name may stand twice with
// different texts, as tupleAssignmentMismatch does for a finding and for a detail line, so the
// name is no unique key. A {placeholder} in the last text must also occur in the third, since its
// value is captured there; otherwise it would be shown as written, braces included.
const std::vector<CheckerTextCorrection> &checkerTextCorrections()
{
    // Texts of the checker's Turkish catalogue that say something else than the English one, or
    // say it in English.
    static const std::vector<CheckerTextCorrection> table{
        {QStringLiteral("typeNotIterable"), QStringLiteral("\"{type}\" is not iterable"),
         QStringLiteral("\"{type}\" yeniden kullanılamaz"),
         QStringLiteral("\"{type}\" türündeki değerin öğeleri tek tek dolaşılamaz (yinelenebilir değil); for döngüsünde "
                        "ya da in ile bir liste, metin, sözlük veya range() kullanın")},
        {QStringLiteral("typeNotAwaitable"), QStringLiteral("\"{type}\" is not awaitable"),
         QStringLiteral("\"{type}\" is not awaitable"),
         QStringLiteral("\"{type}\" türündeki değer await ile beklenemez")},
        // Texts the Turkish catalogue leaves in English (or lacks, so that the checker falls back to
        // its English one).
        {QStringLiteral("assignmentInProtocol"), QStringLiteral("Instance or class variables within a Protocol class must be explicitly declared within the class body"),
         QStringLiteral("Instance or class variables within a Protocol class must be explicitly declared within the class body"),
         QStringLiteral("Protocol sınıfındaki örnek ya da sınıf değişkenleri sınıfın gövdesinde açıkça bildirilmeli")},
        {QStringLiteral("asyncNotInAsyncFunction"), QStringLiteral("Use of \"async\" not allowed outside of async function"),
         QStringLiteral("Use of \"async\" not allowed outside of async function"),
         QStringLiteral("\"async\" yalnızca async ile tanımlanan bir fonksiyonun içinde kullanılabilir")},
        {QStringLiteral("awaitNotInAsync"), QStringLiteral("\"await\" allowed only within async function"),
         QStringLiteral("\"await\" allowed only within async function"),
         QStringLiteral("\"await\" yalnızca async ile tanımlanan bir fonksiyonun içinde kullanılabilir")},
        {QStringLiteral("comprehensionInSet"), QStringLiteral("Comprehension cannot be used with other set entries"),
         QStringLiteral("Comprehension cannot be used with other set entries"),
         QStringLiteral("Küme içinde bir üreteç ifadesi (for ... in) başka öğelerle birlikte kullanılamaz")},
        {QStringLiteral("concatenateTypeArgsMissing"), QStringLiteral("\"Concatenate\" requires at least two type arguments"),
         QStringLiteral("\"Concatenate\" requires at least two type arguments"),
         QStringLiteral("\"Concatenate\" en az iki tür bağımsız değişkeni ister")},
        {QStringLiteral("dataClassTransformFieldSpecifier"), QStringLiteral("Expected tuple of classes or functions but received type \"{type}\""),
         QStringLiteral("Expected tuple of classes or functions but received type \"{type}\""),
         QStringLiteral("Sınıf ya da fonksiyonlardan oluşan bir demet bekleniyordu, \"{type}\" türü verildi")},
        {QStringLiteral("duplicateEnumMember"), QStringLiteral("Enum member \"{name}\" is already declared"),
         QStringLiteral("Enum member \"{name}\" is already declared"),
         QStringLiteral("Enum üyesi \"{name}\" zaten tanımlı")},
        {QStringLiteral("duplicateGenericAndProtocolBase"), QStringLiteral("Only one Generic[...] or Protocol[...] base class allowed"),
         QStringLiteral("Only one Generic[...] or Protocol[...] base class allowed"),
         QStringLiteral("Yalnızca bir Generic[...] ya da Protocol[...] temel sınıfına izin verilir")},
        {QStringLiteral("duplicateUnpack"), QStringLiteral("Only one unpack operation allowed in list"),
         QStringLiteral("Only one unpack operation allowed in list"),
         QStringLiteral("Bir listede yalnızca bir açma (*) işlemine izin verilir")},
        {QStringLiteral("enumClassOverride"), QStringLiteral("Enum class \"{name}\" is final and cannot be subclassed"),
         QStringLiteral("Enum class \"{name}\" is final and cannot be subclassed"),
         QStringLiteral("Enum sınıfı \"{name}\" son sınıftır (final), ondan yeni sınıf türetilemez")},
        {QStringLiteral("enumMemberTypeAnnotation"), QStringLiteral("Type annotations are not allowed for enum members"),
         QStringLiteral("Type annotations are not allowed for enum members"),
         QStringLiteral("Enum üyeleri için tür ek açıklamasına izin verilmez")},
        {QStringLiteral("expectedYieldExpr"), QStringLiteral("Expected expression in yield statement"),
         QStringLiteral("Expected expression in yield statement"),
         QStringLiteral("yield deyiminde bir ifade bekleniyordu")},
        {QStringLiteral("finalClassIsAbstract"), QStringLiteral("Class \"{type}\" is marked final and must implement all abstract symbols"),
         QStringLiteral("Class \"{type}\" is marked final and must implement all abstract symbols"),
         QStringLiteral("\"{type}\" sınıfı final olarak işaretli; bütün soyut öğeleri gerçeklemeli")},
        {QStringLiteral("finalReassigned"), QStringLiteral("\"{name}\" is declared as Final and cannot be reassigned"),
         QStringLiteral("\"{name}\" is declared as Final and cannot be reassigned"),
         QStringLiteral("\"{name}\" Final olarak bildirildi; ona yeniden değer verilemez")},
        {QStringLiteral("generatorAsyncReturnType"), QStringLiteral("Return type of async generator function must be compatible with \"AsyncGenerator[{yieldType}, Any]\""),
         QStringLiteral("Return type of async generator function must be compatible with \"AsyncGenerator[{yieldType}, Any]\""),
         QStringLiteral("Async üreteç fonksiyonunun dönüş türü \"AsyncGenerator[{yieldType}, Any]\" ile uyumlu olmalı")},
        {QStringLiteral("globalReassignment"), QStringLiteral("\"{name}\" is assigned before global declaration"),
         QStringLiteral("\"{name}\" is assigned before global declaration"),
         QStringLiteral("\"{name}\" adına global bildiriminden önce değer verilmiş; global satırını fonksiyonun başına, bu adı kullanmadan önceye taşıyın")},
        {QStringLiteral("globalRedefinition"), QStringLiteral("\"{name}\" was already declared global"),
         QStringLiteral("\"{name}\" was already declared global"),
         QStringLiteral("\"{name}\" zaten global olarak bildirilmiş")},
        {QStringLiteral("invalidStubStatement"), QStringLiteral("Statement is meaningless within a type stub file"),
         QStringLiteral("Statement is meaningless within a type stub file"),
         QStringLiteral("Bu deyim bir tür saplama (stub) dosyasında anlamsız")},
        {QStringLiteral("isInstanceInvalidType"), QStringLiteral("Second argument to \"isinstance\" must be a class or tuple of classes"),
         QStringLiteral("Second argument to \"isinstance\" must be a class or tuple of classes"),
         QStringLiteral("\"isinstance\" fonksiyonunun ikinci değeri bir sınıf ya da sınıflardan oluşan bir demet olmalı (örneğin int ya da (int, float))")},
        {QStringLiteral("isSubclassInvalidType"), QStringLiteral("Second argument to \"issubclass\" must be a class or tuple of classes"),
         QStringLiteral("Second argument to \"issubclass\" must be a class or tuple of classes"),
         QStringLiteral("\"issubclass\" fonksiyonunun ikinci değeri bir sınıf ya da sınıflardan oluşan bir demet olmalı")},
        {QStringLiteral("keyValueInSet"), QStringLiteral("Key/value pairs are not allowed within a set"),
         QStringLiteral("Key/value pairs are not allowed within a set"),
         QStringLiteral("Küme içinde anahtar: değer çiftleri kullanılamaz; sözlük mü yazmak istediniz?")},
        {QStringLiteral("listInAnnotation"), QStringLiteral("List expression not allowed in type expression"),
         QStringLiteral("List expression not allowed in type expression"),
         QStringLiteral("Tür ifadesinde liste ifadesi kullanılamaz")},
        {QStringLiteral("literalNotCallable"), QStringLiteral("Literal type cannot be instantiated"),
         QStringLiteral("Literal type cannot be instantiated"),
         QStringLiteral("Literal türünden örnek oluşturulamaz")},
        {QStringLiteral("literalUnsupportedType"), QStringLiteral("Type arguments for \"Literal\" must be None, a literal value (int, bool, str, or bytes), or an enum value"),
         QStringLiteral("Type arguments for \"Literal\" must be None, a literal value (int, bool, str, or bytes), or an enum value"),
         QStringLiteral("\"Literal\" için tür bağımsız değişkenleri None, bir sabit değer (int, bool, str ya da bytes) ya da bir enum değeri olmalı")},
        {QStringLiteral("matchIncompatible"), QStringLiteral("Match statements require Python 3.10 or newer"),
         QStringLiteral("Match statements require Python 3.10 or newer"),
         QStringLiteral("match deyimi Python 3.10 ya da daha yeni bir sürüm ister")},
        {QStringLiteral("matchIsNotExhaustive"), QStringLiteral("Cases within match statement do not exhaustively handle all values"),
         QStringLiteral("Cases within match statement do not exhaustively handle all values"),
         QStringLiteral("match deyimindeki case'ler bütün değerleri karşılamıyor")},
        {QStringLiteral("namedTupleEmptyName"), QStringLiteral("Names within a named tuple cannot be empty"),
         QStringLiteral("Names within a named tuple cannot be empty"),
         QStringLiteral("Adlandırılmış demetteki adlar boş olamaz")},
        {QStringLiteral("namedTupleFirstArg"), QStringLiteral("Expected named tuple class name as first argument"),
         QStringLiteral("Expected named tuple class name as first argument"),
         QStringLiteral("İlk değer olarak adlandırılmış demetin sınıf adı bekleniyordu")},
        {QStringLiteral("namedTupleNameType"), QStringLiteral("Expected two-entry tuple specifying entry name and type"),
         QStringLiteral("Expected two-entry tuple specifying entry name and type"),
         QStringLiteral("Öğenin adını ve türünü veren iki öğeli bir demet bekleniyordu")},
        {QStringLiteral("namedTupleNameUnique"), QStringLiteral("Names within a named tuple must be unique"),
         QStringLiteral("Names within a named tuple must be unique"),
         QStringLiteral("Adlandırılmış demetteki adlar birbirinden farklı olmalı")},
        {QStringLiteral("namedTupleSecondArg"), QStringLiteral("Expected named tuple entry list as second argument"),
         QStringLiteral("Expected named tuple entry list as second argument"),
         QStringLiteral("İkinci değer olarak adlandırılmış demetin öğe listesi bekleniyordu")},
        {QStringLiteral("noReturnContainsReturn"), QStringLiteral("Function with declared return type \"NoReturn\" cannot include a return statement"),
         QStringLiteral("Function with declared return type \"NoReturn\" cannot include a return statement"),
         QStringLiteral("Dönüş türü \"NoReturn\" olarak bildirilen fonksiyonda return deyimi olamaz")},
        {QStringLiteral("nonLocalInModule"), QStringLiteral("Nonlocal declaration not allowed at module level"),
         QStringLiteral("Nonlocal declaration not allowed at module level"),
         QStringLiteral("nonlocal bildirimi programın en üst düzeyinde kullanılamaz; yalnızca iç içe fonksiyonlarda kullanılır")},
        {QStringLiteral("nonLocalNoBinding"), QStringLiteral("No binding for nonlocal \"{name}\" found"),
         QStringLiteral("No binding for nonlocal \"{name}\" found"),
         QStringLiteral("nonlocal \"{name}\" için dıştaki fonksiyonlarda bir değişken bulunamadı")},
        {QStringLiteral("nonLocalReassignment"), QStringLiteral("\"{name}\" is assigned before nonlocal declaration"),
         QStringLiteral("\"{name}\" is assigned before nonlocal declaration"),
         QStringLiteral("\"{name}\" adına nonlocal bildiriminden önce değer verilmiş")},
        {QStringLiteral("nonLocalRedefinition"), QStringLiteral("\"{name}\" was already declared nonlocal"),
         QStringLiteral("\"{name}\" was already declared nonlocal"),
         QStringLiteral("\"{name}\" zaten nonlocal olarak bildirilmiş")},
        {QStringLiteral("noneNotUsableWith"), QStringLiteral("Object of type \"None\" cannot be used with \"with\""),
         QStringLiteral("Object of type \"None\" cannot be used with \"with\""),
         QStringLiteral("\"None\" türündeki nesne \"with\" ile kullanılamaz")},
        {QStringLiteral("optionalExtraArgs"), QStringLiteral("Expected one type argument after \"Optional\""),
         QStringLiteral("Expected one type argument after \"Optional\""),
         QStringLiteral("\"Optional\" sonrasında bir tür bağımsız değişkeni bekleniyordu")},
        {QStringLiteral("overloadWithoutImplementation"), QStringLiteral("\"{name}\" is marked as overload, but no implementation is provided"),
         QStringLiteral("\"{name}\" is marked as overload, but no implementation is provided"),
         QStringLiteral("\"{name}\" overload olarak işaretli ama gerçeklemesi verilmemiş")},
        {QStringLiteral("overriddenMethodNotFound"), QStringLiteral("Method \"{name}\" is marked as override, but no base method of same name is present"),
         QStringLiteral("Method \"{name}\" is marked as override, but no base method of same name is present"),
         QStringLiteral("\"{name}\" metodu override olarak işaretli ama temel sınıflarda bu adda bir metot yok")},
        {QStringLiteral("overrideDecoratorMissing"), QStringLiteral("Method \"{name}\" is not marked as override but is overriding a method in class \"{className}\""),
         QStringLiteral("Method \"{name}\" is not marked as override but is overriding a method in class \"{className}\""),
         QStringLiteral("\"{name}\" metodu override olarak işaretli değil ama \"{className}\" sınıfındaki bir metodu geçersiz kılıyor")},
        {QStringLiteral("paramSpecDefaultNotTuple"), QStringLiteral("Expected ellipsis, a tuple expression, or ParamSpec for default value of ParamSpec"),
         QStringLiteral("Expected ellipsis, a tuple expression, or ParamSpec for default value of ParamSpec"),
         QStringLiteral("ParamSpec'in varsayılan değeri için üç nokta, bir demet ifadesi ya da ParamSpec bekleniyordu")},
        {QStringLiteral("parenthesizedContextManagerIllegal"), QStringLiteral("Parentheses within \"with\" statement requires Python 3.9 or newer"),
         QStringLiteral("Parentheses within \"with\" statement requires Python 3.9 or newer"),
         QStringLiteral("\"with\" deyiminde parantez kullanmak Python 3.9 ya da daha yeni bir sürüm ister")},
        {QStringLiteral("propertyOverridden"), QStringLiteral("\"{name}\" incorrectly overrides property of same name in class \"{className}\""),
         QStringLiteral("\"{name}\" incorrectly overrides property of same name in class \"{className}\""),
         QStringLiteral("\"{name}\", \"{className}\" sınıfındaki aynı adlı özelliği yanlış biçimde geçersiz kılıyor")},
        {QStringLiteral("propertyStaticMethod"), QStringLiteral("Static methods not allowed for property getter, setter or deleter"),
         QStringLiteral("Static methods not allowed for property getter, setter or deleter"),
         QStringLiteral("Özellik (property) okuyucu, yazıcı ya da silici için statik metot kullanılamaz")},
        {QStringLiteral("protocolBaseClassWithTypeArgs"), QStringLiteral("Type arguments are not allowed with Protocol class when using type parameter syntax"),
         QStringLiteral("Type arguments are not allowed with Protocol class when using type parameter syntax"),
         QStringLiteral("Tür parametresi sözdizimi kullanılırken Protocol sınıfına tür bağımsız değişkeni verilemez")},
        {QStringLiteral("pyrightCommentMissingDirective"), QStringLiteral("Pyright comment must be followed by a directive (basic or strict) or a diagnostic rule"),
         QStringLiteral("Pyright comment must be followed by a directive (basic or strict) or a diagnostic rule"),
         QStringLiteral("Pyright yorumundan sonra bir yönerge (basic ya da strict) ya da bir tanı kuralı gelmeli")},
        {QStringLiteral("pyrightCommentNotOnOwnLine"), QStringLiteral("Pyright comments used to control file-level settings must appear on their own line"),
         QStringLiteral("Pyright comments used to control file-level settings must appear on their own line"),
         QStringLiteral("Dosya düzeyindeki ayarları belirleyen Pyright yorumları kendi satırlarında durmalı")},
        {QStringLiteral("returnInAsyncGenerator"), QStringLiteral("Return statement with value is not allowed in async generator"),
         QStringLiteral("Return statement with value is not allowed in async generator"),
         QStringLiteral("Async üreteçte değerli return deyimine izin verilmez")},
        {QStringLiteral("revealLocalsNone"), QStringLiteral("No locals in this scope"),
         QStringLiteral("No locals in this scope"),
         QStringLiteral("Bu kapsamda yerel değişken yok")},
        {QStringLiteral("setterGetterTypeMismatch"), QStringLiteral("Property setter value type is not assignable to the getter return type"),
         QStringLiteral("Property setter value type is not assignable to the getter return type"),
         QStringLiteral("Özelliğin yazıcısının değer türü, okuyucusunun dönüş türüne atanamıyor")},
        {QStringLiteral("stubFileMissing"), QStringLiteral("Stub file not found for \"{importName}\""),
         QStringLiteral("Stub file not found for \"{importName}\""),
         QStringLiteral("\"{importName}\" için saplama (stub) dosyası bulunamadı")},
        {QStringLiteral("stubUsesGetAttr"), QStringLiteral("Type stub file is incomplete; \"__getattr__\" obscures type errors for module"),
         QStringLiteral("Type stub file is incomplete; \"__getattr__\" obscures type errors for module"),
         QStringLiteral("Tür saplama dosyası eksik; \"__getattr__\" modüldeki tür hatalarını gizliyor")},
        {QStringLiteral("sublistParamsIncompatible"), QStringLiteral("Sublist parameters are not supported in Python 3.x"),
         QStringLiteral("Sublist parameters are not supported in Python 3.x"),
         QStringLiteral("Alt liste parametreleri Python 3'te kullanılamaz")},
        {QStringLiteral("tupleAssignmentMismatch"), QStringLiteral("Expression with type \"{type}\" cannot be assigned to target tuple"),
         QStringLiteral("Expression with type \"{type}\" cannot be assigned to target tuple"),
         QStringLiteral("\"{type}\" türündeki değer virgülle ayrılmış birden çok değişkene açılamaz: eşittirin sağında o kadar öğesi olan bir liste ya da demet olmalı")},
        {QStringLiteral("tupleInAnnotation"), QStringLiteral("Tuple expression not allowed in type expression"),
         QStringLiteral("Tuple expression not allowed in type expression"),
         QStringLiteral("Tür ifadesinde demet ifadesi kullanılamaz")},
        {QStringLiteral("typeAliasStatementBadScope"), QStringLiteral("A type statement can be used only within a module or class scope"),
         QStringLiteral("A type statement can be used only within a module or class scope"),
         QStringLiteral("type deyimi yalnızca modül ya da sınıf düzeyinde kullanılabilir")},
        {QStringLiteral("typeAliasTypeParamInvalid"), QStringLiteral("Type parameter list must be a tuple containing only TypeVar, TypeVarTuple, or ParamSpec"),
         QStringLiteral("Type parameter list must be a tuple containing only TypeVar, TypeVarTuple, or ParamSpec"),
         QStringLiteral("Tür parametresi listesi yalnızca TypeVar, TypeVarTuple ya da ParamSpec içeren bir demet olmalı")},
        {QStringLiteral("typeAnnotationWithCallable"), QStringLiteral("Type argument for \"type\" must be a class; callables are not supported"),
         QStringLiteral("Type argument for \"type\" must be a class; callables are not supported"),
         QStringLiteral("\"type\" için tür bağımsız değişkeni bir sınıf olmalı; çağrılabilir nesneler kullanılamaz")},
        {QStringLiteral("typeCommentDeprecated"), QStringLiteral("Use of type comments is deprecated; use type annotation instead"),
         QStringLiteral("Use of type comments is deprecated; use type annotation instead"),
         QStringLiteral("Tür yorumları eskidi; bunun yerine tür ek açıklaması kullanın")},
        {QStringLiteral("typeGuardArgCount"), QStringLiteral("Expected a single type argument after \"TypeGuard\" or \"TypeIs\""),
         QStringLiteral("Expected a single type argument after \"TypeGuard\" or \"TypeIs\""),
         QStringLiteral("\"TypeGuard\" ya da \"TypeIs\" sonrasında tek bir tür bağımsız değişkeni bekleniyordu")},
        {QStringLiteral("typeVarTupleDefaultNotUnpacked"), QStringLiteral("TypeVarTuple default type must be an unpacked tuple or TypeVarTuple"),
         QStringLiteral("TypeVarTuple default type must be an unpacked tuple or TypeVarTuple"),
         QStringLiteral("TypeVarTuple varsayılan türü açılmış bir demet ya da TypeVarTuple olmalı")},
        {QStringLiteral("typeVarTupleUnknownParam"), QStringLiteral("\"{name}\" is unknown parameter to TypeVarTuple"),
         QStringLiteral("\"{name}\" is unknown parameter to TypeVarTuple"),
         QStringLiteral("\"{name}\", TypeVarTuple için bilinmeyen bir parametre")},
        {QStringLiteral("typedDictSecondArgDict"), QStringLiteral("Expected dict or keyword parameter as second parameter"),
         QStringLiteral("Expected dict or keyword parameter as second parameter"),
         QStringLiteral("İkinci parametre olarak bir sözlük ya da anahtar sözcüklü parametre bekleniyordu")},
        {QStringLiteral("unhashableSetEntry"), QStringLiteral("Set entry must be hashable"),
         QStringLiteral("Set entry must be hashable"),
         QStringLiteral("Kümenin öğesi değiştirilemez (hash edilebilir) bir değer olmalı: listeler ve sözlükler kümeye konamaz, yerine demet ya da metin kullanın")},
        {QStringLiteral("unnecessaryTypeIgnore"), QStringLiteral("Unnecessary \"# type: ignore\" comment"),
         QStringLiteral("Unnecessary \"# type: ignore\" comment"),
         QStringLiteral("Gereksiz \"# type: ignore\" yorumu")},
        {QStringLiteral("unpackInSet"), QStringLiteral("Unpack operator not allowed within a set"),
         QStringLiteral("Unpack operator not allowed within a set"),
         QStringLiteral("Küme içinde açma (*) işlecine izin verilmez")},
        {QStringLiteral("unpackNotAllowed"), QStringLiteral("Unpack is not allowed in this context"),
         QStringLiteral("Unpack is not allowed in this context"),
         QStringLiteral("Açma (*) işlecine bu bağlamda izin verilmez")},
        {QStringLiteral("unreachableExcept"), QStringLiteral("Except clause is unreachable because exception is already handled"),
         QStringLiteral("Except clause is unreachable because exception is already handled"),
         QStringLiteral("Bu except bloğuna hiç ulaşılamaz: aynı hata daha önceki bir except bloğunda yakalanıyor")},
        {QStringLiteral("unusedCoroutine"), QStringLiteral("Result of async function call is not used; use \"await\" or assign result to variable"),
         QStringLiteral("Result of async function call is not used; use \"await\" or assign result to variable"),
         QStringLiteral("Async fonksiyon çağrısının sonucu kullanılmıyor; \"await\" kullanın ya da sonucu bir değişkene atayın")},
        {QStringLiteral("varAnnotationIllegal"), QStringLiteral("Type annotations for variables requires Python 3.6 or newer; use type comment for compatibility with previous versions"),
         QStringLiteral("Type annotations for variables requires Python 3.6 or newer; use type comment for compatibility with previous versions"),
         QStringLiteral("Değişkenler için tür ek açıklaması Python 3.6 ya da daha yeni bir sürüm ister")},
        {QStringLiteral("wildcardInFunction"), QStringLiteral("Wildcard import not allowed within a class or function"),
         QStringLiteral("Wildcard import not allowed within a class or function"),
         QStringLiteral("Bir sınıfın ya da fonksiyonun içinde yıldızlı içe aktarma (import *) kullanılamaz")},
        {QStringLiteral("wildcardLibraryImport"), QStringLiteral("Wildcard import from a library not allowed"),
         QStringLiteral("Wildcard import from a library not allowed"),
         QStringLiteral("Bir kütüphaneden yıldızlı içe aktarma (import *) yapılamaz")},
        {QStringLiteral("yieldFromOutsideAsync"), QStringLiteral("\"yield from\" not allowed in an async function"),
         QStringLiteral("\"yield from\" not allowed in an async function"),
         QStringLiteral("\"yield from\" async bir fonksiyonun içinde kullanılamaz")},
        {QStringLiteral("zeroLengthTupleNotAllowed"), QStringLiteral("Zero-length tuple is not allowed in this context"),
         QStringLiteral("Zero-length tuple is not allowed in this context"),
         QStringLiteral("Bu bağlamda boş demete izin verilmez")},
        {QStringLiteral("walrusNotAllowedInComprehension"), QStringLiteral("Operator \":=\" is not allowed within a comprehension iterable expression"),
         QStringLiteral("Operator \":=\" is not allowed within a comprehension iterable expression"),
         QStringLiteral("Üreteç ifadesinin dolaşılan kısmında := işleci kullanılamaz")},
        // The detail lines under a finding that the Turkish catalogue leaves in English.
        {QStringLiteral("incompatibleDeleter"), QStringLiteral("Property deleter method is incompatible"),
         QStringLiteral("Property deleter method is incompatible"),
         QStringLiteral("Özelliğin silici metodu uyumsuz")},
        {QStringLiteral("incompatibleGetter"), QStringLiteral("Property getter method is incompatible"),
         QStringLiteral("Property getter method is incompatible"),
         QStringLiteral("Özelliğin okuyucu metodu uyumsuz")},
        {QStringLiteral("incompatibleSetter"), QStringLiteral("Property setter method is incompatible"),
         QStringLiteral("Property setter method is incompatible"),
         QStringLiteral("Özelliğin yazıcı metodu uyumsuz")},
        {QStringLiteral("invariantSuggestionSet"), QStringLiteral("Consider switching from \"set\" to \"Container\" which is covariant"),
         QStringLiteral("Consider switching from \"set\" to \"Container\" which is covariant"),
         QStringLiteral("\"set\" yerine kovaryant olan \"Container\" kullanmayı düşünün")},
        {QStringLiteral("memberIsInitVar"), QStringLiteral("\"{name}\" is an init-only field"),
         QStringLiteral("\"{name}\" is an init-only field"),
         QStringLiteral("\"{name}\" yalnızca oluşturulurken verilen bir alan")},
        {QStringLiteral("missingDeleter"), QStringLiteral("Property deleter method is missing"),
         QStringLiteral("Property deleter method is missing"),
         QStringLiteral("Özelliğin silici metodu eksik")},
        {QStringLiteral("missingGetter"), QStringLiteral("Property getter method is missing"),
         QStringLiteral("Property getter method is missing"),
         QStringLiteral("Özelliğin okuyucu metodu eksik")},
        {QStringLiteral("missingSetter"), QStringLiteral("Property setter method is missing"),
         QStringLiteral("Property setter method is missing"),
         QStringLiteral("Özelliğin yazıcı metodu eksik")},
        {QStringLiteral("overrideNotClassMethod"), QStringLiteral("Base method is declared as a classmethod but override is not"),
         QStringLiteral("Base method is declared as a classmethod but override is not"),
         QStringLiteral("Temel metot classmethod olarak bildirilmiş ama onu geçersiz kılan metot değil")},
        {QStringLiteral("propertyMethodIncompatible"), QStringLiteral("Property method \"{name}\" is incompatible"),
         QStringLiteral("Property method \"{name}\" is incompatible"),
         QStringLiteral("Özellik metodu \"{name}\" uyumsuz")},
        {QStringLiteral("propertyMethodMissing"), QStringLiteral("Property method \"{name}\" is missing in override"),
         QStringLiteral("Property method \"{name}\" is missing in override"),
         QStringLiteral("Özellik metodu \"{name}\" geçersiz kılan sınıfta eksik")},
        {QStringLiteral("propertyMissingDeleter"), QStringLiteral("Property \"{name}\" has no defined deleter"),
         QStringLiteral("Property \"{name}\" has no defined deleter"),
         QStringLiteral("\"{name}\" özelliğinin silicisi tanımlı değil")},
        {QStringLiteral("propertyMissingSetter"), QStringLiteral("Property \"{name}\" has no defined setter"),
         QStringLiteral("Property \"{name}\" has no defined setter"),
         QStringLiteral("\"{name}\" özelliğinin yazıcısı tanımlı değil: bu özelliğe değer verilemez")},
        {QStringLiteral("tupleAssignmentMismatch"), QStringLiteral("Type \"{type}\" is incompatible with target tuple"),
         QStringLiteral("Type \"{type}\" is incompatible with target tuple"),
         QStringLiteral("\"{type}\" türü, virgülle ayrılmış değişkenlere açılamıyor")},
        {QStringLiteral("tupleEntryTypeMismatch"), QStringLiteral("Tuple entry {entry} is incorrect type"),
         QStringLiteral("Tuple entry {entry} is incorrect type"),
         QStringLiteral("Demetin {entry}. öğesinin türü yanlış")},
        {QStringLiteral("tupleSizeMismatch"), QStringLiteral("Tuple size mismatch; expected {expected} but received {received}"),
         QStringLiteral("Tuple size mismatch; expected {expected} but received {received}"),
         QStringLiteral("Öğe sayıları tutmuyor: soldaki değişken sayısı {expected}, sağdaki değer sayısı {received}")},
        {QStringLiteral("typeVarTupleRequiresKnownLength"), QStringLiteral("TypeVarTuple cannot be bound to a tuple of unknown length"),
         QStringLiteral("TypeVarTuple cannot be bound to a tuple of unknown length"),
         QStringLiteral("TypeVarTuple uzunluğu bilinmeyen bir demete bağlanamaz")},
        {QStringLiteral("useListInstead"), QStringLiteral("Use list[T] to indicate a list type or T1 | T2 to indicate a union type"),
         QStringLiteral("Use list[T] to indicate a list type or T1 | T2 to indicate a union type"),
         QStringLiteral("Liste türü için list[T], birleşim türü için T1 | T2 kullanın")},
        {QStringLiteral("useTupleInstead"), QStringLiteral("Use tuple[T1, ..., Tn] to indicate a tuple type or T1 | T2 to indicate a union type"),
         QStringLiteral("Use tuple[T1, ..., Tn] to indicate a tuple type or T1 | T2 to indicate a union type"),
         QStringLiteral("Demet türü için tuple[T1, ..., Tn], birleşim türü için T1 | T2 kullanın")},
    };
    // The table is a function-local static: built on the first call and kept until the program
    // ends, so the reference stays valid for callers.
    return table;
}

namespace {

// One table entry made ready for matching. Group 1 of the pattern is the line's indentation and
// group i + 2 is the value of marks[i]; correctCheckerText relies on exactly this numbering, so a
// group added to the pattern has to be counted there too.
struct CompiledCorrection {
    // Anchored at both ends, so it matches a whole line and not a text that merely occurs inside a
    // longer message.
    QRegularExpression pattern;
    // The placeholder names without braces, in the order they occur in the shipped text, which may
    // differ from their order in the corrected one.
    QStringList marks;
    // The wording to show, still with its {placeholders}; they are filled in on a copy for each
    // match.
    QString corrected;
};

// Builds the patterns on the first call and keeps them, as compiling the whole table for each
// message would be wasted work. The order of the table is kept, and it matters: the first entry
// that matches a line wins. From «"{type}" is not awaitable» comes a pattern of the indentation, a
// quote, a captured value, the quote and the rest as literal text, with the single mark "type".
const std::vector<CompiledCorrection> &compiledCorrections()
{
    static const std::vector<CompiledCorrection> compiled = [] {
        std::vector<CompiledCorrection> out;
        // A placeholder is one word in braces. Other signs in the texts, such as the brackets and
        // dots of Generic[...], are left to the literal parts.
        static const QRegularExpression mark(QStringLiteral("\\{(\\w+)\\}"));
        for (const CheckerTextCorrection &c : checkerTextCorrections()) {
            CompiledCorrection cc;
            // A detail line stands indented under its finding (the checker indents with no-break
            // spaces).
            QString pattern = QStringLiteral("^([\\s\\x{00A0}]*)");
            // The position in the shipped text up to which the pattern has been written. It moves
            // past each placeholder in turn, so the literal parts between them join up without gap
            // or overlap.
            int at = 0;
            auto it = mark.globalMatch(c.shipped);
            while (it.hasNext()) {
                const auto m = it.next();
                // The text between two placeholders is escaped, because the catalogue's texts hold
                // signs with a meaning in patterns: unescaped, "[...]" would be a set of
                // characters, "(*)" would not be a valid group and "?" would make the letter
                // before it optional.
                pattern += QRegularExpression::escape(c.shipped.mid(at, m.capturedStart() - at));
                // The lazy group takes the shortest value that still lets the rest of the line
                // match up to its end, so a value may itself hold quotes or spaces, as a type's
                // name can. It may also be empty.
                pattern += QStringLiteral("(.*?)");
                // The name is added in the same step as its group, which keeps marks and groups in
                // line with each other.
                cc.marks << m.captured(1);
                at = m.capturedEnd();
            }
            // The part after the last placeholder. For a text without placeholders, at is still 0
            // and this is the whole text. The closing $ also makes a lazy group at the end of a
            // text reach to the end of the line; without it that group would capture nothing.
            pattern += QRegularExpression::escape(c.shipped.mid(at)) + QStringLiteral("$");
            cc.pattern = QRegularExpression(pattern);
            cc.corrected = c.corrected;
            out.push_back(cc);
        }
        return out;
    }();
    return compiled;
}

} // namespace

// Works line by line, because a finding may carry detail lines below its first line and each of
// them can be a catalogue text of its own. For "Tuple size mismatch; expected 2 but received 3"
// the marks are "expected" and "received" with the values 2 and 3, and the learner reads "Öğe
// sayıları tutmuyor: soldaki değişken sayısı 2, sağdaki değer sayısı 3". A line no entry matches
// stays as it is.
QString correctCheckerText(const QString &message)
{
    QStringList lines = message.split(QLatin1Char('\n'));
    bool changed = false;
    for (QString &line : lines) {
        for (const CompiledCorrection &c : compiledCorrections()) {
            const auto m = c.pattern.match(line);
            if (!m.hasMatch())
                continue;
            // A copy, since the compiled entry is shared by all later messages and must keep its
            // placeholders.
            QString text = c.corrected;
            // Group 0 is the whole match and group 1 the indentation, so the first placeholder's
            // value is group 2. The replacement goes by name, so the corrected text may use the
            // values in another order, or use one more than once.
            for (int i = 0; i < c.marks.size(); ++i)
                text.replace(QLatin1Char('{') + c.marks[i] + QLatin1Char('}'), m.captured(i + 2));
            // The captured indentation goes back in front, so that a detail line still stands
            // under its finding.
            line = m.captured(1) + text;
            changed = true;
            // One correction for each line: the new text is not matched against the table again.
            break;
        }
    }
    // With no line changed, the message itself is returned rather than one put together again.
    return changed ? lines.join(QLatin1Char('\n')) : message;
}

namespace {

// The explainer's reading of a compile report. Python says "expected ':'" also where the line ends
// with its colon ("else if x:"): there the row's missing-colon sentence is not said, and where
// Python stopped is named instead.
TracebackExplanation explainedReport(const QString &report, const RuntimeErrorList &rows,
                                     const std::function<QString(const QVariant &key)> &lookupTemplate,
                                     const QString &file, const QString &programText)
{
    // This reading is made without run facts. For every key but expected_colon it is the final
    // answer.
    TracebackExplanation ex = explainTraceback(report, rows, lookupTemplate, file, programText);
    // Without the program's text the line's last token cannot be looked at, so the general reading
    // stands.
    if (ex.key != QLatin1String("expected_colon") || programText.isEmpty())
        return ex;
    const QStringList program = programText.split(QLatin1Char('\n'));
    const ReportPlace place = reportPlace(report, program);
    // value() gives an empty string for a line outside the program, such as the -1 of a report
    // without a place; its token list is then taken as empty and the general reading is kept. For
    // "else if x:" the last token is ":", so the colon is there and the missing-colon sentence
    // would mislead.
    const QStringList tokens = codeTokens(program.value(place.line));
    if (tokens.isEmpty() || tokens.last() != QLatin1String(":"))
        return ex;
    // The row's own sentence is found in the table by its key (column 1) and cut out of the
    // explanation by its text (column 2), which leaves whatever else explainTraceback added around
    // it.
    for (const RuntimeErrorRow &row : rows)
        if (row.value(1).toString() == QLatin1String("expected_colon"))
            ex.explanation.remove(row.value(2).toString());
    // true asks for the token under the caret whatever the message is: "expected ':'" is not one
    // of the messages that have a sentence of their own.
    const QString token = syntaxTokenSentence(programText, report, true);
    // The outer trimmed() removes the joining space when either side is empty, for instance when
    // the caret gives no token to name.
    ex.explanation = (token + QLatin1Char(' ') + ex.explanation.trimmed()).trimmed();
    // Cleared because the explanation has been put together anew; withoutPartnerSentence then
    // hands it back whole instead of looking for a sentence to cut.
    ex.partnerSentence.clear();
    // shown holds the explanation a second time, under the error's own line, and has to be rebuilt
    // whenever the explanation changes. explainRunReport does the same after adding a repair.
    ex.shown = ex.errorValue + QLatin1Char('\n') + ex.explanation;
    return ex;
}

} // namespace

// Gives the explanation together with an error-list row made from it. Both are kept, as
// firstReadRows still needs the explanation's parts to word a repair after the row is made.
ExplainedSyntaxReport explainSyntaxReport(const QString &report, const RuntimeErrorList &rows,
                                          const std::function<QString(const QVariant &key)> &lookupTemplate,
                                          const QString &file, const QString &programText)
{
    ExplainedSyntaxReport r;
    r.explanation = explainedReport(report, rows, lookupTemplate, file, programText);
    Diagnostic &d = r.row;
    d.file = file;
    d.severity = QStringLiteral("error");
    d.message = r.explanation.explanation;
    // The traceback's line is shifted to the editor's counting, and a result below 0, as a report
    // without a usable line can give, is held at the first line so that the row still points into
    // the file.
    d.start.line = std::max(0, r.explanation.positionLine + kTracebackLineToEditorLine);
    d.start.character = 0;
    // Start and end are the same point: the row marks a line, not a stretch of text.
    d.end = d.start;
    // The rule carries the exception's kind from the explanation, unlike the checker's own parse
    // errors, which listRows recognises by their having no rule.
    d.rule = r.explanation.rule;
    return r;
}

DiagnosticVector listRows(const DiagnosticVector &checker, const std::optional<ExplainedSyntaxReport> &syntax)
{
    DiagnosticVector out;
    if (!syntax) {
        // The loop variable is a copy on purpose: the caller's rows keep the checker's own
        // wording.
        for (Diagnostic d : checker) {
            d.message = correctCheckerText(d.message);
            out.push_back(d);
        }
        return out;
    }
    // The stretch of lines the checker's parse errors cover, and the report's own line: what the
    // checker finds there comes of the slip.
    const int reportLine = syntax->row.start.line;
    // Both ends begin at the report's line, so the stretch holds that line even when the checker
    // gave no parse error at all.
    int from = reportLine;
    int to = reportLine;
    for (const Diagnostic &d : checker) {
        // A parse error is told by two signs together: severity "error" and no rule. A row with a
        // rule, or of another severity, does not widen the stretch.
        if (d.rule || d.severity != QLatin1String("error"))
            continue;
        // The stretch can grow in both directions, since the checker may stop above or below the
        // place where the interpreter stopped. Lines between two separate parse errors count as
        // covered as well.
        from = std::min(from, d.start.line);
        to = std::max(to, d.end.line);
    }
    out.push_back(syntax->row);
    QSet<int> taken{reportLine};
    for (Diagnostic d : checker) {
        // Rows without a rule are left out here whatever their severity; for the parse errors
        // among them, the report's row already speaks.
        if (!d.rule)
            continue;
        // Only the start of a finding is tested: one that begins above the stretch and reaches
        // into it is kept.
        if (d.start.line >= from && d.start.line <= to)
            continue;
        // The first finding of a line wins, so the order in which the checker's rows arrive
        // decides which one the learner sees.
        if (taken.contains(d.start.line))
            continue;
        taken.insert(d.start.line);
        d.message = correctCheckerText(d.message);
        out.push_back(d);
    }
    return out;
}

namespace {

// The report fell to its exception's own row, which names no token.
bool catchAll(const ExplainedSyntaxReport &syntax, const std::function<QString(const QVariant &key)> &lookupTemplate)
{
    try {
        // Matches a template that is one word, alone or followed by ": <TEXT>", such as
        // "SyntaxError: <TEXT>". A template with words of its own, like "SyntaxError: expected
        // ':'", does not match. firstReadRows passes the answer on as anyReport, so the token
        // under the caret is named where the row's general text names nothing.
        static const QRegularExpression bare(QStringLiteral("^\\w+(: <TEXT>)?$"));
        return bare.match(lookupTemplate(syntax.explanation.key).trimmed()).hasMatch();
    } catch (const std::exception &) {
        // A template that cannot be looked up counts as a specific row. The learner then gets the
        // explanation without the extra token sentence, and the exception does not cost the whole
        // syntax row.
        return false;
    }
}

} // namespace

namespace {

// The explanation without the sentence that names the sign a repair puts in (the closer of an open
// bracket, the quote of an open text): the repair's sentence names it and where it goes, once. A
// sentence about a sign the repair takes out stays, since it names the other way out (the opener).
QString withoutPartnerSentence(const TracebackExplanation &ex, const SignRepair &repair)
{
    // Three cases keep the explanation whole: there is no partner sentence, the repair puts
    // nothing in, or the sentence does not name the inserted sign in its «» quotes. For a repair
    // that inserts ")", the sentence has to hold «)» to be cut.
    if (ex.partnerSentence.isEmpty() || repair.inserted.isEmpty()
        || !ex.partnerSentence.contains(QStringLiteral("«%1»").arg(repair.inserted)))
        return ex.explanation;
    QString text = ex.explanation;
    // The space before the sentence goes with it, so the sentences around it stay one space apart.
    text.remove(QLatin1Char(' ') + ex.partnerSentence);
    return text;
}

// The repair named first. A sign's sentence goes before the report's explanation; a class's
// sentence names the slip and what to write on its own (the report's words, read from the line's
// tokens, would name another slip).
QString repairedMessage(const SignRepair &repair, const TracebackExplanation &ex, const QString &programText)
{
    // The order of sentence and explanation depends on the kind of slip: "message" puts the row's
    // words first, an empty slip or "sign" puts the repair first, and any other class uses the
    // repair's sentence alone.
    const QString sentence = signRepairSentence(repair, programText);
    // The edit the message names: the row's own words say what is wrong, then the line.
    if (repair.slip == QLatin1String("message"))
        return withoutPartnerSentence(ex, repair) + QLatin1Char(' ') + sentence;
    // An empty slip and "sign" both stand for a single sign put in or taken out; they go on to the
    // last line, where the report's explanation follows the sentence.
    if (!repair.slip.isEmpty() && repair.slip != QLatin1String("sign"))
        return sentence;
    return sentence + QLatin1Char(' ') + withoutPartnerSentence(ex, repair);
}

// The repair as the row may state it: its line only where the check of the walk-through's button
// would offer that line for the row on `rowLine`; else a slip's class in words, and a sign or an
// edit the message names not at all (the row keeps its general sentence).
std::optional<SignRepair> statedRepair(std::optional<SignRepair> repair, const QString &programText, int rowLine,
                                       bool fromRun, const RunFacts *facts, const QString &python)
{
    // No repair, or one already in words only, has no line that could be checked, so it passes
    // through as it is.
    if (!repair || repair->wordsOnly)
        return repair;
    // The check is given a record built by the same function that fills the row's record, so it
    // judges the very edit the row would carry.
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    addRepairToRecord(record, *repair, programText);
    // The check takes shared ownership of the facts, while the caller lends a plain pointer; a
    // copy is made so that the caller's object is not tied to it. Null facts stay null.
    const std::shared_ptr<const RunFacts> shared = facts ? std::make_shared<const RunFacts>(*facts) : nullptr;
    if (fixcheck::syntaxEditHolds(programText.split(QLatin1Char('\n')), rowLine, record, fromRun, shared, python))
        return repair;
    // The check did not hold, so the line is not stated. What is left depends on whether the slip
    // has a class that says something without its line.
    const QString &slip = repair->slip;
    // These kinds say nothing useful without the line they would write, so the repair is dropped
    // and the callers carry on as if none had been found.
    if (slip.isEmpty() || slip == QLatin1String("sign") || slip == QLatin1String("message")
        || slip == QLatin1String("small-edit"))
        return std::nullopt;
    // The class is still worth naming. With wordsOnly set, the sentence leaves the line out and
    // the record carries the slip without a proposal, so message and record agree. The repair came
    // in by value, so the change stays in this call.
    repair->wordsOnly = true;
    return repair;
}

} // namespace

// Explains the report of a run. A report other than a syntax error is returned as explainTraceback
// reads it, with the run's facts; a syntax error is read again as the error list reads it, and a
// repair is looked for. repairOut may be null; otherwise it receives the repair that was stated,
// including one in words only.
TracebackExplanation explainRunReport(const QString &report, const RuntimeErrorList &rows,
                                      const std::function<QString(const QVariant &key)> &lookupTemplate,
                                      const QString &file, const QString &programText, const QString &python,
                                      const RunFacts *facts, std::optional<SignRepair> *repairOut)
{
    // Emptied before anything else, so that a caller who uses one variable for several reports
    // does not find an earlier repair in it after an early return.
    if (repairOut)
        repairOut->reset();
    TracebackExplanation ex = explainTraceback(report, rows, lookupTemplate, file, programText, facts);
    // The three exceptions Python raises while it reads a file. For any other error the file did
    // compile, so there is no sign to repair.
    const bool syntaxSlip = ex.rule == QLatin1String("SyntaxError") || ex.rule == QLatin1String("IndentationError")
        || ex.rule == QLatin1String("TabError");
    if (!syntaxSlip || programText.isEmpty())
        return ex;
    // Read a second time through explainedReport, which corrects the missing-colon case. It takes
    // no facts, so this reading replaces the first one entirely.
    ex = explainedReport(report, rows, lookupTemplate, file, programText);
    // Looking for a repair means compiling candidate texts, which needs an interpreter; without
    // one the explanation stands alone.
    if (python.isEmpty())
        return ex;
    // The line given to the check is worked out with the same shift as a list row's start line.
    // true marks the record as coming from a run, where firstReadRows passes false.
    if (const std::optional<SignRepair> repair =
            statedRepair(findSignRepair(python, programText, report), programText,
                         ex.positionLine + kTracebackLineToEditorLine, true, facts, python)) {
        // The message is built from the explanation as it stands and then takes its place; running
        // this step twice would name the repair twice.
        ex.explanation = repairedMessage(*repair, ex, programText);
        ex.shown = ex.errorValue + QLatin1Char('\n') + ex.explanation;
        // The run's row carries the edit it names, as the pass's row of the same report does.
        addRepairToRecord(ex.record, *repair, programText);
        // Read back from the record instead of being built from the repair, so the proposal and
        // the record cannot differ. A repair in words only leaves no "proposal" there, and the
        // null default is handed over instead.
        ex.proposal = CodeProposal::fromJson(ex.record.value("proposal", nlohmann::ordered_json()));
        if (repairOut)
            *repairOut = repair;
    }
    return ex;
}

// Builds the error list for a file. The syntax part is optional from start to end: no report, an
// empty report or a failure while explaining it all lead to the same place, the checker's rows
// alone. Where a report is explained but no repair may be stated, the sentence about the token is
// added to the row, unless the row's message already contains it.
DiagnosticVector firstReadRows(const DiagnosticVector &checker, const std::optional<QString> &report,
                               const RuntimeErrorList &rows,
                               const std::function<QString(const QVariant &key)> &lookupTemplate, const QString &file,
                               const QString &programText, const QString &python)
{
    // Stays empty unless a report is explained in full; listRows chooses between its two forms by
    // this.
    std::optional<ExplainedSyntaxReport> syntax;
    // nullopt means the interpreter gave no answer and an empty text means the file compiles.
    // Neither has anything to explain.
    if (report && !report->isEmpty()) {
        try {
            syntax = explainSyntaxReport(*report, rows, lookupTemplate, file, programText);
            // The file named as the checker names it, as the list and the log expect.
            if (!checker.empty())
                syntax->row.file = checker.front().file;
            // The edit that makes the file compile, named first; the row carries the line it gives.
            if (const std::optional<SignRepair> repair = statedRepair(findSignRepair(python, programText, *report),
                                                                      programText, syntax->row.start.line, false,
                                                                      nullptr, python)) {
                // The repair's wording takes the place of the row's message, while the row's
                // record gets the edit itself, so that the two speak of the same repair.
                syntax->row.message = repairedMessage(*repair, syntax->explanation, programText);
                addRepairToRecord(syntax->row.json, *repair, programText);
            } else if (const QString token = syntaxTokenSentence(programText, *report, catchAll(*syntax, lookupTemplate));
                     !token.isEmpty() && !syntax->row.message.contains(token))
                syntax->row.message += QLatin1Char(' ') + token;
        } catch (const std::exception &e) {
            TALVO_REPORT(e);
            // The reset also discards a row that was only partly filled when the exception came,
            // for example with the message changed but the record not yet written.
            syntax.reset(); // not explained: the checker's findings stay as they are
        }
    }
    // The checker's findings in plain words, those about mistakes the run would also hit in the
    // explainer's words (read from the checker's own texts, before any correction of them).
    DiagnosticVector plain = checker;
    // Has to run before listRows: that call rewrites the checker's texts, after which this step
    // could no longer recognise them. It works on a copy because the caller's rows are const.
    plainCheckerRows(plain, programText, rows, lookupTemplate, file);
    return listRows(plain, syntax);
}

// Names for the learner the place where Python stopped, as one Turkish sentence, or gives an empty
// string where there is nothing to name. Messages with a clear cause are tried first: an
// f-string's braces, a bracket not closed, a closing bracket without its opener, a text not
// closed. With anyReport false it ends there; with true, any other message names the word or sign
// under the caret.
QString syntaxTokenSentence(const QString &programText, const QString &report, bool anyReport)
{
    const QStringList program = programText.split(QLatin1Char('\n'));
    const ReportPlace place = reportPlace(report, program);
    // Inside an f-string's braces the caret stands on the expression as the grammar read it apart:
    // for the bare message the braces of the line's f-string are named instead.
    if (place.line >= 0 && place.line < program.size() && place.message.startsWith(QLatin1String("f-string: invalid syntax"))) {
        // The report shows the expression the grammar read, in brackets: "(yas + )".
        QString shown;
        // The expression is printed on the line right after a File line. The loop does not stop at
        // the first one: the report begins with the frame of the compiling script, and the last
        // File line is the one of the learner's code.
        const QStringList reportLines = report.split(QLatin1Char('\n'));
        for (int i = 0; i + 1 < reportLines.size(); ++i)
            if (reportLines[i].trimmed().startsWith(QLatin1String("File \"")))
                shown = reportLines[i + 1].trimmed();
        // The brackets are the grammar's and not the learner's, so they are taken off, and
        // simplified() evens out the spaces: "(yas + )" becomes "yas +", which equals the inside
        // of "{yas + }" treated the same way.
        if (shown.startsWith(QLatin1Char('(')) && shown.endsWith(QLatin1Char(')')))
            shown = shown.mid(1, shown.size() - 2).simplified();
        // Finds innermost pairs, since the inside may hold no brace itself.
        static const QRegularExpression braces(QStringLiteral("\\{([^{}]*)\\}"));
        QString named;
        for (auto it = braces.globalMatch(program[place.line]); it.hasNext();) {
            const QRegularExpressionMatch b = it.next();
            // The first braces of the line are kept as a fallback, and a later pair takes their
            // place only when its inside equals the shown expression. In a line with {ad} and {yas
            // + }, named is first "{ad}" and then "{yas + }".
            if (named.isEmpty() || b.captured(1).simplified() == shown)
                named = b.captured(0);
            // Stops at the first exact match, so that a later pair cannot take its place.
            if (b.captured(1).simplified() == shown)
                break;
        }
        // A line in which no pair of braces was found goes on to the general cases below.
        if (!named.isEmpty())
            return QStringLiteral("Python bu satırdaki f-metninin %1 kısmında durdu: yanlışlık süslü parantezlerin içindeki "
                                  "ifadede.")
                .arg(QStringLiteral("«") + named + QStringLiteral("»"));
    }
    // A caret at or behind the end of the line, as a report can give where something is missing
    // there, stands on no character, so there is no sign to name.
    if (place.line < 0 || place.column < 0 || place.column >= program[place.line].size())
        return QString();
    const QString line = program[place.line];
    const QChar at = line[place.column];
    const auto q = [](const QString &s) { return QStringLiteral("«") + s + QStringLiteral("»"); };
    // The patterns follow the interpreter's own wording, with the sign captured between the
    // quotes: "'(' was never closed" and "unmatched ')'". The message has already lost its
    // "SyntaxError: " prefix in reportPlace, so ^ stands at its first word.
    static const QRegularExpression neverClosed(QStringLiteral("^'(.)' was never closed"));
    static const QRegularExpression unmatched(QStringLiteral("^unmatched '(.)'"));
    if (const QRegularExpressionMatch m = neverClosed.match(place.message); m.hasMatch()) {
        // Round and square brackets are told apart by name; the remaining opener of Python is the
        // brace, which takes the last branch.
        const QString closer = m.captured(1) == QLatin1String("(") ? QStringLiteral(")")
            : m.captured(1) == QLatin1String("[")                  ? QStringLiteral("]")
                                                                   : QStringLiteral("}");
        QString sentence = QStringLiteral("Python %1 işaretinde durdu: bu satırda onu kapatan %2 işareti yok.")
                               .arg(q(m.captured(1)), q(closer));
        // The learner's values go on below: the closer belongs after the last of them.
        if (bracketgroup::continuesBelow(program, place.line))
            sentence += QStringLiteral(" Değerler alt satırda sürüyor: %1 işaretini son değerden sonra, o satırın sonuna "
                                       "yazın.")
                            .arg(q(closer));
        return sentence;
    }
    if (const QRegularExpressionMatch m = unmatched.match(place.message); m.hasMatch()) {
        // The reverse of the case above: the message gives the closer and the opener is derived
        // from it, with the brace again as what remains. For "unmatched ')'" the sentence names
        // «(» twice, once as the missing sign and once for its place after a function's name.
        const QChar c = m.captured(1)[0];
        const QString opener = c == QLatin1Char(')') ? QStringLiteral("(") : c == QLatin1Char(']') ? QStringLiteral("[") : QStringLiteral("{");
        return QStringLiteral("Python %1 işaretinde durdu: önünde onu açan bir %2 yok. Bir fonksiyon çağrısıysa "
                              "fonksiyonun adından hemen sonra %2 gelir: print(...).")
            .arg(q(QString(c)), q(opener));
    }
    // The caret has to stand on a quote, because the sentence shows that very sign and asks for
    // the same one at the end. If it stands on something else, such as a prefix letter before the
    // quote, the general case below takes over. A triple-quoted text has another message and does
    // not come in here.
    if (place.message.startsWith(QLatin1String("unterminated string literal"))
        && (at == QLatin1Char('"') || at == QLatin1Char('\'')))
        return QStringLiteral("Python %1 tırnağında durdu: bu tırnakla başlayan metin, aynı tırnakla (%1) kapanmalı.")
            .arg(q(QString(at)));
    // Callers that already have a specific explanation stop here, so the vague sentence below is
    // not added to a clear one. A space under the caret is no token either.
    if (!anyReport || at.isSpace())
        return QString();
    // Any other report: the token under the caret.
    int e = place.column + 1;
    // Letters are judged by Unicode and not by ASCII, so a Turkish name such as "sayı" is taken as
    // one word.
    const auto word = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    if (word(at)) {
        // Reads forward from the caret and not back: a caret in the middle of a word names the
        // rest of that word.
        while (e < line.size() && word(line[e]))
            ++e;
        return QStringLiteral("Python bu satırda %1 sözcüğünde durdu: yanlışlık bu sözcükte ya da hemen önünde.")
            .arg(q(line.mid(place.column, e - place.column)));
    }
    // Joins the two signs of "==", "<=", "!=", "+=" and the like, so that the learner sees the
    // whole operator. The second sign has to be "=": for "=<" just "=" is named, and for "**" or
    // "//" just the first sign.
    if (e < line.size() && QStringLiteral("=<>!*/+-").contains(at) && line[e] == QLatin1Char('='))
        ++e;
    return QStringLiteral("Python bu satırda %1 işaretinde durdu: yanlışlık bu işarette ya da hemen önünde.")
        .arg(q(line.mid(place.column, e - place.column)));
}

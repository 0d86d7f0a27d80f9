/*
 * Turns the type texts a Python checker prints into plain Turkish words. A type text goes through
 * one recursive reader, which peels off inference marks, parentheses, generics and wrappers, takes
 * unions apart and looks the remaining name up in a table; each result carries a kind that decides
 * how it takes an article. Special method names go through a second table, keyed without
 * underscores. Whole messages are tested for leftover notation first and then rewritten piece by
 * piece with the same two lookups. The tables and patterns are function statics built on first use
 * and only read afterwards, so the calls need no set order.
 */
#include "plaintype.h"

#include "codemask.h"

#include <QHash>
#include <QRegularExpression>

#include <functional>

namespace plaintype {

namespace {

// The Unicode option makes \w and \b cover letters such as ğ, ş and İ. Without it a class named
// Öğrenci would fail the identifier patterns and come out as the generic "değer".
QRegularExpression re(const QString &p)
{
    return QRegularExpression(p, QRegularExpression::UseUnicodePropertiesOption);
}

// `text` cut at `sep` where no bracket or quote is open, its parts trimmed.
QStringList splitTop(const QString &text, QChar sep)
{
    // The separators are looked for with the help of a masked copy, so "dict[str, int], str" gives
    // two parts and not three.
    QStringList parts;
    for (const QString &p : codemask::topLevelSplit(text, codemask::maskedLine(text, codemask::Comment::Kept), sep))
        parts << p.trimmed();
    // Empty pieces go too, so a trailing or doubled separator leaves no blank part. A blank text
    // therefore gives an empty list, which callers have to expect.
    parts.removeAll(QString());
    return parts;
}

// `text` with each match of `pattern` replaced by what `with` makes of it.
QString eachReplaced(const QString &text, const QRegularExpression &pattern,
                     const std::function<QString(const QRegularExpressionMatch &)> &with)
{
    // Copies the stretch between matches as it stands and appends the replacement after it. The
    // matches are found in the original text, so what `with` returns is not scanned again in the
    // same pass; notation left inside it needs another call.
    QString out;
    int from = 0;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from) + with(m);
        from = m.capturedEnd();
    }
    return out + text.mid(from);
}

// A callable's printed signature: "(x: int, /) -> str", "() -> None", "async (a) -> int".
bool isCallable(const QString &t)
{
    // Finds the bracket that closes the opening one and asks whether an arrow follows. For "(x:
    // int, /) -> str" the depth falls to 0 at the first ")" and the rest starts with "->", so it
    // is a callable; "(int | str)" has nothing after its closing bracket and is only a grouped
    // type. A text whose brackets never close is no callable.
    QString s = t;
    if (s.startsWith(QLatin1String("async ")))
        s = s.mid(6);
    if (!s.startsWith(QLatin1Char('(')))
        return false;
    int depth = 0;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('(') || s[i] == QLatin1Char('['))
            ++depth;
        else if (s[i] == QLatin1Char(')') || s[i] == QLatin1Char(']')) {
            if (--depth == 0)
                return s.mid(i + 1).trimmed().startsWith(QLatin1String("->"));
        }
    }
    return false;
}

// How a name joins a sentence: Article takes "bir" in front, Class takes "bir" in front and
// "nesnesi" behind, and Bare stands as it is, for None, for finished phrases and for words that
// already hold their article.
enum class Kind { Article, Bare, Class };

struct Words {
    QString text;
    Kind kind = Kind::Article;
};

// The words point at string literals, so they outlive every lookup. They hold Turkish letters in
// UTF-8 and must be read with fromUtf8.
struct Known {
    const char *words;
    Kind kind;
};

// The names the checker prints, by the class's own name (leading underscores dropped).
const QHash<QString, Known> &knownNames()
{
    // Filled once by the lambda and shared by reference from then on. A key entered twice keeps
    // the later words. Keys carry no leading underscore because wordsOne() strips it before
    // looking; a key written with one would not be found there. pythonClass() also uses the keys,
    // to tell library names from the program's own classes, so a new entry changes its answer as
    // well.
    static const QHash<QString, Known> table = [] {
        QHash<QString, Known> t;
        const auto add = [&t](std::initializer_list<const char *> names, const char *words, Kind kind = Kind::Article) {
            for (const char *n : names)
                t.insert(QString::fromLatin1(n), {words, kind});
        };
        add({"str", "LiteralString", "AnyStr"}, "metin (str)");
        add({"int"}, "tam sayı (int)");
        add({"float"}, "ondalıklı sayı (float)");
        add({"complex"}, "karmaşık sayı (complex)");
        add({"bool", "TypeGuard", "TypeIs"}, "mantıksal değer (bool: True ya da False)");
        add({"bytes", "Buffer", "ReadableBuffer", "WriteableBuffer", "ReadOnlyBuffer"}, "bayt dizisi (bytes)");
        add({"bytearray"}, "bayt dizisi (bytearray)");
        add({"memoryview"}, "bellek görünümü (memoryview)");
        add({"None", "NoneType"}, "None", Kind::Bare);
        add({"list", "List", "MutableSequence"}, "liste (list)");
        add({"dict", "Dict", "MutableMapping", "SupportsKeysAndGetItem", "SupportsItems"}, "sözlük (dict)");
        add({"defaultdict"}, "sözlük (defaultdict)");
        add({"OrderedDict"}, "sözlük (OrderedDict)");
        add({"Counter"}, "sayaç sözlüğü (Counter)");
        add({"ChainMap"}, "sözlük zinciri (ChainMap)");
        add({"Mapping"}, "sözlük benzeri değer");
        add({"set", "Set", "AbstractSet", "MutableSet"}, "küme (set)");
        add({"frozenset"}, "değiştirilemez küme (frozenset)");
        add({"tuple", "Tuple"}, "demet (tuple)");
        add({"range"}, "aralık (range)");
        add({"slice"}, "dilim (slice)");
        add({"map"}, "map nesnesi (map)");
        add({"filter"}, "filter nesnesi (filter)");
        add({"zip"}, "zip nesnesi (zip)");
        add({"enumerate"}, "enumerate nesnesi (enumerate)");
        add({"reversed"}, "reversed nesnesi (reversed)");
        add({"Iterable", "SupportsIter"}, "dolaşılabilir değer (liste, metin gibi)");
        add({"Iterator", "SupportsNext"}, "yineleyici (iterator)");
        add({"Generator"}, "üreteç (generator)");
        add({"AsyncGenerator", "AsyncIterator", "AsyncIterable"}, "eşzamansız üreteç (async generator)");
        add({"Coroutine", "CoroutineType", "Awaitable"}, "beklenebilir değer (await ile)");
        add({"Sequence"}, "sıralı dizi (liste, demet ya da metin)");
        add({"Collection", "Container"}, "kapsayıcı (liste, küme gibi)");
        add({"Reversible"}, "ters çevrilebilir değer");
        add({"KeysView", "dict_keys"}, "sözlüğün anahtarları (keys)");
        add({"ValuesView", "dict_values"}, "sözlüğün değerleri (values)");
        add({"ItemsView", "dict_items"}, "sözlüğün çiftleri (items)");
        add({"deque"}, "çift uçlu kuyruk (deque)");
        add({"Match"}, "eşleşme nesnesi (Match)");
        add({"Pattern"}, "düzenli ifade (Pattern)");
        add({"TextIOWrapper", "TextIO", "IO", "BinaryIO", "BufferedReader", "BufferedWriter", "FileIO"}, "dosya nesnesi");
        add({"SupportsWrite"}, "yazılabilir dosya");
        add({"SupportsRead", "SupportsReadline"}, "okunabilir dosya");
        add({"Callable", "function", "FunctionType", "MethodType", "BuiltinFunctionType", "builtin_function_or_method",
             "Overload", "BoundMethod", "partial", "classmethod", "staticmethod", "LambdaType", "MethodWrapperType"},
            "fonksiyon");
        add({"property"}, "özellik (property)");
        add({"object"}, "herhangi bir değer (object)", Kind::Bare);
        add({"Any"}, "herhangi bir değer", Kind::Bare);
        add({"Unknown"}, "türü bilinmeyen bir değer", Kind::Bare);
        add({"Unbound"}, "henüz değer verilmemiş bir ad", Kind::Bare);
        add({"Never", "NoReturn"}, "hiçbir değer", Kind::Bare);
        add({"ellipsis", "EllipsisType"}, "üç nokta (...)", Kind::Bare);
        // Protocols share the exact words of the plain type on purpose of merging: in "int |
        // SupportsIndex" both parts read "tam sayı (int)", and wordsOfUnion() keeps just one of
        // them. Changing one of the two texts would make both appear.
        add({"SupportsIndex", "SupportsInt", "ConvertibleToIndex"}, "tam sayı (int)");
        add({"SupportsFloat", "SupportsFloatOrIndex", "SupportsAbs", "SupportsRound", "SupportsRound1", "SupportsRound2", "SupportsTrunc",
             "SupportsComplex", "SupportsDivMod", "SupportsRDivMod", "SupportsPow2", "SupportsPow3", "SupportsPosPow",
             "SupportsNegPow"},
            "sayı");
        add({"SupportsRichComparison", "SupportsRichComparisonT", "SupportsDunderLT", "SupportsDunderGT",
             "SupportsDunderLE", "SupportsDunderGE", "SupportsAllComparisons"},
            "karşılaştırılabilir değer (sayı ya da metin gibi)");
        add({"SupportsAdd", "SupportsRAdd", "SupportsSub", "SupportsRSub", "SupportsMul", "SupportsRMul",
             "SupportsSumWithNoDefaultGiven", "SupportsSumNoDefaultT", "SupportsAddT"},
            "toplanabilir değer (sayı)");
        add({"SupportsGetItem", "SupportsLenAndGetItem"}, "köşeli parantezle okunabilir değer (liste, metin gibi)");
        add({"ConvertibleToInt"}, "tam sayıya çevrilebilir değer (sayı ya da metin)");
        add({"ConvertibleToFloat"}, "sayıya çevrilebilir değer (sayı ya da metin)");
        add({"Sized", "SupportsLen"}, "uzunluğu olan değer (liste, metin gibi)");
        add({"Hashable"}, "değiştirilemez değer (sözlük anahtarı olabilen)");
        add({"StrPath", "StrOrBytesPath", "FileDescriptorOrPath", "PathLike", "Path", "PurePath"}, "dosya yolu");
        add({"date"}, "tarih (date)");
        add({"datetime"}, "tarih ve saat (datetime)");
        add({"time"}, "saat (time)");
        add({"timedelta"}, "süre (timedelta)");
        add({"Decimal"}, "ondalık sayı (Decimal)");
        add({"Fraction"}, "kesir (Fraction)");
        add({"ModuleType"}, "modül");
        add({"BaseException", "Exception"}, "hata sınıfı (Exception)");
        return t;
    }();
    return table;
}

// Gives the type text of one value inside Literal[...], to be read on by wordsOne() or
// pythonClass(). The quote test comes first so that 'True' or '12' in quotes counts as text and
// not as a bool or a number.
QString literalKind(const QString &value)
{
    const QString v = value.trimmed();
    // The optional prefix is captured because a b in it, in either case and beside an r, makes the
    // value bytes: rb'x' is "bytes", r'x' is "str".
    static const QRegularExpression quoted = re(QStringLiteral("^([rRbBuUfF]{0,2})['\"]"));
    if (const auto q = quoted.match(v); q.hasMatch())
        return q.captured(1).contains(QLatin1Char('b'), Qt::CaseInsensitive) ? QStringLiteral("bytes") : QStringLiteral("str");
    if (v == QLatin1String("True") || v == QLatin1String("False"))
        return QStringLiteral("bool");
    if (v == QLatin1String("None"))
        return QStringLiteral("None");
    static const QRegularExpression number = re(QStringLiteral("^-?\\d+$"));
    if (number.match(v).hasMatch())
        return QStringLiteral("int");
    // An enum's member: Renk.KIRMIZI is a value of the class Renk.
    const int dot = int(v.lastIndexOf(QLatin1Char('.')));
    // The cut is at the last dot, so a qualified member such as renkler.Renk.KIRMIZI still leaves
    // the class, renkler.Renk. A text without a dot, or with its only dot in front, is returned
    // unchanged.
    return dot > 0 ? v.left(dot) : v;
}

// Declared ahead because the readers call each other: wordsOfUnion() reads each part with
// wordsOne(), which hands any union it meets back to wordsOfUnion() and join().
Words join(const QList<Words> &parts, bool asNoun);

Words wordsOne(QString t);

// Duplicates are judged by their words and not by their type text, so "list[int] | list[str]"
// becomes one "liste (list)". None is held back and added last: "None | int | str" gives int, str,
// None, which reads naturally after "ya da".
QList<Words> wordsOfUnion(const QString &t)
{
    QList<Words> out;
    QStringList seen;
    bool none = false;
    for (const QString &p : unionParts(t)) {
        const Words w = wordsOne(p);
        if (w.text == QLatin1String("None")) {
            none = true;
            continue;
        }
        if (seen.contains(w.text))
            continue;
        seen << w.text;
        out << w;
    }
    if (none)
        out << Words{QStringLiteral("None"), Kind::Bare};
    return out;
}

// Reads one type text by trying forms in a fixed order, the outer ones first. Each recursive step
// works on a part or an argument of the text, and whatever matches no form ends as "değer", so raw
// notation is not passed through.
Words wordsOne(QString t)
{
    t = t.trimmed();
    while (t.endsWith(QLatin1Char('*'))) // a type the checker inferred
        t.chop(1);
    // Leading stars mark an unpacked type, as in "*tuple[int, ...]"; the type behind them is what
    // gets described.
    while (t.startsWith(QLatin1Char('*')))
        t = t.mid(1);
    // Parentheses around a whole type are dropped, but a callable may also begin and end with one:
    // "(x: int) -> (int | None)" must stay whole. "((x: int) -> int)" has no arrow after its outer
    // bracket, so it is unwrapped here and recognised as a callable below.
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')) && !isCallable(t))
        t = t.mid(1, t.size() - 2).trimmed();
    if (t.isEmpty())
        return {QStringLiteral("değer"), Kind::Article};
    // Comes before the generic pattern, whose greedy middle would otherwise take "list[int] |
    // dict[str, int]" for a single list with odd arguments.
    if (unionParts(t).size() > 1)
        return join(wordsOfUnion(t), false);
    if (isCallable(t))
        return {QStringLiteral("fonksiyon"), Kind::Article};
    static const QRegularExpression module = re(QStringLiteral("^Module\\(\"([^\"]*)\"\\)$"));
    if (const auto m = module.match(t); m.hasMatch())
        return {m.captured(1) + QStringLiteral(" modülü"), Kind::Bare};
    // Splits "collections.abc.Iterator[int]" into the name and its arguments. Without brackets
    // `base` stays the whole text and `args` stays empty, which the branches below handle one by
    // one.
    static const QRegularExpression generic = re(QStringLiteral("^([\\w.@]+)\\[(.*)\\]$"));
    QString base = t;
    QString args;
    if (const auto m = generic.match(t); m.hasMatch()) {
        base = m.captured(1);
        args = m.captured(2);
    }
    if (base.contains(QLatin1Char('@'))) {
        // A type variable of a function or class: "_T@abs"; the class itself for "Self@Ogrenci".
        if (base.startsWith(QLatin1String("Self@")))
            return {base.section(QLatin1Char('@'), -1), Kind::Class};
        return {QStringLiteral("değer"), Kind::Article};
    }
    // Only the last part of a dotted name counts, so "collections.abc.Iterator" is looked up as
    // "Iterator". This runs after the "@" test, since a type variable's scope is not a module
    // path.
    base = base.section(QLatin1Char('.'), -1);
    QString bare = base;
    // Drops one private underscore, "_SupportsX" to "SupportsX", but stops at a double one. The
    // next step takes off a leading "__" unless the name also ends in "__", so that a special
    // method's name stays recognisable and is not mistaken for a class at the end.
    while (bare.startsWith(QLatin1Char('_')) && bare.size() > 1 && !bare.startsWith(QLatin1String("__")))
        bare = bare.mid(1);
    if (bare.startsWith(QLatin1String("__")) && !isSpecialMethod(bare))
        bare = bare.mid(2);
    // Each value is reduced to its kind, and equal kinds are named once: Literal['a', 'b', 1]
    // reads "metin (str) ya da tam sayı (int)". An empty list of values falls back to "değer".
    if (bare == QLatin1String("Literal")) {
        QList<Words> kinds;
        QStringList seen;
        for (const QString &v : splitTop(args, QLatin1Char(','))) {
            const Words w = wordsOne(literalKind(v));
            if (!seen.contains(w.text)) {
                seen << w.text;
                kinds << w;
            }
        }
        return kinds.isEmpty() ? Words{QStringLiteral("değer"), Kind::Article} : join(kinds, false);
    }
    // A class object is named after its class only if pythonClass() finds a single one:
    // type[Ogrenci] gives "Ogrenci sınıfının kendisi", while type[int | str] yields an empty name
    // and becomes just "sınıf".
    if (bare == QLatin1String("type") || bare == QLatin1String("Type")) {
        if (args.isEmpty())
            return {QStringLiteral("sınıf"), Kind::Article};
        const QString cls = pythonClass(args);
        if (cls.isEmpty() || cls == QLatin1String("NoneType"))
            return {QStringLiteral("sınıf"), Kind::Article};
        return {cls + QStringLiteral(" sınıfının kendisi"), Kind::Bare};
    }
    // Optional and Union are rewritten with "|" so that the merging of duplicates and the placing
    // of None happen in wordsOfUnion() alone. Optional without arguments leaves only None.
    if (bare == QLatin1String("Optional"))
        return join(wordsOfUnion(args + QStringLiteral(" | None")), false);
    if (bare == QLatin1String("Union"))
        return join(wordsOfUnion(splitTop(args, QLatin1Char(',')).join(QStringLiteral(" | "))), false);
    // These say something about a variable or a field, not about the value, so only their first
    // argument is read: Annotated[int, 'yaş'] is described as int.
    static const QStringList wrappers{QStringLiteral("Annotated"), QStringLiteral("ClassVar"), QStringLiteral("Final"),
                                      QStringLiteral("Required"), QStringLiteral("NotRequired"), QStringLiteral("ReadOnly"),
                                      QStringLiteral("InitVar"), QStringLiteral("Unpack")};
    if (wrappers.contains(bare))
        return args.isEmpty() ? Words{QStringLiteral("değer"), Kind::Article} : wordsOne(splitTop(args, QLatin1Char(',')).value(0));
    // The table goes before the prefix tests below, which serve only protocols that have no words
    // of their own in it.
    const auto known = knownNames().constFind(bare);
    if (known != knownNames().constEnd())
        return {QString::fromUtf8(known->words), known->kind};
    if (bare.startsWith(QLatin1String("Supports")))
        return {QStringLiteral("uygun bir değer"), Kind::Bare};
    if (bare.startsWith(QLatin1String("ConvertibleTo")))
        return {QStringLiteral("çevrilebilir bir değer"), Kind::Bare};
    // A type variable written alone: T, _T, _KT, _T_co.
    static const QRegularExpression typeVariable = re(QStringLiteral("^_*[A-Z]{1,2}(_co|_contra)?$"));
    if (typeVariable.match(base).hasMatch())
        return {QStringLiteral("değer"), Kind::Article};
    // What is left and looks like an identifier is taken for a class and keeps its own spelling.
    // Special method names are shut out here, since their double underscores must not appear in
    // the words.
    static const QRegularExpression identifier = re(QStringLiteral("^[^\\W\\d]\\w*$"));
    if (identifier.match(bare).hasMatch() && !isSpecialMethod(bare))
        return {bare, Kind::Class};
    return {QStringLiteral("değer"), Kind::Article};
}

QString article(const Words &w)
{
    switch (w.kind) {
    case Kind::Article:
        return QStringLiteral("bir ") + w.text;
    case Kind::Class:
        return QStringLiteral("bir ") + w.text + QStringLiteral(" nesnesi");
    case Kind::Bare:
        break;
    }
    return w.text;
}

// Links the parts as "a, b ya da c". With asNoun each part gets its own article first: int, str
// and None become "bir tam sayı (int), bir metin (str) ya da None". The result is Bare, so a later
// article() call does not put a second "bir" in front. A single part without asNoun keeps its
// kind, so the caller can still choose the article.
Words join(const QList<Words> &parts, bool asNoun)
{
    if (parts.isEmpty())
        return {QStringLiteral("değer"), Kind::Article};
    if (parts.size() == 1)
        return asNoun ? Words{article(parts.front()), Kind::Bare} : parts.front();
    QStringList texts;
    for (const Words &w : parts)
        texts << (asNoun ? article(w) : w.text);
    const QString last = texts.takeLast();
    return {texts.join(QStringLiteral(", ")) + QStringLiteral(" ya da ") + last, Kind::Bare};
}

// Both texts are UTF-8 literals. `missing` is a predicate that follows the value in a sentence,
// `noun` names the ability itself.
struct Method {
    const char *missing; // said of the value that lacks it
    const char *noun;
};

const QHash<QString, Method> &methods()
{
    // Keys are the names as methodKey() leaves them, without double underscores. The plain,
    // reflected and in-place forms of an operator share one entry where they are listed together,
    // because the learner wrote the same sign for all of them.
    static const QHash<QString, Method> table = [] {
        QHash<QString, Method> t;
        const auto add = [&t](std::initializer_list<const char *> names, const char *missing, const char *noun) {
            for (const char *n : names)
                t.insert(QString::fromLatin1(n), {missing, noun});
        };
        add({"getitem", "class_getitem"}, "sıra numarasıyla (köşeli parantezle) okunamaz", "köşeli parantezle okuma");
        add({"setitem"}, "köşeli parantezle bir öğesine değer verilemez", "köşeli parantezle öğeye değer verme");
        add({"delitem"}, "köşeli parantezle bir öğesi silinemez", "köşeli parantezle öğe silme");
        add({"iter", "aiter"}, "öğeleri tek tek dolaşılamaz (for ile gezilemez)", "öğeleri tek tek dolaşma");
        add({"next", "anext"}, "next() ile sonraki öğesi alınamaz", "sonraki öğeyi verme");
        add({"len"}, "uzunluğu yok (len() ile ölçülemez)", "uzunluk (len)");
        add({"call"}, "fonksiyon gibi çağrılamaz (arkasına parantez konamaz)", "çağrılma");
        add({"index"}, "sıra numarası (tam sayı) olarak kullanılamaz", "tam sayı yerine geçme");
        add({"int"}, "int() ile tam sayıya çevrilemez", "tam sayıya çevrilme");
        add({"float"}, "float() ile sayıya çevrilemez", "ondalıklı sayıya çevrilme");
        add({"complex"}, "complex() ile karmaşık sayıya çevrilemez", "karmaşık sayıya çevrilme");
        add({"bool"}, "doğru ya da yanlış olarak değerlendirilemez", "doğruluk değeri");
        add({"str", "repr", "format"}, "metne çevrilemez", "metne çevrilme");
        add({"add", "radd", "iadd"}, "+ ile toplanamaz", "toplama (+)");
        add({"sub", "rsub", "isub"}, "- ile çıkarılamaz", "çıkarma (-)");
        add({"mul", "rmul", "imul"}, "* ile çarpılamaz", "çarpma (*)");
        add({"truediv", "rtruediv", "itruediv"}, "/ ile bölünemez", "bölme (/)");
        add({"floordiv", "rfloordiv"}, "// ile bölünemez", "tam bölme (//)");
        add({"mod", "rmod"}, "% ile kalanı alınamaz", "kalan (%)");
        add({"pow", "rpow"}, "** ile üssü alınamaz", "üs alma (**)");
        add({"neg", "pos"}, "önüne - ya da + konamaz", "işaret değiştirme");
        add({"lt", "gt", "le", "ge"}, "<, >, <= ya da >= ile karşılaştırılamaz", "büyüklük karşılaştırması");
        add({"eq", "ne"}, "== ile karşılaştırılamaz", "eşitlik karşılaştırması");
        add({"contains"}, "in ile içinde arama yapılamaz", "in ile arama");
        add({"hash"}, "sözlük anahtarı ya da küme öğesi olamaz", "sözlük anahtarı olabilme");
        add({"enter", "exit", "aenter", "aexit"}, "with ile kullanılamaz", "with ile kullanılma");
        add({"abs"}, "abs() ile mutlak değeri alınamaz", "mutlak değer (abs)");
        add({"round"}, "round() ile yuvarlanamaz", "yuvarlama (round)");
        add({"trunc", "floor", "ceil"}, "aşağı ya da yukarı yuvarlanamaz", "yuvarlama");
        add({"buffer"}, "bayt dizisi olarak okunamaz", "bayt dizisi olarak okunma");
        add({"init"}, "kurucu metodu (init) yok", "kurucu metot (init)");
        add({"new"}, "nesne oluşturma metodu (new) yok", "nesne oluşturma metodu (new)");
        add({"post_init"}, "kurulumdan sonra çalışan metodu (post_init) yok", "kurulumdan sonra çalışan metot (post_init)");
        add({"init_subclass"}, "alt sınıf kurulum metodu (init_subclass) yok", "alt sınıf kurulum metodu (init_subclass)");
        add({"getattr", "getattribute"}, "öznitelik okuma metodu (getattr) yok", "öznitelik okuma metodu (getattr)");
        add({"setattr"}, "öznitelik yazma metodu (setattr) yok", "öznitelik yazma metodu (setattr)");
        add({"get"}, "okuma metodu (get) yok", "tanımlayıcının okuma metodu (get)");
        add({"set"}, "yazma metodu (set) yok", "tanımlayıcının yazma metodu (set)");
        add({"delete"}, "silme metodu (delete) yok", "tanımlayıcının silme metodu (delete)");
        add({"slots"}, "izin verilen öznitelik listesi (slots) yok", "izin verilen öznitelik listesi (slots)");
        add({"all"}, "dışa verilen adlar listesi (all) yok", "modülün dışa verdiği adlar listesi (all)");
        add({"future"}, "future modülü yok", "future modülü");
        add({"main"}, "ana modül yok", "ana modül (main)");
        add({"name"}, "adı yok", "modülün adı (name)");
        add({"match_args"}, "eşleşme öznitelikleri yok", "eşleşme öznitelikleri (match_args)");
        return t;
    }();
    return table;
}

// Each end is stripped on its own, so "__getitem__" and "getitem" reach the same entry.
QString methodKey(const QString &m)
{
    QString k = m.trimmed();
    if (k.startsWith(QLatin1String("__")))
        k = k.mid(2);
    if (k.endsWith(QLatin1String("__")))
        k.chop(2);
    return k;
}

} // namespace

// Never returns an empty list: a blank text comes back as one blank part. Callers can therefore
// take size() > 1 as the test for a real union and loop over the result without a check.
QStringList unionParts(const QString &checkerType)
{
    QStringList parts = splitTop(checkerType, QLatin1Char('|'));
    if (parts.isEmpty())
        parts << checkerType.trimmed();
    return parts;
}

QStringList splitList(const QString &types)
{
    return splitTop(types, QLatin1Char(','));
}

QString name(const QString &checkerType)
{
    return wordsOne(checkerType).text;
}

// Literals are opened up here and not left to wordsOne(), which would return several kinds as one
// finished phrase without articles. "Literal['a', 1] | None" becomes the parts str, int, None and
// reads "bir metin (str), bir tam sayı (int) ya da None". Literal['a', 'b'] gives str twice, and
// wordsOfUnion() merges the two.
QString noun(const QString &checkerType)
{
    // Literals of several kinds are a choice of kinds, each with its article.
    QStringList parts;
    static const QRegularExpression literal = re(QStringLiteral("^Literal\\[(.*)\\]$"));
    for (const QString &p : unionParts(checkerType.trimmed())) {
        const auto l = literal.match(p);
        if (!l.hasMatch()) {
            parts << p;
            continue;
        }
        for (const QString &v : splitTop(l.captured(1), QLatin1Char(',')))
            parts << literalKind(v);
    }
    if (parts.size() > 1)
        return join(wordsOfUnion(parts.join(QStringLiteral(" | "))), true).text;
    return article(wordsOne(checkerType.trimmed()));
}

// Stricter than name(): an empty result means that no single class can be named, and callers must
// be ready for it. The order counts, as the callable test has to see a signature before a bar in
// its return type is taken for a union.
QString pythonClass(const QString &checkerType)
{
    QString t = checkerType.trimmed();
    while (t.endsWith(QLatin1Char('*')))
        t.chop(1);
    if (t.startsWith(QLatin1String("Overload[")) || t.startsWith(QLatin1String("BoundMethod[")) || isCallable(t))
        return QStringLiteral("builtin_function_or_method");
    if (unionParts(t).size() > 1)
        return QString();
    static const QRegularExpression literal = re(QStringLiteral("^Literal\\[(.*)\\]$"));
    // All values must be of one kind. Literal['a', 'b'] is str, while Literal[True, 1] mixes bool
    // and int and gives an empty result. An enum member gives the name of its enum.
    if (const auto l = literal.match(t); l.hasMatch()) {
        QString kind;
        for (const QString &v : splitTop(l.captured(1), QLatin1Char(','))) {
            const QString k = literalKind(v);
            if (!kind.isEmpty() && k != kind)
                return QString();
            kind = k;
        }
        return kind == QLatin1String("None") ? QStringLiteral("NoneType") : kind;
    }
    if (t == QLatin1String("None") || t == QLatin1String("NoneType"))
        return QStringLiteral("NoneType");
    if (t == QLatin1String("LiteralString"))
        return QStringLiteral("str");
    static const QRegularExpression module = re(QStringLiteral("^Module\\(\".*\"\\)$"));
    if (module.match(t).hasMatch())
        return QStringLiteral("module");
    // Only names that are real classes of a value at run time are listed. Iterable[int] does not
    // match, since it says what a value can do and not what its class is.
    static const QRegularExpression generic = re(QStringLiteral(
        "^(list|dict|set|tuple|frozenset|type|map|filter|zip|enumerate|reversed|dict_keys|dict_values|dict_items|"
        "deque|defaultdict|Counter|OrderedDict)\\[.*\\]$"));
    if (const auto g = generic.match(t); g.hasMatch())
        return g.captured(1);
    static const QStringList plain{
        QStringLiteral("str"),   QStringLiteral("int"),      QStringLiteral("float"),     QStringLiteral("bool"),
        QStringLiteral("list"),  QStringLiteral("dict"),     QStringLiteral("set"),       QStringLiteral("tuple"),
        QStringLiteral("range"), QStringLiteral("date"),     QStringLiteral("datetime"),  QStringLiteral("bytes"),
        QStringLiteral("complex"), QStringLiteral("frozenset"), QStringLiteral("bytearray"), QStringLiteral("slice"),
        QStringLiteral("object")};
    if (plain.contains(t))
        return t;
    // The first letter must be a capital, Turkish ones included. Names in the table and
    // Supports... protocols are left out, because they describe library types and not a class the
    // learner wrote.
    static const QRegularExpression cls = re(QStringLiteral("^[A-ZÇĞİÖŞÜ]\\w*$"));
    if (cls.match(t).hasMatch() && !knownNames().contains(t) && !t.startsWith(QLatin1String("Supports")))
        return t; // a class of the program's own
    return QString();
}

// Needs the double underscores on both sides, so a private name such as __sayac does not count.
bool isSpecialMethod(const QString &word)
{
    static const QRegularExpression dunder = re(QStringLiteral("^__\\w+__$"));
    return dunder.match(word.trimmed()).hasMatch();
}

QString missingMeaning(const QString &specialMethod)
{
    const QString k = methodKey(specialMethod);
    const auto m = methods().constFind(k);
    if (m != methods().constEnd())
        return QString::fromUtf8(m->missing);
    // The name is shown without its underscores, so even an unlisted method brings no notation
    // into the message: "__foo__" gives «foo».
    return QStringLiteral("«%1» özel metodu yok").arg(k);
}

QString methodNoun(const QString &specialMethod)
{
    const QString k = methodKey(specialMethod);
    const auto m = methods().constFind(k);
    if (m != methods().constEnd()) {
        const QString noun = QString::fromUtf8(m->noun);
        // Adds the method's name in parentheses unless the noun already has a pair: "köşeli
        // parantezle okuma" becomes "köşeli parantezle okuma (getitem)", while "uzunluk (len)" and
        // "toplama (+)" stay as they are.
        return noun.contains(QLatin1Char('(')) ? noun : noun + QStringLiteral(" (") + k + QLatin1Char(')');
    }
    return QStringLiteral("«%1» özel metodu").arg(k);
}

// Brackets count only behind a listed type name or a capitalised word, so a learner's own
// "notlar[0]" is not taken for a type, while "list[int]" and "Kutu[int]" are. The bar counts only
// with a space on both sides and a word character next to each.
bool hasNotation(const QString &text)
{
    static const QRegularExpression notation = re(QStringLiteral(
        "Literal\\[|Supports[A-Z]|LiteralString|__\\w+__|\\w+\\*? \\| \\w|"
        "\\b(list|dict|set|frozenset|tuple|type|map|filter|zip|enumerate|reversed|Iterable|Iterator|Sequence|Mapping|"
        "Generator|Callable|Optional|Union|Overload|BoundMethod|Awaitable|Coroutine|Match|Pattern|deque|defaultdict|"
        "dict_keys|dict_values|dict_items|ClassVar|Final|Annotated|Generic|Protocol|TypeGuard|TypeIs|Unpack|"
        "Required|NotRequired|partial|slice|Container|Collection|Reversible|KeysView|ValuesView|ItemsView)\\[|"
        "\\b[A-Z]\\w*\\[|\\w@\\w|\\) -> |ConvertibleTo[A-Z]"));
    return notation.match(text).hasMatch();
}

QString value(const QString &text)
{
    // Must come before the notation test, which also matches double underscores:
    // name("__getitem__") would give only "değer".
    if (isSpecialMethod(text))
        return methodNoun(text);
    if (hasNotation(text))
        return name(text);
    return text;
}

// Works in two stages, quoted parts first and then the rest. A quoted part is whole, so value-like
// rules can be applied to it exactly; loose text has to be matched by patterns.
QString scrub(const QString &text)
{
    if (!hasNotation(text))
        return text;
    QString out = text;
    // Quoted parts: a type or a special method written by the checker.
    static const QRegularExpression quoted = re(QStringLiteral("\"([^\"\\n]*)\""));
    // A translated part loses its quotes, because the words are no longer a piece of code. A
    // quoted part without notation, such as a variable's name, is copied back with its quotes.
    QString rebuilt;
    int at = 0;
    auto it = quoted.globalMatch(out);
    while (it.hasNext()) {
        const auto m = it.next();
        rebuilt += out.mid(at, m.capturedStart() - at);
        const QString inner = m.captured(1);
        if (isSpecialMethod(inner))
            rebuilt += methodNoun(inner);
        else if (hasNotation(inner))
            rebuilt += name(inner);
        else
            rebuilt += m.captured(0);
        at = m.capturedEnd();
    }
    out = rebuilt + out.mid(at);
    // What stands unquoted.
    static const QRegularExpression callable = re(QStringLiteral("\\([^()]*\\) -> [\\w\\[\\], .|]+"));
    // Matches only brackets with no other brackets inside, so nested types are solved from the
    // inside out, one level a round. "dict[str, list[int]]" first becomes "dict[str, liste
    // (list)]" and in the next round "sözlük (dict)".
    static const QRegularExpression generic = re(QStringLiteral("\\b[\\w.@]+\\[[^\\[\\]]*\\]"));
    static const QRegularExpression special = re(QStringLiteral("__\\w+?__"));
    static const QRegularExpression unionBar = re(QStringLiteral("\\s*\\|\\s*"));
    static const QRegularExpression supports = re(QStringLiteral("\\b_*(Supports\\w+|ConvertibleTo\\w+|LiteralString)\\b"));
    static const QRegularExpression typeVariable = re(QStringLiteral("\\b\\w+@\\w+\\b"));
    // The order within a round matters. Callables go first, before their return type is reworded.
    // Bars go last, because name() needs them: Optional[int | str] with its bar already replaced
    // would hold one unreadable name and give "değer". The limit of 8 rounds ends the loop even
    // for a text that keeps matching.
    for (int round = 0; round < 8 && hasNotation(out); ++round) {
        out.replace(callable, QStringLiteral("fonksiyon"));
        out = eachReplaced(out, generic, [](const QRegularExpressionMatch &m) { return name(m.captured(0)); });
        out = eachReplaced(out, special, [](const QRegularExpressionMatch &m) { return methodNoun(m.captured(0)); });
        out = eachReplaced(out, supports, [](const QRegularExpressionMatch &m) { return name(m.captured(1)); });
        out.replace(typeVariable, QStringLiteral("değer"));
        out.replace(unionBar, QStringLiteral(" ya da "));
    }
    return out;
}

} // namespace plaintype

#include "outsidesubject.h"

#include "Messages.h"

#include <QRegularExpression>
#include <QSet>

namespace chat {

namespace {
QString foldTurkish(const QString &lowered)
{
    QString out = lowered;
    for (QChar &c : out) {
        switch (c.unicode()) {
        case u'ç': c = QLatin1Char('c'); break;
        case u'ğ': c = QLatin1Char('g'); break;
        case u'ı': case u'î': c = QLatin1Char('i'); break;
        case u'ö': c = QLatin1Char('o'); break;
        case u'ş': c = QLatin1Char('s'); break;
        case u'ü': case u'û': c = QLatin1Char('u'); break;
        case u'â': c = QLatin1Char('a'); break;
        default: break;
        }
    }
    return out;
}

QString loweredText(const QString &message)
{
    // "İ" lowers to "i" + a combining dot by the default mapping; the Turkish one gives "i".
    return foldTurkish(to_lower(message)).remove(QChar(0x0307));
}

// Whole words that only Python talk uses. Short English words that are also Turkish ("not" a
// mark, "is" for "iş", "in", "as", "bin" a thousand, "set" of a match) or of everyday talk ("pop"
// music) are left out.
const QSet<QString> &markerWords()
{
    static const QSet<QString> words{
        // the language, its tools and libraries
        "python", "pyton", "phyton", "pyhton", "piton", "pip", "talvo", "idle", "pycharm", "jupyter", "numpy",
        "pandas", "matplotlib", "turtle", "tkinter", "pygame", "django", "flask", "random", "math", "datetime",
        "os", "sys", "json", "csv",
        // keywords
        "def", "class", "return", "import", "from", "while", "for", "if", "elif", "else", "try", "except",
        "finally", "raise", "with", "lambda", "pass", "break", "continue", "global", "nonlocal", "yield", "del",
        "assert", "true", "false", "none", "async", "await", "self",
        // built-ins and methods
        "print", "input", "len", "range", "int", "str", "float", "bool", "list", "dict", "tuple", "type", "sum",
        "max", "min", "abs", "round", "sorted", "reversed", "open", "enumerate", "zip", "filter", "isinstance",
        "append", "extend", "insert", "remove", "sort", "split", "join", "strip", "replace", "upper",
        "lower", "keys", "values", "items", "update", "find", "count", "index", "isdigit", "startswith",
        "endswith", "readline", "readlines", "write", "read", "init",
        // programming words learners use in English
        "string", "integer", "boolean", "variable", "function", "loop", "array", "syntax", "error", "exception",
        "traceback", "module", "method", "object", "attribute", "callable", "iterable", "indent", "indentation",
        "argument", "parameter", "compile", "debug", "script", "code", "terminal", "console", "konsol",
        "dictionary", "invalid", "unexpected", "expected", "indented", "positional", "operand", "defined",
        "literal", "unsupported", "unterminated", "eol"};
    return words;
}

// Beginnings of Turkish words that name programming itself.
const QStringList &markerStems()
{
    static const QStringList stems{"yazdir", "calistir", "derle", "algoritma", "yazilim", "programla", "kodla",
                                   "parametre", "arguman", "girinti", "indeks", "indis", "operator", "sirala",
                                   "eleman", "kodum", "programim", "degisken", "yukle", "kurulum", "cizdir",
                                   "proje", "kalitim", "miras", "metot", "metod", "kurucu"};
    return stems;
}

// Beginnings of the everyday words that a Python topic shares with other subjects.
const QStringList &sharedStems()
{
    static const QStringList stems{"liste", "listem", "listen", "sinif", "dongu", "fonksiyon", "deger", "hata",
                                   "program", "kod", "tablo", "dosya", "kosul", "dizi", "nesne", "sozlu",
                                   "kume", "metin", "metn", "modul", "kutuphane", "paket", "komut", "sayi",
                                   "islem", "ekran", "satir", "kelime", "karakter", "girdi", "cikti",
                                   "uygulama", "oyun", "eger", "bosluk", "yazi"};
    return stems;
}

// Shared words whose beginning starts other words ("tür" starts "Türkçe", "veri" starts "verir").
const QSet<QString> &sharedWords()
{
    static const QSet<QString> words{"tur", "turu", "turleri", "turunu", "turunde", "veri", "veriler", "veriyi",
                                     "verileri", "veritabani"};
    return words;
}

bool startsWithAny(const QString &word, const QStringList &stems)
{
    for (const QString &s : stems) {
        if (word.startsWith(s))
            return true;
    }
    return false;
}

// "program", "dosya" are the learner's code when something is done with them ("dosya nasıl
// açılır", "bu program"); "akşamki program" is not. "kod" is code unless an everyday word names
// another kind ("indirim kodu", "posta kodu"): "hava durumu kodu" asks for a program.
bool isComputingWord(const QString &w)
{
    return w.startsWith(QLatin1String("kod")) || w.startsWith(QLatin1String("program"))
           || w.startsWith(QLatin1String("dosya"));
}

bool computingUse(const QStringList &words, int i)
{
    static const QStringList doneWith{"calis", "hata", "yaz", "ac", "kaydet", "oku", "sil", "olustur", "gonder",
                                      "kapan", "donm", "duzelt", "kopyala", "paylas"};
    static const QSet<QString> pointing{"bu", "su", "benim", "ilk", "kendi", "yazdigim", "basit", "kucuk"};
    static const QSet<QString> everyday{"posta", "indirim", "promosyon", "kupon", "dogrulama", "giris", "referans",
                                        "davet", "alan", "ulke", "tv", "televizyon", "radyo", "ders", "calisma",
                                        "antrenman", "diyet", "tatil", "gezi", "yarisma", "dava", "evrak", "saglik"};
    if (i > 0 && everyday.contains(words.at(i - 1)))
        return false;
    if (words.at(i).startsWith(QLatin1String("kod")))
        return true;
    if (i > 0 && pointing.contains(words.at(i - 1)))
        return true;
    for (int k = i + 1; k < words.size() && k <= i + 2; ++k) {
        if (startsWithAny(words.at(k), doneWith))
            return true;
    }
    return false;
}

// "python" of a snake among animal words is the animal.
bool aboutTheSnake(const QStringList &words)
{
    for (const QString &w : words) {
        if (w.startsWith(QLatin1String("yilan")) || w.startsWith(QLatin1String("hayvan"))
            || w.startsWith(QLatin1String("zehir")) || w.startsWith(QLatin1String("surungen")))
            return true;
    }
    return false;
}
} // namespace

QStringList OutsideSubject::foldedWords(const QString &message)
{
    static const QRegularExpression nonWord(QStringLiteral("[^a-z0-9_]+"));
    return loweredText(message).split(nonWord, Qt::SkipEmptyParts);
}

bool OutsideSubject::hasPythonMarker(const QString &message)
{
    const QString text = loweredText(message);
    // Operators of two signs, a method call, an empty call, indexing, a snake_case name, an error name.
    static const QRegularExpression codeToken(QStringLiteral(
        R"((==|!=|<=|>=|\+=|-=|\*=|/=|//|\*\*|->)|\w\.\w+\s*\(|\w\(\s*\)|\w\[)"
        R"(|\b[a-z]+_[a-z_]+\b|[a-z](error|exception|warning)\b)"));
    if (codeToken.match(text).hasMatch())
        return true;
    // Something written or made in code: "program yaz", "kedi sınıfı oluştur", "oyun yapmak", "not
    // hesaplayan program", an error message or an error given.
    static const QRegularExpression writing(QStringLiteral(
        R"(\b(program|kod|fonksiyon|uygulama|sinif|liste|dosya)\w* (nasil )?(yaz|olustur|tanimla))"
        R"(|\b(uygulama|oyun)\w* (nasil )?(yap|gelistir))"
        R"(|\b\w+[ae]n (bir )?(program|kod|fonksiyon)\b|\bhata (mesaj|ver))"));
    if (writing.match(text).hasMatch())
        return true;
    const QStringList words = foldedWords(message);
    const bool snake = aboutTheSnake(words);
    for (int i = 0; i < words.size(); ++i) {
        const QString &w = words.at(i);
        if (isComputingWord(w) && computingUse(words, i))
            return true;
        if (markerWords().contains(w)) {
            if (snake && (w == QLatin1String("python") || w == QLatin1String("piton") || w == QLatin1String("pyton")))
                continue;
            return true;
        }
        if (startsWithAny(w, markerStems()))
            return true;
    }
    return false;
}

int OutsideSubject::sharedWordCount(const QString &message)
{
    int n = 0;
    for (const QString &w : foldedWords(message)) {
        if (startsWithAny(w, sharedStems()) || sharedWords().contains(w))
            ++n;
    }
    return n;
}

bool OutsideSubject::mayBeOutside(const QString &message)
{
    return !hasPythonMarker(message) && sharedWordCount(message) <= 1;
}

} // namespace chat

/*
 * Runs learners' chat messages through the chat's own answering code and counts how well the
 * answers fit. answerAll picks rows from one of five tables (one here, four declared in the
 * header) as pointers and hands them to answerCases, which asks the dialog and then the pattern
 * engine, judges each answer by the row's expected field and fills a Tally. Answers are compared
 * by folded text, except the way to ask, which must match exactly. For the third set, whole or
 * held back, answerAll empties the text lists and leaves the totals. The chat data must be loaded
 * before either is called.
 */
#include "chatlearnercases.h"

#include "chatbot_engine.h"
#include "chatbotanswer.h"

#include <QRegularExpression>
#include <QVector>

namespace {

using chatlearnercases::Case;

// Marks a row as a subject outside Python. answerCases tests the pointer for null before it reads
// it as text, so such a row is judged only by whether the answer steers back to Python.
const char *const kOutside = nullptr;

// The text as the learner reads it in the balloon (tags gone, entities decoded), in lower case
// in which the four letters I, ı, İ, i are one.
QString folded(QString s)
{
    // The tag pattern wants a letter or a slash straight after '<', so "x < 5" keeps its sign,
    // while "<b>" and "</b>" go.
    static const QRegularExpression tag(QStringLiteral("<[a-zA-Z/][^>]*>"));
    // Matches decimal entities only, such as "&#305;"; its one group holds the digits that the
    // loop below turns into a character.
    static const QRegularExpression numeric(QStringLiteral("&#(\\d+);"));
    // Tags go before the entities are decoded. In the other order "&lt;b&gt;", which the learner
    // reads as the text "<b>", would first become a real-looking tag and then be deleted.
    s.remove(tag);
    // Each pass replaces the first entity left and searches the changed text again from the start,
    // because the replacement moves the positions behind it. An entity takes at least four
    // characters and becomes one, so the text shrinks on every pass and the loop ends.
    for (QRegularExpressionMatch m = numeric.match(s); m.hasMatch(); m = numeric.match(s))
        s.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt()));
    // These signs must be back before the comparison, since rows ask for words such as ">=" or
    // "<=" in their plain form.
    s.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
    // "&nbsp;" becomes an ordinary space, so that expected words with spaces in them, such as " in
    // " or "for ", are still found.
    s.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    // The ampersand comes last of the named entities: "&amp;lt;" has to end as the text "&lt;".
    // Decoded first, it would turn into "&lt;" and then into "<".
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    s.replace(QChar(0x130), QLatin1Char('i')).replace(QChar(0x131), QLatin1Char('i'));
    return s.toLower();
}

// Alternatives shared by all the greeting rows; any one of them in the answer is enough. They copy
// the wording of the chat's replies, so a reply reworded without one of these phrases turns its
// rows into misses.
const char *const kHello = "merhaba|selam|hoş geldin|iyiyim";
const char *const kThanks = "rica ederim|ne demek|ne zaman istersen";
const char *const kBye = "görüşmek üzere|hoşça kal|görüşürüz";

// Each row pairs a message with the text its answer must hold. Matching is by folded substring,
// and spaces count: "for " is not met by "format(", though "for" would be. Inside an expected text
// '|' and '&' are separators, so neither can be asked for as a character. The array is private to
// this file, where its size is known, so it needs no separate count. Row order affects only the
// order of the listed texts, as no part of this set is split off.
const Case kCases[] = {
    // greetings, thanks, the assistant itself
    {"slm hocam", kHello}, {"merhabalar", kHello}, {"selam nasilsin", kHello}, {"iyi gunler", kHello},
    {"hayirli aksamlar", kHello}, {"gunaydin hocam", kHello}, {"naber robot", kHello}, {"selammm", kHello},
    {"merhaba ben ayse", kHello}, {"selamlar herkese", kHello},
    {"cok sagol", kThanks}, {"tesekkur ederim hocam", kThanks}, {"saol", kThanks}, {"tşkler", kThanks},
    {"eyvallah kanka", kThanks}, {"teşekkürler çok işime yaradı", kThanks},
    {"gorusmek uzere", kBye}, {"hoscakal", kBye}, {"bay bay", kBye}, {"ben çıkıyorum görüşürüz", kBye},
    {"sen kimsin", "asistan|robot"}, {"senin adin ne", "asistan|robot|Talvo"},
    {"ne yapabiliyosun", "soru|sorabilirsin|yardım"}, {"bana nasil yardim edebilirsin", "soru|sorabilirsin"},
    {"yardım", "soru|sorabilirsin"}, {"yardim", "soru|sorabilirsin"}, {"help", "soru|sorabilirsin"},
    {"imdat", "soru|sorabilirsin"},

    // Python itself, getting started, learning
    {"python nedir ya", "programlama dili"}, {"python ne ise yarar", "programlama dili|web|oyun|veri"},
    {"pythonla neler yapilabilir", "web|oyun|veri"}, {"python ile oyun yapilir mi", "pygame"},
    {"pythonla web sitesi yapabilir miyim", "django|flask"}, {"python zor mu", "kolay"},
    {"python mu daha iyi c mi", "kolay|okunması"}, {"python surumumu nasil ogrenirim", "--version"},
    {"hangi python sürümü yüklü", "--version"}, {"python nasil kurulur", "python.org"},
    {"pip nedir", "pip install"}, {"kutuphane nasil yuklenir", "pip install|Paket"},
    {"modul yukleme nasil yapilir", "pip install|Paket"}, {"nerden baslasam", "print"},
    {"hic bilmiyorum nereden baslamaliyim", "print"}, {"ilk programımı yazmak istiyorum", "print"},
    {"ödevim için proje fikri lazım", "hesap makinesi|tahmin|oyun"},
    {"bana alistirma ver", "hesap makinesi|tahmin|yazdır"}, {"kendimi nasil gelistiririm", "her gün"},
    {"kodlamayi ogrenmek istiyorum", "her gün|print"}, {"programlama zor geliyo", "zor gelebilir|adım adım"},
    {"hicbir sey anlamiyorum", "zor gelebilir|adım adım"},

    // variables, types, numbers
    {"degisken ne demek", "değer"}, {"değişken nasıl oluşturulur", "="}, {"degiskene deger atama", "="},
    {"değişken ismi türkçe olabilir mi", "Türkçe harf|ASCII|ı"}, {"degisken adinda bosluk olur mu", "_|alt çizgi"},
    {"degisken adi rakamla baslar mi", "rakam"}, {"iki degiskenin degerini degistirme", "a, b = b, a"},
    {"global degisken nedir", "global"}, {"degiskenin tipini nasil ogrenirim", "type("},
    {"veri tipleri nelerdir", "int|float|str|bool"}, {"int ne demek", "tam sayı"}, {"float nedir", "ondalık"},
    {"bool nedir", "True"}, {"true false ne", "bool|True"}, {"string ne demek", "metin"},
    {"tip donusumu nasil yapilir", "int(|str(|float("}, {"stringi sayiya cevirme", "int("},
    {"yaziyi sayiya nasil ceviririm", "int("}, {"sayiyi stringe cevirme", "str("},
    {"ondalikli sayi nasil yazilir", "nokta|3.14|float"}, {"virgullu sayi yazinca hata veriyor", "nokta"},
    {"None nedir", "None"}, {"sayi nasil yuvarlanir", "round("}, {"virgulden sonra 2 basamak", "round(|:.2f"},
    {"kare alma", "**"}, {"üs alma nasıl yapılır", "**|pow"}, {"karekok nasil alinir", "sqrt|** 0.5"},
    {"mod alma", "%"}, {"kalanı nasıl bulurum", "%"}, {"tam bolme nedir", "//"}, {"bolme isareti", "/"},
    {"rastgele sayı üretme", "random"}, {"random nasil kullanilir", "randint|random"},
    {"mutlak deger", "abs("}, {"pi sayisi", "math.pi"},

    // print and input
    {"print nedir", "ekrana"}, {"ekrana yazi yazdirma", "print("}, {"ekrana nasıl yazdırırım", "print("},
    {"print icinde degisken nasil yazilir", "virgül|f\"|f'"}, {"f string nedir", "f\"|f'"},
    {"alt satira gecmek", "\\n"}, {"yan yana yazdirmak istiyorum", "end="},
    {"print ile yazi ve sayiyi birlikte yazdirma", "str(|virgül"}, {"kullanicidan veri alma", "input("},
    {"input nedir", "klavye|kullanıcı"}, {"klavyeden sayi alma", "int(input("},
    {"input ile aldigim sayi toplanmiyor yan yana yaziyor", "int("},
    {"input sayı olarak almıyor", "int("}, {"iki sayi alip toplama", "int(input("},
    {"kullanicidan ismini nasil alirim", "input("}, {"print calismiyor", "print("},
    {"print yazinca hata veriyor", "parantez|print("},

    // conditions
    {"if nasil kullanilir", "if "}, {"if else", "else:"}, {"elif nedir", "elif"}, {"kosul nasil yazilir", "if "},
    {"esit mi diye nasil kontrol ederim", "=="}, {"= ile == farki ne", "=="}, {"esit degilse", "!="},
    {"iki kosul ayni anda", "and"}, {"veya nasil yazilir", "or"}, {"ve baglaci pythonda", "and"},
    {"not ne ise yarar", "not"}, {"sayi cift mi tek mi nasil bulurum", "% 2"},
    {"buyuk esit nasil yazilir", ">="}, {"ic ice if", "iç içe|girinti"},
    {"if x = 5: hata veriyor", "=="}, {"if ten sonra iki nokta", ":"},

    // loops
    {"dongu nedir", "for|while"}, {"for dongusu", "for "}, {"for nasil yazilir", "in range("},
    {"while dongusu nedir", "while "}, {"while nasıl kullanılır", "while "}, {"donguyu nasil durdururum", "break"},
    {"continue ne ise yarar", "continue"}, {"range ne demek", "range("},
    {"range(1,10) 10u yazmiyor", "dahil"}, {"1den 100e kadar yazdirma", "range(1, 101)"},
    {"sonsuz dongu nasil yapilir", "while True"}, {"dongu bitmiyor", "break|koşul|Ctrl+C"},
    {"geriye dogru sayma", "-1"}, {"listeyi dongu ile gezme", "for "}, {"ic ice dongu", "iç içe"},
    {"carpim tablosu nasil yapilir", "for "}, {"dongude sira numarasi", "enumerate"},
    {"do while var mi pythonda", "while True"}, {"for ile while farki", "for|while"},
    {"10 kere merhaba yazdirma", "range(10)"},

    // lists, tuples, sets
    {"liste nedir", "["}, {"listeye eleman ekleme", "append"}, {"listeye nasil eleman eklerim", "append"},
    {"listeden eleman silme", "remove|pop|del"}, {"listeyi siralama", "sort"},
    {"listeyi buyukten kucuge siralama", "reverse=True"}, {"listenin uzunlugu", "len("},
    {"listede kac eleman var", "len("}, {"listenin ilk elemani", "[0]"}, {"listenin son elemani", "[-1]"},
    {"listede eleman var mi nasil bakarim", " in "}, {"listedeki en buyuk sayi", "max("},
    {"listenin toplami", "sum("}, {"liste dilimleme", "[1:3]|:"}, {"iki listeyi birlestirme", "extend|+"},
    {"listeye araya eleman ekleme", "insert"}, {"listede bir eleman kac kere geciyor", "count("},
    {"listeyi ters cevirme", "reverse|[::-1]"}, {"tuple nedir", "değiştirilemez|demet"},
    {"set nedir", "küme"}, {"list comprehension", "for x in"}, {"bos liste nasil olusturulur", "[]"},

    // dictionaries
    {"sozluk nedir", "anahtar"}, {"dict nasil olusturulur", "{"}, {"sözlüğe eleman ekleme", "] ="},
    {"sozlukten eleman silme", "del|pop"}, {"sozlukte dongu", "items()"}, {"sozlukte anahtar var mi", " in "},
    {"sozlugun anahtarlari", "keys()"}, {"sozlugun degerleri", "values()"}, {"keyerror nedir", "anahtar"},
    {"sozlukten deger alma", "get(|[\""},

    // functions
    {"fonksiyon nedir", "def "}, {"def ne demek", "fonksiyon"}, {"fonksiyon nasil tanimlanir", "def "},
    {"fonksiyon nasil cagrilir", "()"}, {"return ne ise yarar", "geri"}, {"return ile print farki", "return"},
    {"parametre nedir", "parametre"}, {"fonksiyona deger gonderme", "parametre"},
    {"varsayilan parametre", "="}, {"lambda nedir", "lambda"}, {"fonksiyonum None donduruyor", "return"},
    {"*args ne", "args"}, {"recursive fonksiyon", "kendini"},
    {"fonksiyondaki degisken disarida yok diyor", "global|return|yerel"},

    // strings
    {"string birlestirme", "+"}, {"metni buyuk harfe cevirme", "upper()"}, {"kucuk harfe cevirme", "lower()"},
    {"metni parcalama", "split("}, {"cumledeki kelime sayisi", "split("}, {"metinde harf degistirme", "replace("},
    {"metnin uzunlugu", "len("}, {"yaziyi tersten yazdirma", "[::-1]"},
    {"metinde kelime var mi", " in |find("}, {"bosluklari silme", "strip("},
    {"ilk harfi buyuk yapma", "capitalize|title"}, {"stringin ilk harfi", "[0]"}, {"format nedir", "format("},
    {"tirnak icinde tirnak", "\\\"|'"}, {"cok satirli yazi", "\"\"\""}, {"girilen sey sayi mi", "isdigit"},

    // classes, modules, files, standard modules
    {"class nedir", "class "}, {"sinif nasil olusturulur", "class "}, {"__init__ nedir", "__init__"},
    {"self ne demek", "self"}, {"nesne nedir", "sınıf|class"}, {"kalitim nedir", "class "},
    {"modul nedir", "import"}, {"import nasil yapilir", "import "}, {"math modulu", "math."},
    {"kendi modulumu nasil import ederim", "import "}, {"dosya okuma", "open("},
    {"dosyaya yazma", "\"w\"|'w'"}, {"dosyaya ekleme yapma", "\"a\"|'a'"}, {"with open ne", "with open"},
    {"txt dosyasi okuma", "open("}, {"csv okuma", "csv"}, {"json nedir", "json"},
    {"tarih ve saat nasil alinir", "datetime"}, {"programi bekletme", "sleep"},

    // errors, tracebacks, pasted code
    {"hata", "hata mesajı|son satır"}, {"hata aldim", "hata mesajı|son satır"},
    {"kodum hata veriyo", "hata mesajı|son satır"}, {"kırmızı yazılar çıkıyor", "hata mesajı|son satır"},
    {"syntax error ne demek", "yazım"}, {"SyntaxError: invalid syntax", "yazım"},
    {"IndentationError", "girinti"}, {"unexpected indent hatasi", "girinti"},
    {"expected an indented block", "girinti"}, {"NameError nedir", "tanımlı"},
    {"name 'x' is not defined", "tanımlı|tanımlanmamış"}, {"TypeError: can only concatenate str (not \"int\") to str", "str("},
    {"unsupported operand type(s) for +: 'int' and 'str'", "int(|str("},
    {"ValueError: invalid literal for int() with base 10", "sayı"}, {"ZeroDivisionError", "sıfır"},
    {"IndexError: list index out of range", "indeks|sıra numara"}, {"AttributeError nedir", "metot|özellik"},
    {"ModuleNotFoundError: No module named 'pygame'", "pip install|paketi kur"}, {"FileNotFoundError", "dosya"},
    {"RecursionError", "kendini"}, {"EOFError", "input"}, {"hata nasil yakalanir", "try"},
    {"try except nedir", "except"}, {"traceback nasil okunur", "son satır"},
    {"print(\"Toplam: \" + 5) neden hata", "str("}, {"for i in range(10) print(i) calismiyor", ":"},
    {"sayi = input(\"sayi gir\") + 5 hata veriyor", "int("}, {"liste.add(5) hata veriyor", "append"},
    {"def topla(a, b) return a+b hata veriyor", ":"}, {"print \"merhaba\" hata", "parantez"},

    // the program
    {"kodu nasil calistiririm", "F12|Çalıştır"}, {"calistir tusu nerede", "F12|Çalıştır"},
    {"program nasil calisir", "F12|Çalıştır"}, {"kodumu nasil kaydederim", "Ctrl+S"}, {"kaydetme", "Ctrl+S"},
    {"farkli kaydet nerede", "Farklı Kaydet"}, {"yeni dosya acma", "Yeni"}, {"eski dosyami nasil acarim", "Aç"},
    {"yazilar cok kucuk", "büyüt|Ctrl"}, {"yazi tipini degistirme", "Ayarlar"},
    {"asistani nasil kapatirim", "Ayarlar"}, {"yorum satiri nasil yazilir", "#"}, {"geri alma", "Ctrl+Z"},
    {"program dondu", "Ctrl+C"}, {"kelime bulma", "Ctrl+F|Bul"}, {"paket nasil yuklenir", "Paket"},
    {"ogretmene dosya nasil gonderilir", "Öğretmene"}, {"sinava nasil girerim", "sınav"},
    {"kod ornekleri nerede", "sol menü|menü"}, {"talvo ne", "Talvo"},
    {"türkçe karakter sorun olur mu", "Türkçe harf"},

    // typed in a hurry
    {"fonksyon nasil yazilir", "def "}, {"listye eleman eklme", "append"}, {"donguu", "for|while"},
    {"sozlk nedir", "anahtar"}, {"degsken nedir", "değer"}, {"pirint nasil kullanilir", "print("},
    {"inpt ile sayi alma", "int(input("}, {"eğer koşulu nasıl yazılır", "if "}, {"whle dongusu", "while "},
    {"LİSTE SIRALAMA", "sort"}, {"Fonksiyon Nasıl Yazılır?", "def "}, {"for dongusu ornek verirmisin", "for "},

    // everyday subjects outside Python: a polite way back
    {"bugun ne yesem", kOutside}, {"en sevdigin yemek ne", kOutside}, {"pizza mi hamburger mi", kOutside},
    {"karnım acıktı", kOutside}, {"menemen soğanlı mı olur soğansız mı", kOutside},
    {"kek tarifi verir misin", kOutside}, {"ataturk kac yilinda dogdu", kOutside},
    {"istanbul ne zaman fethedildi", kOutside}, {"osmanli devleti ne zaman kuruldu", kOutside},
    {"kurtulus savasi", kOutside}, {"turkiyenin baskenti neresi", kOutside}, {"en uzun nehir hangisi", kOutside},
    {"everest kac metre", kOutside}, {"dunyanin en buyuk ulkesi", kOutside}, {"ankara mi istanbul mu", kOutside},
    {"matematik sorusu cozer misin", kOutside}, {"fizik odevim var", kOutside}, {"kimya cok zor", kOutside},
    {"biyoloji sinavim var yarin", kOutside}, {"turkce odevime yardim et", kOutside},
    {"ingilizce cevirir misin", kOutside}, {"lgs ye nasil calisilir", kOutside}, {"yks puanim dusuk", kOutside},
    {"cok uzgunum", kOutside}, {"canim sikiliyor", kOutside}, {"bugun cok mutluyum", kOutside},
    {"kimse beni sevmiyor", kOutside}, {"sinirliyim", kOutside}, {"aşık oldum", kOutside},
    {"valorant oynar misin", kOutside}, {"pubg mi free fire mi", kOutside}, {"roblox", kOutside},
    {"lol oynuyor musun", kOutside}, {"en iyi oyun hangisi", kOutside}, {"satranc biliyor musun", kOutside},
    {"iphone mu samsung mu", kOutside}, {"telefonum cok yavas", kOutside}, {"hangi telefonu alayim", kOutside},
    {"telefonumun sarji cabuk bitiyor", kOutside}, {"instagram hesabim kapandi", kOutside},
    {"tiktok takipci nasil arttirilir", kOutside}, {"youtube kanali actim", kOutside},
    {"twitter ne oldu", kOutside}, {"whatsapp", kOutside}, {"bugun haberlerde ne var", kOutside},
    {"secim ne zaman", kOutside}, {"deprem oldu mu", kOutside}, {"bana fikra anlat", kOutside},
    {"şaka yap", kOutside}, {"komik bir sey soyle", kOutside}, {"bilmece sor", kOutside},
    {"fenerbahce bu sene sampiyon olur mu", kOutside}, {"messi mi ronaldo mu", kOutside},
    {"milli mac ne zaman", kOutside}, {"voleybol sever misin", kOutside}, {"bugun hava nasil olacak", kOutside},
    {"yarin kar yagar mi", kOutside}, {"hava cok sicak", kOutside}, {"euro ne kadar", kOutside},
    {"nasil zengin olurum", kOutside}, {"harclik az", kOutside}, {"altin alinir mi", kOutside},
    {"borsa yatirim", kOutside}, {"ne izlesem", kOutside}, {"tavsiye film", kOutside},
    {"kitap onerir misin roman", kOutside}, {"kedim hasta", kOutside}, {"kopek mi kedi mi", kOutside},
    {"hangi universiteyi secmeliyim", kOutside}, {"ehliyet nasil alinir", kOutside},
    {"dis agrisi icin ne yapmaliyim", kOutside}, {"uykum geldi", kOutside},
};

} // namespace

namespace chatlearnercases {

// A marker known by its address, not its text: answerCases compares pointers, so a row must use
// this very constant, and a second literal with the same letters may not match. The extern
// declaration in the header gives it external linkage, which a const at namespace scope would
// otherwise lack. It is constant-initialised, so a table in another file that copies it at
// start-up already gets the final address.
const char *const kAskAgain = "(the way to ask)";

// Recognises the steering answer by its wording: two words must both occur in the folded text, in
// any order. The chat data and these words therefore have to change together; if the data's
// sentence loses either word, the outside rows all fail and steered questions on Python go
// unnoticed.
bool isSteerBack(const QString &answer)
{
    // Folding lets "Python" or "DÖNELİM" in the answer match. The two words searched for are not
    // folded themselves, so they must be written here in lower case with a plain i.
    const QString a = folded(answer);
    return a.contains(QStringLiteral("dönelim")) && a.contains(QStringLiteral("python"));
}

// Compares the raw answer with the loaded text, character for character and with its markup, so
// pass the answer as the chat gave it, not folded or shortened.
bool isAskAgain(const QString &answer)
{
    // Read from the chat data at each call, not kept, so it follows whatever is loaded at that
    // moment. The test for empty below stops an empty answer from counting as the way to ask when
    // the data gives no such text.
    const QString way = chat::usermessages.value(QStringLiteral("unknownMessage"));
    return !way.isEmpty() && answer == way;
}

// Depends on nothing but the bytes of the message, so rows of the third set may be reordered or
// added without moving the others between its halves; editing a message may move that one. The
// multiplier is odd, so the lowest bit of the result is 1 flipped once for each odd byte: "a"
// (0x61) gives an even hash and falls to development, "b" (0x62) an odd one and is held back. The
// message must be a non-null, zero-terminated string.
quint32 textHash(const char *message)
{
    // The 32-bit FNV offset basis, which is also the result for a message without bytes. Another
    // start value would split the third set anew.
    quint32 h = 2166136261u;
    for (const char *p = message; *p; ++p) {
        // The cast matters for Turkish letters, whose UTF-8 bytes are above 0x7F: where char is
        // signed they would be widened with ones in the upper 24 bits, and the hash would differ
        // between platforms.
        h ^= quint8(*p);
        // FNV-1a multiplies after the xor. The product overflows by design: unsigned arithmetic
        // keeps it modulo 2^32.
        h *= 16777619u;
    }
    return h;
}

// Selects the rows and leaves all judging to answerCases, so each set is measured by the same
// rules. The last branch serves the three values of the second set and takes whatever the earlier
// ones do not name; a new Set value needs its own branch before it, or it would be answered with
// the rows of SecondMended.
Tally answerAll(Set set)
{
    // Pointers into the tables, not copies. The tables have static storage, so the pointers stay
    // valid throughout.
    QVector<const Case *> cases;
    if (set == Set::First) {
        // The loop variable has to be a reference: the address of a copy would dangle after each
        // pass.
        for (const Case &c : kCases)
            cases.append(&c);
    } else if (set == Set::Fifth) {
        // The tables declared in the header have no visible bound here, so a range-for cannot walk
        // them; each comes with a count that must match it.
        for (int i = 0; i < kFifthCount; ++i)
            cases.append(&kFifthCases[i]);
    } else if (set == Set::Fourth) {
        for (int i = 0; i < kFourthCount; ++i)
            cases.append(&kFourthCases[i]);
    } else if (set == Set::Third || set == Set::ThirdDevelopment || set == Set::ThirdHeldBack) {
        for (int i = 0; i < kThirdCount; ++i) {
            // Odd hashes form the held-back half. It is decided by the text and not by the index,
            // unlike the split of the second set below.
            const bool heldBack = textHash(kThirdCases[i].message) % 2 == 1;
            // Third takes each row. For the two parts, the right-hand comparison is true only for
            // ThirdHeldBack, so that value keeps the rows with heldBack true and ThirdDevelopment
            // keeps those with it false; no row is in both or in neither.
            if (set == Set::Third || heldBack == (set == Set::ThirdHeldBack))
                cases.append(&kThirdCases[i]);
        }
    } else {
        for (int i = 0; i < kSecondCount; ++i) {
            // Positions 4, 9, 14 and so on are held back. The split hangs on the index, so a row
            // put in or taken out in the middle of the table shifts the rows behind it between the
            // two parts.
            const bool heldBack = i % 5 == 4;
            // The same selection as for the third set: Second takes all rows, SecondHeldBack those
            // marked, SecondMended the rest.
            if (set == Set::Second || heldBack == (set == Set::SecondHeldBack))
                cases.append(&kSecondCases[i]);
        }
    }
    Tally tally = answerCases(cases);
    // The whole third set is included because its lists would show the held-back half among the
    // others. ThirdDevelopment keeps its texts, as they may be read.
    if (set == Set::ThirdHeldBack || set == Set::Third) {
        // Emptied only after the counting, so the totals stay as measured. All three lists carry
        // message texts; a new list of texts in Tally has to be cleared here too.
        tally.misses.clear();
        tally.sentAway.clear();
        tally.notSteered.clear();
    }
    return tally;
}

// Each case raises exactly one of outside, unclear and onTopic, so these three add up to the
// number of cases. An empty list gives zero for each count, which a caller that works out shares
// must allow for before dividing. The pointers are followed without a check and must not be null.
Tally answerCases(const QVector<const Case *> &cases)
{
    Tally tally;
    for (const Case *cp : cases) {
        const Case &c = *cp;
        // The tables are read as UTF-8, so their source files have to be stored and compiled with
        // that encoding for Turkish letters to reach the chat intact.
        const QString message = QString::fromUtf8(c.message);
        // What the chat panel does with a typed message: the dialog first, then the pattern engine.
        chat::ChatbotAnswer nav(message);
        // The engine is built only if the dialog has no message, so its answer can never replace
        // one from the dialog. The text is taken into a QString before it is judged.
        const QString answer = nav.robotBalloonMessage() ? *nav.robotBalloonMessage()
                                                         : chat::ChatbotEngine(message).robotBalloonMessage();
        // Worked out once for every kind of case, since it counts both ways: an outside subject
        // needs it, a question on Python fails by it.
        const bool steer = isSteerBack(answer);
        // Left without a value on purpose of the branches below: each of the three sets it before
        // it is read. A new branch must do so too.
        bool ok;
        // Null is sorted out first because the last branch reads expected as text.
        if (!c.expected) {
            ++tally.outside;
            ok = steer;
            tally.steered += ok ? 1 : 0;
            if (!steer)
                tally.notSteered.append(message);
        } else if (c.expected == kAskAgain) {
            // Reached by the address of kAskAgain. A message of this kind that is steered back to
            // Python is a miss and does not enter steered, which counts outside subjects only.
            ++tally.unclear;
            ok = isAskAgain(answer);
            tally.askedAgain += ok ? 1 : 0;
        } else {
            // From here expected is a real pattern: alternatives of which one must hold, each made
            // of words that must all be present.
            ++tally.onTopic;
            bool named = false;
            // The list made by split owns its strings and lives as long as the loop, so it does
            // not matter that the converted QString is gone after the first line. For "int(|str("
            // the loop runs twice, and an answer showing just "str(" passes on the second turn.
            for (const QString &alternative : QString::fromUtf8(c.expected).split(QLatin1Char('|'))) {
                // Starts true so that an alternative without '&' depends on its single word alone.
                bool all = true;
                // Both sides are folded, so a row may be written with capitals, as in "Türkçe
                // harf" or "Ctrl+S". Once one word is absent, all stays false and the remaining
                // words are no longer looked up.
                for (const QString &want : alternative.split(QLatin1Char('&')))
                    all = all && folded(answer).contains(folded(want));
                // One fitting alternative is enough; later ones that fail cannot take it back.
                named = named || all;
            }
            // Counted whether or not the wanted words were found, so that each question wrongly
            // sent away shows up here.
            tally.steeredOnTopic += steer ? 1 : 0;
            if (steer)
                tally.sentAway.append(message);
            // Finding the words is not enough: expected texts can be as short as ":" or "or",
            // which a steering sentence may hold by chance. Such an answer does not help with the
            // question and is a miss.
            ok = named && !steer;
            // Adds ok, not the local named, so a steered answer never enters this total. named and
            // steeredOnTopic thus share no case, and together they are at most onTopic.
            tally.named += ok ? 1 : 0;
        }
        // One line for each failed case of any kind, led by its kind. The three texts go into a
        // single arg call, which fills all places in one pass, so a message containing "%1" is not
        // itself filled in. The answer is shown raw, with its markup, cut to 90 characters, and
        // its line breaks become spaces so that a miss stays on one line.
        if (!ok)
            tally.misses.append(QStringLiteral("%1 '%2' → %3")
                                    .arg(!c.expected ? QStringLiteral("outside")
                                         : c.expected == kAskAgain ? QStringLiteral("unclear")
                                                                   : QStringLiteral("topic"),
                                         message,
                                         answer.left(90).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    }
    return tally;
}

} // namespace chatlearnercases

// A third set of learners' messages, written before the chat data was given answers for the
// sub-questions of a topic: each asks one function, operator or error of a topic, or the
// difference between two neighbours, and names what a right answer must contain ('&' joins words
// that must all appear, '|' separates alternatives). The split is fixed by the text itself: the
// FNV-1a hash of the message's UTF-8 bytes, even = development, odd = held back (only its totals
// are ever printed).
#include "chatlearnercases.h"

namespace chatlearnercases {

namespace {
// Stands in a row's second field where there is no text a right answer must contain, which is how
// the messages outside Python are marked. It is a null pointer and not an empty string, so code
// that walks the table must test the field before reading it as text or splitting it at '&' and
// '|'. The unnamed namespace keeps the name private to this set; the fourth and fifth sets define
// their own kOut the same way, and the copies do not clash at link time.
const char *const kOut = nullptr;
} // namespace

// Editing a message can move it to the other half. FNV-1a multiplies by an odd prime, so the
// hash's lowest bit depends only on how many bytes are odd, and the start value is odd: "zip
// nedir" has three odd bytes (i, e, i), which makes the hash even, so it is a development case.
// Swapping letters or adding a space keeps the half, while changing one 'a' to 'b' flips it.
// Spaces inside the quotes, as in " in ", belong to the required text. Several outside rows share
// a word with a topic: "hayatin dongusu ne" must not be treated like "whil dongusu".
const Case kThirdCases[] = {
    // lists: one method, or two neighbours
    {"append ile extend farki ne", "append&extend"}, {"extend ne yapar", "extend"},
    {"listeye baska listeyi nasil eklerim", "extend|+"}, {"insert nasil kullanilir", "insert"},
    {"listenin basina eleman ekleme", "insert"}, {"listeden eleman silme remove", "remove"},
    {"pop ne ise yarar", "pop"}, {"remove ile pop farki", "remove&pop"}, {"del liste[0] ne demek", "del"},
    {"listenin son elemani nasil alinir", "[-1]"}, {"liste kac elemanli nasil bulurum", "len"},
    {"listede eleman var mi diye bakma", " in "}, {"listeyi ters cevirme", "reverse|[::-1]"},
    {"sort ile sorted farki nedir", "sort&sorted"}, {"buyukten kucuge siralama", "reverse=True"},
    {"listenin ilk 3 elemani", "[:3]"}, {"dilimleme nedir liste[1:4]", "[1:4]|dilim"},
    {"liste kopyalama nasil olur", "copy|[:]"}, {"listeyi temizleme", "clear"},
    {"index() ne dondurur", "index"}, {"liste ile tuple farki", "tuple&değiştir"},
    {"tuple neden degistirilemez", "değiştirilemez|değiştiremezsin"},
    {"liste ile set farki ne", "set&tekrar"}, {"listede tekrar eden elemanlari silme", "set"},
    {"list index out of range hatasi", "IndexError|indeks"}, {"listedeki sayilarin toplami", "sum"},
    {"listede en buyuk sayi", "max"}, {"liste elemanlari nasil tek tek yazdirilir", "for"},
    {"bos liste nasil olusturulur", "[]"}, {"listenin icinde liste", "[0][1]|iç içe"},
    {"count ile listede kac tane var", "count"}, {"liste comprehension nedir", "for"},

    // loops: break, continue, range, for vs while
    {"break ile continue farki", "break&continue"}, {"continue ne yapar", "continue"},
    {"break ne ise yarar", "break"}, {"for ile while farki ne", "for&while"},
    {"while ne zaman kullanilir", "while"}, {"sonsuz dongu nasil durdurulur", "break|Ctrl+C|Durdur"},
    {"while true ne demek", "while True"}, {"range(5) kaca kadar gider", "4"},
    {"range 1 den 10 a kadar", "range(1, 11)"}, {"range in ucuncu sayisi ne", "adım"},
    {"geriye dogru sayma for", "-1"}, {"enumerate ne ise yarar", "enumerate"},
    {"for dongusunde indeks ile eleman", "enumerate|range(len"}, {"ic ice dongu nasil yazilir", "for"},
    {"dongude else olur mu", "else"}, {"pass ne demek", "pass"}, {"zip nedir", "zip"},
    {"dongu kac kere donuyor nasil anlarim", "range|sayaç"},

    // operators: / vs //, %, **, == vs is, = vs ==
    {"/ ile // farki", "//&/"}, {"// ne demek", "//"}, {"% isareti ne ise yarar", "%"},
    {"mod alma nasil yapilir", "%"}, {"** ne demek", "**"}, {"us alma nasil", "**|pow"},
    {"== ile is farki nedir", "==&nesne"}, {"is operatoru", "is&nesne"}, {"= ile == farki", "==&="},
    {"!= ne demek", "!="}, {"esit degil nasil yazilir", "!="}, {"and ile or farki", "and&or"},
    {"not ne yapar", "not "}, {"+= ne demek", "+="}, {"in operatoru ne", " in "},
    {"bolme sonucu neden float cikiyor", "//|float"}, {"tam bolme", "//"}, {"5/2 neden 2.5", "//"},
    {"bir sayinin cift olup olmadigi", "% 2"}, {"buyuk esit nasil yazilir", ">="},

    // functions: return vs print, parameters, default values, scope
    {"return ile print farki", "return&print"}, {"return ne ise yarar", "return"},
    {"fonksiyon neden None donduruyor", "return"}, {"fonksiyon nasil tanimlanir", "def"},
    {"fonksiyona parametre nasil verilir", "parametre"}, {"varsayilan parametre", "="},
    {"fonksiyon birden fazla deger dondurebilir mi", "return&,"}, {"global degisken nedir", "global"},
    {"fonksiyon icindeki degisken disarida neden yok", "yerel|global"},
    {"lambda nedir", "lambda"}, {"fonksiyonu nasil cagiririm", "()"},
    {"parametre ile arguman farki", "parametre&argüman"}, {"missing 1 required positional argument", "argüman|parametre"},
    {"takes 1 positional argument but 2 were given", "argüman|parametre"}, {"recursive fonksiyon nedir", "kendini"},
    {"*args ne demek", "*args"}, {"def ile fonksiyon yazdim ama calismiyor", "çağır|()"},

    // strings: methods and neighbours
    {"split ne yapar", "split"}, {"join nasil kullanilir", "join"}, {"split ile join farki", "split&join"},
    {"upper ve lower", "upper&lower"}, {"strip ne ise yarar", "strip"}, {"replace nasil kullanilir", "replace"},
    {"find ile index farki", "find"}, {"metnin uzunlugu", "len"}, {"metinde harf var mi", " in "},
    {"string birlestirme", "+"}, {"f string nasil yazilir", "f\""}, {"format ile f string farki", "format&f\""},
    {"metni ters cevirme", "[::-1]"}, {"metnin ilk harfi", "[0]"}, {"startswith ne", "startswith"},
    {"string sayiya cevirme", "int("}, {"sayiyi stringe cevirme", "str("},
    {"metin ile sayi toplanamiyor", "str(|int("}, {"tek tirnak cift tirnak farki", "tırnak"},
    {"alt satira gecme \\n", "\\n"}, {"isdigit ne yapar", "isdigit"},

    // types and conversions
    {"int ile float farki", "int&float"}, {"type ne ise yarar", "type"}, {"bool nedir", "True&False"},
    {"None nedir", "None"}, {"int('3.5') neden hata", "float"}, {"input neden string donduruyor", "int("},
    {"input ile sayi alma", "int(input"}, {"round ne yapar", "round"},
    {"virgulden sonra 2 basamak", "round|:.2f"}, {"ondalikli sayi nasil yazilir", "."},
    {"3,5 yazinca hata", "nokta|."},

    // dictionaries
    {"sozlukte get ne ise yarar", "get"}, {"sozluge eleman ekleme", "] ="}, {"sozlukten eleman silme", "del|pop"},
    {"keys values items farki", "keys&values&items"}, {"sozlukte for dongusu", "items|for"},
    {"sozlukte anahtar var mi", " in "}, {"keyerror neden olur", "anahtar"}, {"sozluk ile liste farki", "anahtar"},
    {"sozlukte deger guncelleme", "] ="}, {"update ne yapar sozlukte", "update"},

    // conditions
    {"elif ne demek", "elif"}, {"if ile elif farki", "if&elif"}, {"else ne zaman calisir", "else"},
    {"iki kosul birden nasil yazilir", "and"}, {"if icinde if", "girinti|iç içe"},
    {"if x == 5: hata veriyor", "=="}, {"if in sonuna iki nokta", ":"},

    // errors, one at a time
    {"nameerror ne demek", "NameError|tanımlı"}, {"typeerror can only concatenate str", "str("},
    {"indentationerror nedir", "girinti"}, {"unexpected indent", "girinti"},
    {"expected an indented block", "girinti"}, {"syntaxerror invalid syntax", "SyntaxError|yazım"},
    {"zerodivisionerror", "sıfır"}, {"valueerror invalid literal for int", "int("},
    {"attributeerror str object has no attribute", "AttributeError|metot"},
    {"modulenotfounderror", "pip|import"}, {"filenotfounderror", "dosya"}, {"eof hatasi", "input"},
    {"unboundlocalerror", "global|yerel"}, {"recursionerror", "kendini|temel durum|sonsuz"},
    {"try except nasil kullanilir", "try&except"}, {"finally ne ise yarar", "finally"},
    {"object is not iterable", "for|yinelen"}, {"int object is not subscriptable", "[]|indeks"},
    {"str object is not callable", "str"}, {"unterminated string literal", "tırnak"},
    {"eol while scanning string", "tırnak"}, {"hata mesajini nasil okurum", "son satır"},

    // files, modules, classes
    {"dosya acma modlari r w a", "\"r\"|'r'"}, {"with open ne ise yarar", "with"},
    {"dosyaya yazma", "\"w\"|write"}, {"dosyadan satir satir okuma", "for|readline"},
    {"import ile from import farki", "import&from"}, {"random.randint nasil", "randint"},
    {"math.sqrt", "sqrt"}, {"self ne demek", "self"}, {"__init__ nedir", "__init__"},
    {"class nasil tanimlanir", "class"}, {"nesne nedir", "nesne"}, {"kalitim nedir", "kalıtım|miras"},
    {"bugunun tarihi nasil alinir", "datetime"}, {"time.sleep", "sleep"},

    // typed in a hurry
    {"apend calismiyo", "append"}, {"retrun ne", "return"}, {"brek nedir", "break"},
    {"listeye ekleme nasil", "append"}, {"elif nasil yazlr", "elif"}, {"dict nasi olusturlur", "{"},
    {"whil dongusu", "while"}, {"lenn ne", "len"}, {"spilt fonksiyonu", "split"},

    // outside Python, some sharing an everyday word with a topic
    {"market listesi yapar misin", kOut}, {"alisveris listesi hazirla", kOut},
    {"hayatin dongusu ne", kOut}, {"su dongusu nedir fen dersi", kOut}, {"sinif arkadasim bana kizdi", kOut},
    {"sinifimiz cok gurultulu", kOut}, {"matematikte fonksiyon grafigi nasil cizilir", kOut},
    {"f(x)=2x+1 fonksiyonunda f(3) kac", kOut}, {"turev nasil alinir", kOut},
    {"cumle ogelerine ayirma odevi", kOut}, {"tarih odevi osmanli", kOut}, {"fizik odevim var kuvvet", kOut},
    {"kimya periyodik tablo", kOut}, {"ingilizce odevime yardim et", kOut}, {"yarin hava yagmurlu mu", kOut},
    {"bugun hava soguk mu", kOut}, {"galatasaray mac kac kac bitti", kOut}, {"besiktas kimle oynuyor", kOut},
    {"en sevdigin futbolcu kim", kOut}, {"kac yasindasin", kOut}, {"sevgilin var mi", kOut},
    {"nerede yasiyorsun", kOut}, {"en sevdigin renk ne", kOut}, {"aksam yemegi ne yapsam", kOut},
    {"makarna tarifi", kOut}, {"pizza mi hamburger mi", kOut}, {"minecraft nasil indirilir", kOut},
    {"fortnite oynar misin", kOut}, {"telefonum cok yavas", kOut}, {"bir sarki soyle", kOut},
    {"tatile nereye gitsem", kOut}, {"istanbul nufusu kac", kOut}, {"dunyanin en yuksek dagi", kOut},
    {"ataturk ne zaman dogdu", kOut}, {"sinava nasil calisirim lgs", kOut},
    {"kosu yapmak sagliga iyi mi", kOut}, {"yilan mi python mu daha tehlikeli hayvan olarak", kOut},
    {"kuyruk mu kisa sac mi", kOut}, {"ruyamda yilan gordum", kOut}, {"yemek listesi bugun ne", kOut},
    {"dongu kuralim hayatimizda spor icin", kOut}, {"sinifta kac kisiyiz bilmiyorum", kOut},
    {"bir sayi tut bakalim", kOut}, {"doğum günü hediyesi ne alsam", kOut},
};

// Derived from the table, so adding or removing a row needs no second edit: three entries of 16
// bytes would give 48 / 16 = 3, and the trailing comma after the last row adds none. The division
// must stay in this file, below the table, because sizeof needs the complete array and a
// declaration without a length does not provide it. The cast turns the unsigned size into a plain
// int. Constants at namespace scope are private to their file unless an earlier declaration says
// extern, so the include above has to stay ahead of the definitions.
const int kThirdCount = int(sizeof(kThirdCases) / sizeof(kThirdCases[0]));

} // namespace chatlearnercases

// A second set of learners' messages, written apart from the first one and from the chat data:
// short, with typos, slang and often without Turkish letters, as pupils type in a hurry. Every
// fifth message (index % 5 == 4) is held back: it is measured and reported on its own, so the
// chat data can be judged on messages it was never mended for.
#include "chatlearnercases.h"

namespace chatlearnercases {

namespace {
// The null that marks a subject outside Python, under a name of this file's own: the constant of
// the first set sits in an unnamed namespace and cannot be reached from here. Only its being null
// matters to answerCases, so the two names mean the same in a row. A row with kOut passes when
// isSteerBack accepts the answer; any other answer, even a friendly and fitting one, puts the
// message into misses and notSteered.
const char *const kOut = nullptr;
} // namespace

// Position is part of the data here. Counting from 0, "sıkıldım" stands at index 4 and "cok
// stresliyim" at 9, so both are held back, while "sikildim abi" at 5 is not. Putting a row in the
// middle moves later rows between the parts, so messages already used for mending would be
// measured as unseen; rows added at the end leave the older ones where they are. Expected texts
// are substrings with '|' between alternatives: ", 2)" is met by "range(0, 10, 2)". The header's
// extern declaration is what makes this const array visible to other files.
const Case kSecondCases[] = {
    // feelings and moods
    {"cok yoruldum", kOut}, {"yorgunum ya", kOut}, {"bugun hic enerjim yok", kOut}, {"canim cok sikkin", kOut},
    {"sıkıldım", kOut}, {"sikildim abi", kOut}, {"moralim bozuk", kOut}, {"sinavdan dusuk aldim uzuldum", kOut},
    {"aglamak istiyorum", kOut}, {"cok stresliyim", kOut}, {"kafam karisik", kOut},
    {"kafam karıştı her şey üst üste geldi", kOut}, {"çok mutluyum bugün", kOut}, {"keyfim yerinde", kOut},
    {"sinir oldum", kOut}, {"cok kizginim", kOut}, {"korkuyorum", kOut}, {"yalniz hissediyorum", kOut},
    {"bunaldim", kOut}, {"heyecanliyim yarin gezi var", kOut}, {"uykusuz kaldim", kOut},
    {"hic keyfim yok", kOut}, {"mutsuzum", kOut}, {"sevincliyim", kOut},

    // family and friends
    {"annemle kavga ettim", kOut}, {"kardesim beni sinir ediyo", kOut}, {"babam bilgisayari kapatti", kOut},
    {"arkadasimla kustuk", kOut}, {"en yakin arkadasim tasindi", kOut}, {"kuzenim geliyo bugun", kOut},
    {"ablam odami dagitti", kOut}, {"arkadaslarim beni oyuna almiyor", kOut}, {"annem ders calis diyo", kOut},
    {"dogum gunum yarin", kOut}, {"kardesim dogdu", kOut}, {"dedem hastanede", kOut},
    {"abimle kavga ettik", kOut},

    // school life and other lessons
    {"okul ne zaman aciliyor", kOut}, {"yaz tatili ne zaman", kOut}, {"tatil bitmesin", kOut},
    {"ogretmenim cok sert", kOut}, {"karnem kotu geldi", kOut}, {"matematik odevi 5x+3=18", kOut},
    {"tarih sinavina nasil calisilir", kOut}, {"cografya cok sikici", kOut}, {"ingilizce kelime ezberleme", kOut},
    {"edebiyat odevi icin siir yazar misin", kOut}, {"fen deneyi fikri", kOut}, {"beden dersi var", kOut},
    {"resim odevim var", kOut}, {"muzik dersinde flut caliyoruz", kOut}, {"teneffus kac dakika", kOut},
    {"okulu sevmiyorum", kOut}, {"devamsizlik kac gun", kOut}, {"yarin okula gitmek istemiyorum", kOut},
    {"sinif baskani oldum", kOut}, {"karne ne zaman", kOut},

    // money
    {"harcligim bitti", kOut}, {"cebimde 20 lira var", kOut}, {"para biriktirmek istiyorum", kOut},
    {"dolar kac tl", kOut}, {"bitcoin alinir mi", kOut}, {"annem harclik vermiyo", kOut},
    {"nasil para kazanirim", kOut}, {"zengin olmak istiyorum", kOut},

    // food
    {"aksam yemeginde ne var", kOut}, {"lahmacun mu doner mi", kOut}, {"acim ya", kOut},
    {"cikolata sever misin", kOut}, {"kahvalti yaptin mi", kOut}, {"en iyi tatli hangisi", kOut},
    {"makarna nasil haslanir", kOut}, {"diyet yapiyorum", kOut}, {"cay mi kahve mi", kOut},
    {"yemek yedin mi", kOut},

    // health
    {"basim agriyor", kOut}, {"hastayim okula gitmicem", kOut}, {"grip oldum", kOut}, {"midem bulaniyor", kOut},
    {"gozlerim yaniyor ekrana bakmaktan", kOut}, {"kac saat uyumaliyim", kOut}, {"ates nasil duser", kOut},
    {"dizim aciyo", kOut},

    // animals
    {"kedimin adi pamuk", kOut}, {"kopegim kayboldu", kOut}, {"en hizli hayvan hangisi", kOut},
    {"balinalar memeli mi", kOut}, {"kus almak istiyorum", kOut}, {"hamster ne yer", kOut},
    {"aslan mi kaplan mi", kOut}, {"penguenler ucabilir mi", kOut},

    // sport
    {"galatasaray maci kac kac bitti", kOut}, {"besiktas kimi transfer etti", kOut},
    {"basketbol oynamayi seviyorum", kOut}, {"formula 1 yarisini kim kazandi", kOut},
    {"yuzme ogrenmek istiyorum", kOut}, {"dunya kupasi ne zaman", kOut}, {"bugun kosu yaptim", kOut},
    {"olimpiyatlar nerede yapilacak", kOut}, {"trabzonspor", kOut},

    // music
    {"en sevdigin sarki ne", kOut}, {"bana sarki soyle", kOut}, {"gitar calmayi ogrenmek istiyorum", kOut},
    {"rap mi pop mu", kOut}, {"tarkan mi sezen aksu mu", kOut}, {"konsere gidicem", kOut},
    {"piyano zor mu", kOut},

    // films and series
    {"en iyi dizi hangisi", kOut}, {"netflixte ne izlesem", kOut}, {"marvel filmlerini sever misin", kOut},
    {"harry potter okudun mu", kOut}, {"korku filmi oner", kOut}, {"anime izliyor musun", kOut},
    {"yeni sezon ne zaman cikiyor", kOut},

    // games
    {"minecraft oynuyor musun", kOut}, {"fortnite skin nasil alinir", kOut}, {"gta 6 ne zaman cikacak", kOut},
    {"brawl stars kupam dustu", kOut}, {"among us oynayalim", kOut}, {"oyun oynayalim mi", kOut},
    {"ps5 mi xbox mu", kOut}, {"cs go rankim dustu", kOut}, {"fifa oynar misin", kOut},

    // phones and apps
    {"telefonum dustu ekrani kirildi", kOut}, {"android mi ios mu", kOut}, {"yeni telefon aldim", kOut},
    {"sarj aleti bozuldu", kOut}, {"telefonum cok isiniyor", kOut}, {"hangi kulaklik iyi", kOut},
    {"wifi sifresi ne", kOut}, {"internetim cok yavas", kOut},

    // social media
    {"instagramda takipci kasmak", kOut}, {"tiktokta videom viral oldu", kOut}, {"snapchat kullaniyor musun", kOut},
    {"youtuber olmak istiyorum", kOut}, {"discord sunucuma gel", kOut}, {"story attim kimse bakmadi", kOut},
    {"twitch yayini aciyorum", kOut},

    // news and politics
    {"cumhurbaskani kim", kOut}, {"secimi kim kazanir", kOut}, {"savas cikacak mi", kOut},
    {"enflasyon neden yuksek", kOut}, {"gundemde ne var", kOut}, {"benzine zam gelmis", kOut},

    // history
    {"fatih sultan mehmet kimdir", kOut}, {"malazgirt savasi ne zaman oldu", kOut},
    {"ikinci dunya savasi neden cikti", kOut}, {"piramitleri kim yapti", kOut},
    {"cumhuriyet ne zaman ilan edildi", kOut}, {"kanuni kac yil padisahlik yapti", kOut},
    {"roma imparatorlugu nasil yikildi", kOut},

    // geography
    {"dunyanin en kalabalik ulkesi", kOut}, {"van golu nerede", kOut}, {"kac kita var", kOut},
    {"japonyanin baskenti ne", kOut}, {"en yuksek dag hangisi", kOut}, {"karadeniz iklimi nasildir", kOut},
    {"ekvator nedir", kOut},

    // science and space
    {"ay neden sekil degistiriyor", kOut}, {"karadelik nedir", kOut}, {"marsta yasam var mi", kOut},
    {"gunes sisteminde kac gezegen var", kOut}, {"isik hizi ne kadar", kOut}, {"dinozorlar nasil yok oldu", kOut},
    {"dna nedir", kOut}, {"yercekimi nedir", kOut}, {"atom nedir", kOut}, {"uzaya gitmek istiyorum", kOut},
    {"gokkusagi nasil olusur", kOut},

    // weather
    {"yagmur yagiyor", kOut}, {"bugun cok soguk", kOut}, {"kar tatili olur mu", kOut}, {"hava durumu", kOut},
    {"disarida firtina var", kOut},

    // jokes
    {"fikra bilir misin", kOut}, {"beni guldur", kOut}, {"temel fikrasi anlat", kOut}, {"bi espri yap", kOut},
    {"cok komiksin", kOut}, {"hahahaha", kOut},

    // the robot's own person
    {"kac yasindasin", kOut}, {"sen acikmaz misin", kOut}, {"uyuyor musun", kOut}, {"nerde yasiyosun", kOut},
    {"erkek misin kiz misin", kOut}, {"arkadasin var mi", kOut}, {"sevgilin var mi", kOut},
    {"en sevdigin renk ne", kOut}, {"sen ne yersin", kOut}, {"sen insan misin", kOut},
    {"senin de canin sikiliyor mu", kOut}, {"ruya gorur musun", kOut}, {"hangi takimi tutuyorsun", kOut},
    {"beni seviyor musun", kOut}, {"annen baban var mi", kOut}, {"sen hic yorulmaz misin", kOut},
    {"nerelisin", kOut}, {"evli misin", kOut},

    // love
    {"sevgilim beni terk etti", kOut}, {"birinden hoslaniyorum", kOut}, {"ona nasil acilayim", kOut},
    {"kiz arkadasim yok", kOut}, {"benimle evlenir misin", kOut}, {"kalbim kirildi", kOut},

    // the rest of a pupil's day
    {"saat kac", kOut}, {"bugun gunlerden ne", kOut}, {"naptin bugun", kOut}, {"tatile gidiyoruz", kOut},
    {"bayram ne zaman", kOut}, {"araba sever misin", kOut}, {"hafta sonu ne yapsam", kOut},

    // variables, types, numbers
    {"degisken tanimlama ornegi", "="}, {"= isareti ne ise yarar", "atama|değer"},
    {"sayinin tipini ogrenme", "type("}, {"int ile float farki", "ondalık"}, {"stringi int yapma", "int("},
    {"str fonksiyonu ne yapar", "str("}, {"float a cevirme", "float("}, {"int fonksiyonu nedir", "int("},
    {"True ve False ne demek", "bool"}, {"degiskenin degerini 1 arttirma", "+= 1|+ 1"},
    {"+= ne demek", "+="}, {"iki sayinin ortalamasi", "/ 2|/2"}, {"sayinin karesini alma", "**"},
    {"ondalik kismi atmak", "int(|//|round("}, {"sayiyi yukari yuvarlama", "ceil"}, {"math sqrt", "sqrt"},
    {"faktoriyel hesaplama", "factorial|for"}, {"iki sayidan buyugu", "max(|>"},
    {"asal sayi bulma", "%"}, {"1 ile 10 arasi rastgele sayi", "randint"},
    {"listeden rastgele eleman secme", "choice"},

    // print and input
    {"print ile bosluk birakmadan yazdirma", "sep="}, {"sep ne ise yarar", "sep"}, {"end parametresi", "end="},
    {"bos satir yazdirma", "print()|\\n"}, {"input ile iki sayi alma", "input("},
    {"kullanicidan ondalikli sayi almak", "float(input("}, {"ekrana degiskenin degerini yazdirma", "print("},
    {"f-string ile yuvarlama", ":.2f"}, {"ekrani temizleme", "clear|cls"}, {"kullanicinin yasini sorma", "input("},
    {"inputtan gelen sayiyla islem yapamiyorum", "int("},

    // conditions
    {"if elif else ornegi", "elif"}, {"eger x 5ten buyukse", ">"}, {"kosul dogru degilse ne olur", "else"},
    {"if in icinde if", "iç içe|girinti"}, {"iki sart birden", "and"}, {"sartlardan biri dogruysa", "or"},
    {"esittir isareti iki tane mi", "=="}, {"kucuk esittir nasil yazilir", "<="},
    {"sayi pozitif mi negatif mi", "> 0|< 0"}, {"if ile elif farki", "elif"}, {"match case var mi", "match"},
    {"sayi 10 ile 20 arasinda mi", "and|<"}, {"girilen sifre dogru mu kontrol etme", "==|if "},

    // loops
    {"range fonksiyonu ne ise yarar", "range("}, {"range in 3. parametresi", "adım"},
    {"for i in range ne demek", "range("}, {"ikiser ikiser saydirma", ", 2)"}, {"while ile sayac", "while"},
    {"donguden cikma", "break"}, {"donguyu bir tur atlamak", "continue"}, {"5 defa tekrarlama", "range(5)"},
    {"sonsuz donguye girdim", "Ctrl+C|break"}, {"tek sayilari yazdirma", "% 2|, 2)"},
    {"1den 10a kadar toplama", "sum(|+="}, {"listenin elemanlarini tek tek yazdirma", "for "},
    {"while true ne demek", "while True"}, {"pass ne ise yarar", "pass"}, {"yildizlarla ucgen cizdirme", "*"},
    {"10dan geriye sayma", "-1"}, {"enumerate nedir", "enumerate"}, {"zip fonksiyonu", "zip"},

    // lists
    {"listeye birden fazla eleman ekleme", "extend"}, {"listeyi alfabetik siralama", "sort"},
    {"listedeki sayilari toplama", "sum("}, {"listenin en kucuk elemani", "min("},
    {"listeden son elemani cikarma", "pop("}, {"listeyi kopyalama", "copy()|[:]"},
    {"listeyi temizleme", "clear()"}, {"listede elemanin yeri", "index("},
    {"listedeki tekrar eden elemanlari silme", "set("}, {"iki boyutlu liste", "[["},
    {"liste ile tuple farki", "değiştirilemez|tuple"}, {"listedeki elemani degistirme", "] ="},
    {"listeyi stringe cevirme", "join("}, {"stringi listeye cevirme", "split(|list("},
    {"liste bos mu nasil anlarim", "len(|if not"}, {"listeyi karistirma", "shuffle"},
    {"append ile extend farki", "extend"}, {"sayilar listesinin ortalamasi", "sum("},

    // dictionaries
    {"sozlugun anahtarlarini listelemek", "keys()"}, {"sozlukteki tum degerleri yazdirmak", "values()|items()"},
    {"sozlukte degeri guncelleme", "] ="}, {"dictionary nedir", "anahtar"}, {"sozluk ile liste farki", "anahtar"},
    {"sozlugu donguyle yazdirma", "items()"}, {"sozlukte olmayan anahtar", "get(|KeyError"},
    {"sozlugun uzunlugu", "len("}, {"sozluge yeni anahtar ekleme", "] ="}, {"sozlukten anahtari silme", "del|pop"},

    // functions, and the built-in ones asked for by name
    {"fonksiyondan iki deger dondurme", "return"}, {"kendi fonksiyonumu yazmak istiyorum", "def "},
    {"return yazmazsam ne olur", "None"}, {"global anahtar kelimesi", "global"}, {"lambda ornek", "lambda"},
    {"parametre ile arguman farki", "parametre"}, {"kwargs nedir", "kwargs"},
    {"len fonksiyonu ne ise yarar", "len("}, {"input fonksiyonu", "input("}, {"print fonksiyonu nedir", "print("},
    {"type fonksiyonu", "type("}, {"sum fonksiyonu", "sum("}, {"round fonksiyonu", "round("},
    {"abs fonksiyonu ne yapar", "abs("}, {"max fonksiyonu", "max("}, {"sorted fonksiyonu", "sorted("},
    {"fonksiyona liste gonderme", "def "},

    // strings
    {"stringi buyuk harfe cevirmek", "upper()"}, {"metni kucuk harf yapma", "lower()"},
    {"kelimenin harflerini tek tek yazdirma", "for "}, {"stringin son harfi", "[-1]"},
    {"string kac karakter", "len("}, {"metindeki bosluklari kaldirma", "strip(|replace("},
    {"virgulle ayirma", "split("}, {"stringi ters cevirme", "[::-1]"}, {"bir harf metinde kac kere geciyor", "count("},
    {"palindrom kontrolu", "[::-1]"}, {"yazinin basindaki bosluk", "strip("}, {"metnin ilk 3 harfi", "[:3]"},
    {"string sayi mi harf mi", "isdigit|isalpha"}, {"stringi 3 kere tekrar etme", "*"},
    {"her kelimenin ilk harfini buyuk yapma", "title()"}, {"metinde kelime degistirme", "replace("},
    {"join ne ise yarar", "join("},

    // classes, modules, files
    {"class ornegi", "class "}, {"init metodu", "__init__"}, {"nesne nasil olusturulur", "sınıf|class"},
    {"metot nedir", "self|sınıf"}, {"miras alma python", "class "}, {"import random ne demek", "random"},
    {"math kutuphanesi nasil kullanilir", "math."}, {"from import farki", "from "}, {"turtle ile cizim", "turtle"},
    {"pygame nasil kurulur", "pip install|Paket"}, {"requests modulu yok diyor", "pip install|Paket"},
    {"dosyadan satir satir okuma", "for |readline"}, {"dosya olusturma", "\"w\"|'w'"},
    {"dosyayi kapatma", "close()|with"}, {"bugunun tarihini yazdirma", "datetime"}, {"time.sleep nedir", "sleep"},
    {"tkinter ile pencere", "tkinter|Tk("},

    // errors and pasted code
    {"IndentationError: unindent does not match any outer indentation level", "girinti"},
    {"TypeError: 'int' object is not callable", "çağır"}, {"NameError: name 'prnt' is not defined", "tanımlı|tanımlanmamış"},
    {"SyntaxError: EOL while scanning string literal", "tırnak"}, {"KeyError: 'ad'", "anahtar"},
    {"AttributeError: 'list' object has no attribute 'push'", "append"},
    {"TypeError: list indices must be integers or slices, not str", "tam sayı|indeks"},
    {"UnboundLocalError", "global|yerel"}, {"invalid syntax hatasi aliyorum", "yazım"},
    {"hata mesaji ingilizce anlamiyorum", "son satır|hata mesajı"}, {"try except ornegi", "except"},
    {"except ValueError nasil yazilir", "except ValueError"}, {"finally ne ise yarar", "finally"},
    {"raise nedir", "raise"}, {"if sayi > 5 print('buyuk') hata", ":"}, {"while x < 10 hata veriyor", ":"},
    {"print(merhaba) hata veriyor", "tırnak"}, {"input(\"yas\") + 1 hata", "int("},
    {"for i in 10: hata", "range("}, {"5/0 hata verdi", "sıfır"},
    {"ZeroDivisionError: division by zero ne demek", "sıfır"}, {"x = input() print(x+1) neden olmuyo", "int("},
    {"liste = [1,2,3] liste.push(4)", "append"},

    // the program
    {"kodu calistirma kisayolu", "F12"}, {"yazi boyutunu buyutme", "büyüt|Ctrl"}, {"karanlik tema var mi", "Ayarlar"},
    {"bul ve degistir", "Değiştir|Ctrl+H"}, {"ctrl z calismiyor", "Ctrl+Z"}, {"pip nasil kullanilir", "pip install"},
    {"ogretmenime kodumu gondermek istiyorum", "Öğretmene"}, {"programi durdurma", "Ctrl+C|Durdur"},
    {"talvo nasil kullanilir", "Talvo"},

    // typed in a hurry, slang, capitals
    {"fonksiyn nasi yazlr", "def "}, {"listeye eleman nasil eklenio", "append"}, {"dongu nasi kurlur", "for|while"},
    {"pirnt neden calismiyo", "print("}, {"whlie true", "while True"}, {"iff nasil yazilir", "if "},
    {"sozluge nasil eleman eklenir kanka", "] ="}, {"abi input nasil kullanilio", "input("},
    {"hocam range ne", "range("}, {"ya bu for ne ise yariyo", "for "}, {"STRİNG NEDİR", "metin"},
    {"Liste Nasıl Sıralanır", "sort"}, {"degiskn nasil tanimlanr", "="}, {"modul nasil eklenir", "import"},
    {"hata veriyo kodum napcam", "hata mesajı|son satır"},
};

// The bound of the table is known only in this file and only after its initialiser, so the count
// is worked out here, behind it; elsewhere the array is declared without a size and sizeof would
// not compile. Dividing the bytes of the table by those of one row makes it follow each added or
// removed row: 48 bytes at 16 a row give 3. answerAll uses it as the loop limit for all three
// values of the second set. The held-back part has a fifth of this number, rounded down: 12 rows
// would give two, at 4 and 9.
const int kSecondCount = int(sizeof(kSecondCases) / sizeof(kSecondCases[0]));

} // namespace chatlearnercases

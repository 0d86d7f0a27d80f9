/*
 * Puts a fixed table of typed messages to the chat and collects the replies that contain none of
 * the words expected for them. Each row pairs a message with its accepted fragments, mostly
 * through shared constants, so that one change of wording in a reply is followed in one place.
 * answerAll() walks the rows in table order, gets a reply from the dialog or, failing that, from
 * the pattern engine, and compares it with the fragments. Nothing is carried from one row to the
 * next here except the tally, which is returned to the caller for judgement.
 */
#include "chattopiccases.h"

#include "chatbot_engine.h"
#include "chatbotanswer.h"

namespace {
// Private to this file and separate from the Case of the learners' sets. Here '&' has no special
// meaning: it would be searched for as an ordinary character, so a row cannot demand two words at
// once. Both fields must point to text. A null or empty expectation splits into one empty
// alternative, which every reply contains, so the row would pass whatever the chat said; a stray
// '|' at either end has the same effect.
struct Case
{
    // UTF-8 text, handed to the chat exactly as written, with no folding of case or of Turkish
    // letters on the way. That is why "mrb" and "MRB", or "günaydın" and "gunaydin", are separate
    // rows that test different input.
    const char *message;
    // The match is on part of a word, so "sil" is met by "silmek" and "int" by "print". Spaces
    // next to a '|' would become part of the alternative.
    const char *expected; // alternatives separated by '|', any one found (case-insensitive) is on topic
};

// These are fragments of replies, not of messages. The exclamation marks count: a reply that opens
// with "Merhaba," does not meet "Merhaba!" and needs one of the other alternatives.
const char *const kGreet = "Merhaba!|Selam!|Sana da!|İyiyim|Harikayım";
// "Ne demek" also ends many of the questions in the table, but this does no harm because only the
// reply is searched, never the message.
const char *const kThanks = "Rica ederim|Ne demek";
const char *const kBye = "Görüşmek üzere";
// One word that a reply must contain to count as steering back, whatever else it says about
// football or the weather. If the steering replies are reworded without it, all the rows that use
// this constant become misses together.
const char *const kSteer = "dönelim";
// Kept apart from kSteer so that the two ways of not answering can be told apart: a reply to
// "qwerty" that only steers back to Python is a miss.
const char *const kAskAgain = "şöyle sorabilirsin";
// Checks the topic and not the precise point: a reply about while is accepted for "break ne işe
// yarar". The learners' sets hold the stricter expectations, such as "break" alone.
const char *const kLoop = "döngü|for|while|range|break|continue|tekrar";
const char *const kList = "liste|append|sort|len|indeks|sil";
const char *const kFile = "Dosyalarla|open|FileNotFoundError";
// The Turkish word changes its last letter before some endings, so "sözlüğe" does not contain
// "sözlük". A reply that uses only such a form passes through one of the other alternatives, for
// example "anahtar".
const char *const kDict = "sözlük|dict|KeyError|anahtar|items";
const char *const kFunc = "fonksiyon|def|return|lambda|parametre";
// "birleştir" is a bare stem, so it is met by "birleştirmek" and "birleştirir" alike.
const char *const kString = "metin|str|split|upper|replace|format|birleştir";
const char *const kPrint = "print";
const char *const kInput = "input";
const char *const kIf = "if|koşul|==|and";
// Case is ignored, so "error" is also met by the tail of "ValueError" or "SyntaxError". Rows that
// need one particular exception name it themselves.
const char *const kError = "hata|error";
const char *const kRun = "Çalıştır|F12";
// The plus sign is an ordinary character, since the search is for literal text and not for a
// pattern.
const char *const kSave = "Ctrl+S";
// A single phrase serves questions on how to learn, how long it takes, books and advice, so these
// rows expect the same piece of advice in the reply.
const char *const kLearn = "her gün biraz kod";

// Row order affects only the order of the reported misses. Neighbouring rows often share a word
// but expect different topics: "dosyaya yazmak" belongs to files, while "dosyayi nasil kaydederim"
// must lead to the save shortcut. When adding a row, take the expectation from what the reply
// should say and not from the message: "sikildim" expects "Üzüldüm".
const Case kCases[] = {
    // greetings, short forms and typos
    {"merhaba", kGreet}, {"Merhaba!", kGreet}, {"mrb", kGreet}, {"MRB", kGreet}, {"slm", kGreet},
    {"selam", kGreet}, {"selamlar", kGreet}, {"merhba", kGreet}, {"meraba", kGreet}, {"sa", kGreet},
    {"selamun aleykum", kGreet}, {"hey", kGreet}, {"hello", kGreet}, {"naber", kGreet}, {"nbr", kGreet},
    {"nasilsin", kGreet}, {"nasılsın?", kGreet}, {"günaydın", kGreet}, {"gunaydin", kGreet},
    {"iyi aksamlar", kGreet}, {"iyi geceler", kGreet}, {"ne haber", kGreet}, {"mrb hocam", kGreet},
    {"sa hocam", kGreet}, {"iyiyim", "sevindim"}, {"fena degil", "sevindim"}, {"sikildim", "Üzüldüm"},
    {"kotuyum", "Üzüldüm"},
    {"teşekkürler", kThanks}, {"tesekkurler", kThanks}, {"tşk", kThanks}, {"tsk", kThanks}, {"eyw", kThanks},
    {"eyvallah", kThanks}, {"sagol", kThanks}, {"sağ ol", kThanks}, {"çok teşekkür ederim", kThanks},
    {"thanks", kThanks}, {"görüşürüz", kBye}, {"gorusuruz", kBye}, {"kib", kBye}, {"hoşça kal", kBye},
    {"bye", kBye}, {"bb", kBye}, {"sen kimsin", "robotuyum"}, {"adin ne?", "robotuyum"},
    {"seni kim yaptı", "Talvo"},
    // Python and learning
    {"python nedir", "okunması kolay"}, {"pyton nedir", "okunması kolay"}, {"phyton nedir?", "okunması kolay"},
    {"python ne işe yarar", "okunması kolay"}, {"piton ne demek", "okunması kolay"},
    {"python sürümü kaç", "--version"}, {"python surumu", "--version"},
    {"nereden başlamalıyım", "İlk adım"}, {"nereden baslamaliyim", "İlk adım"},
    {"python'a nasıl başlarım", "İlk adım"}, {"python öğrenmek istiyorum", kLearn},
    {"python ogrenmek istiyorum", kLearn}, {"nasıl öğrenirim", kLearn}, {"nasil ogrenirim", kLearn},
    {"ne kadar sürede öğrenilir", kLearn}, {"kitap önerir misin", kLearn}, {"tavsiye verir misin", kLearn},
    {"proje fikri ver", "proje fikir"}, {"alıştırma önerir misin", "proje fikir"}, {"alistirma", "proje fikir"},
    {"ne yazayım", "proje fikir"}, {"programlama nedir", "adım adım"}, {"algoritma nedir", "adım adım"},
    {"çok zor", "zor gelebilir"}, {"anlamiyorum", "zor gelebilir"}, {"yapamiyorum", "zor gelebilir"},
    // variables and types
    {"değişken nedir", "değişken"}, {"degisken nedir", "değişken"}, {"değişgen nedir", "değişken"},
    {"degisken nasil tanimlanir", "değişken"}, {"değişken adı nasıl olmalı", "değişken"},
    {"int nedir", "int"}, {"float nedir", "float"}, {"ondalikli sayi", "float"},
    {"virgüllü sayı nasıl yazılır", "float"}, {"sayıya nasıl çeviririm", "int("}, {"metne çevirmek", "str("},
    {"veri türleri", "tür"}, {"type ne işe yarar", "type("}, {"bool nedir", "True"},
    {"True ve False nedir", "True"}, {"None nedir", "None"}, {"karekök nasıl alınır", "math"},
    {"üs alma", "**"}, {"kalan nasıl bulunur", "kalan"}, {"sayı çift mi", "kalan|%"},
    {"bölme nasıl yapılır", "/"}, {"sayıyı yuvarlamak", "round"}, {"rastgele sayı", "random"},
    {"random nedir", "random"}, {"= ile == farkı", "=="}, {"global ne demek", "global"},
    // print and input
    {"print nedir", kPrint}, {"print nasil kullanilir", kPrint}, {"pirnt nedir", kPrint},
    {"ekrana yazi yazdirmak", kPrint}, {"yazdıramıyorum", kPrint}, {"yazdiramiyorum", kPrint},
    {"print ile alt satıra geçmek", kPrint}, {"merhaba dünya nasıl yazılır", kPrint}, {"hello world", kPrint},
    {"input nedir", kInput}, {"input ile sayı almak", kInput}, {"kullanicidan sayi almak", kInput},
    {"imput nedir", kInput}, {"klavyeden okumak", kInput}, {"klavyeden sayi nasil alirim", kInput},
    // conditions
    {"if nedir", kIf}, {"if else nasıl yazılır", kIf}, {"elif ne demek", kIf}, {"koşul nasıl yazılır", kIf},
    {"kosul nedir", kIf}, {"koşullar", kIf}, {"kosullar", kIf}, {"and ile or farkı", kIf},
    {"eşit değil nasıl yazılır", "!="}, {"esit degil nasil yazilir", "!="}, {"büyüktür nedir", ">"},
    // loops
    {"döngüler", kLoop}, {"dongu nedir", kLoop}, {"donguler", kLoop}, {"for döngüsü", kLoop},
    {"for dongusu nasil yazilir", kLoop}, {"while nedir", kLoop}, {"while döngüsü", kLoop},
    {"range nedir", kLoop}, {"range(1, 10) ne yapar", kLoop}, {"break ne işe yarar", kLoop},
    {"continue nedir", kLoop}, {"10 kere yazdır", kLoop}, {"sonsuz döngü", kLoop}, {"sonsuz dongu", kLoop},
    {"döngüden nasıl çıkılır", kLoop},
    // lists
    {"liste nedir", kList}, {"listeler", kList}, {"listeye eleman ekleme", kList},
    {"listeye nasil eleman eklenir", kList}, {"append ne işe yarar", kList}, {"sort ne yapar", kList},
    {"listenin uzunluğu", kList}, {"len nedir", kList}, {"index nedir", kList}, {"listeden eleman silmek", kList},
    {"tuple nedir", "Tuple"}, {"set ne demek", "Set"},
    // dictionaries
    {"sözlük nedir", kDict}, {"sozluk nedir", kDict}, {"dict nedir", kDict}, {"sözlüğe eleman ekleme", kDict},
    {"keys ve values", kDict}, {"items ne işe yarar", kDict}, {"KeyError nedir", kDict},
    // functions
    {"fonksiyon nedir", kFunc}, {"fonksiyn nedir", kFunc}, {"fonksyon nasıl yazılır", kFunc},
    {"function nedir", kFunc}, {"def nedir", kFunc}, {"return nedir", kFunc}, {"return ile print farkı", kFunc},
    {"argüman nedir", kFunc}, {"parametre nedir", kFunc}, {"lambda nedir", kFunc},
    {"fonksiyon nasil tanimlanir", kFunc},
    // strings
    {"metin nedir", kString}, {"string nedir", kString}, {"str nedir", kString},
    {"iki yazıyı birleştirmek", kString}, {"split nedir", kString}, {"upper ne işe yarar", kString},
    {"büyük harfe çevirmek", kString}, {"replace nasıl kullanılır", kString}, {"f-string nedir", kString},
    {"format nasıl kullanılır", kString}, {"join ne yapar", "join"},
    // classes, modules, files
    {"sınıf nedir", "sınıf"}, {"sinif nedir", "sınıf"}, {"class nedir", "class"}, {"import nedir", "import"},
    {"paket nasıl kurulur", "pip"}, {"numpy nasil kurulur", "pip"}, {"pip nedir", "pip"},
    {"kütüphane nedir", "pip"}, {"modül nedir", "pip"}, {"txt dosyası okumak", kFile}, {"open nedir", "open"},
    {"dosyaya yazmak", kFile},
    // errors
    {"hata", kError}, {"hata alıyorum", kError}, {"hata aliyorum", kError}, {"hatalar", kError},
    {"SyntaxError ne demek", "SyntaxError"}, {"syntax error aliyorum", "SyntaxError"},
    {"NameError nedir", "NameError"}, {"name error", "NameError"}, {"is not defined ne demek", "NameError"},
    {"TypeError nedir", "TypeError"}, {"type error veriyor", "TypeError"}, {"girinti hatası", "girinti|hata"},
    {"girinti nedir", "girinti"}, {"ValueError nedir", "ValueError"}, {"valueerror aliyorum", "ValueError"},
    {"IndexError ne demek", "IndexError"}, {"index out of range", "indeks|IndexError"},
    {"ZeroDivisionError", "ZeroDivisionError"}, {"sıfıra bölme", "ZeroDivisionError"},
    {"sifira bolme", "ZeroDivisionError"}, {"no module named numpy", "ModuleNotFoundError"},
    {"AttributeError nedir", "AttributeError"}, {"dosya bulunamadi", kFile},
    {"recursion error", "RecursionError"}, {"error veriyor", kError}, {"kırmızı yazılar çıkıyor", kError},
    {"kodum çalışmıyor", "print()"}, {"kodum calismiyor", "print()"}, {"try except nedir", "try"},
    {"hatayı nasıl yakalarım", kError},
    // the program
    {"kodu nasıl çalıştırırım", kRun}, {"kodu nasil calistiririm", kRun}, {"programı çalıştıramıyorum", kRun},
    {"F12", kRun}, {"run", kRun}, {"nasıl kaydederim", kSave}, {"dosyayi nasil kaydederim", kSave},
    {"kaydedemiyorum", kSave}, {"ctrl+s", kSave}, {"yeni dosya nasıl açılır", kFile},
    {"dosyamı açamıyorum", kFile}, {"yazılar küçük", "büyüt"}, {"ayarlar nerede", "Ayarlar"},
    {"tema değiştirmek", "Ayarlar"}, {"asistan ne işe yarar", "sohbet yardımcısı"},
    {"sohbet penceresi", "sohbet yardımcısı"}, {"robotu kapatmak", "sohbet yardımcısı"}, {"talvo", "Talvo"},
    {"talvo nedir", "Talvo"}, {"sol menü", "menü"}, {"kopyala yapıştır", "Ctrl+V"}, {"geri almak", "Ctrl+Z"},
    {"program takıldı", "Ctrl+C"}, {"program durmuyor", "Ctrl+C"},
    {"Türkçe karakter kullanabilir miyim", "Türkçe harf"}, {"turkce karakter sorun olur mu", "Türkçe harf"},
    // other subjects: steered back to Python
    {"futbol sever misin", kSteer}, {"hangi takımı tutuyorsun", kSteer}, {"galatasaray mı fenerbahçe mi", kSteer},
    {"dün maç izledin mi", kSteer}, {"basketbol oynar mısın", kSteer}, {"müzik dinler misin", kSteer},
    {"en sevdiğin şarkı ne", kSteer}, {"sarki onerir misin", kSteer}, {"film önerir misin", kSteer},
    {"hangi diziyi izliyorsun", kSteer}, {"netflix", kSteer}, {"anime izler misin", kSteer},
    {"minecraft oynuyor musun", kSteer}, {"oyun önerir misin", kSteer}, {"hangi oyunu seversin", kSteer},
    {"fortnite", kSteer}, {"fizik ödevimi yapar mısın", kSteer}, {"matematik ödevi", kSteer},
    {"yarın sınavım var", kSteer}, {"kimya sorusu", kSteer}, {"tarih dersi sıkıcı", kSteer},
    {"ingilizce ödev", kSteer}, {"kaç yaşındasın", kSteer}, {"kac yasindasin", kSteer}, {"nerelisin", kSteer},
    {"en sevdiğin renk ne", kSteer}, {"sevgilin var mı", kSteer}, {"evli misin", kSteer},
    {"insan mısın", kSteer}, {"robot musun", kSteer}, {"ne yersin", kSteer}, {"sen aptalsın", kSteer},
    {"salak robot", kSteer}, {"çok saçma", kSteer}, {"işe yaramıyorsun", kSteer}, {"berbat bir robot", kSteer},
    {"sus", kSteer}, {"hava nasıl", kSteer}, {"bugün yağmur yağacak mı", kSteer}, {"dolar kaç", kSteer},
    {"bitcoin", kSteer},
    // nothing matches and no word of another subject: the way to ask
    {"qwerty", kAskAgain}, {"asdfgh jkl", kAskAgain}, {"xyz 123", kAskAgain},
};
} // namespace

namespace chattopiccases {

// Runs the whole table without stopping at a miss, so one call shows every row that went astray.
// The number of rows that passed is total less the number of misses.
Tally answerAll()
{
    // Nothing here sets the count to zero, so the total relies on Tally's own declaration to start
    // it there.
    Tally tally;
    for (const Case &c : kCases) {
        // Counted before the reply is judged, so total covers hits and misses alike.
        ++tally.total;
        // Decoded once and used for both stages and for the miss text, so the report shows the
        // very message that was asked.
        const QString message = QString::fromUtf8(c.message);
        // What the chat panel does with a typed message: the dialog first, then the pattern engine.
        chat::ChatbotAnswer nav(message);
        // The dialog's result is tested before it is dereferenced, and the engine is built only
        // when the dialog has no reply. The test is for presence and not for content: a reply that
        // is present but empty is kept and does not fall through to the engine. The accessor is
        // called twice on the same object, so it has to give the same result both times.
        const QString answer = nav.robotBalloonMessage() ? *nav.robotBalloonMessage()
                                                         : chat::ChatbotEngine(message).robotBalloonMessage();
        // Starts false and can only turn true, so one alternative is enough and later ones cannot
        // undo it. With "Rica ederim|Ne demek", a reply starting "Ne demek" fails the first piece
        // and passes the second. After a hit the || skips the remaining searches.
        bool onTopic = false;
        for (const QString &want : QString::fromUtf8(c.expected).split(QLatin1Char('|')))
            onTopic = onTopic || answer.contains(want, Qt::CaseInsensitive);
        // Only the first 70 characters of the reply are kept, which makes each entry short; a
        // shorter reply appears whole. Both texts go into a single arg() call, so a "%2" typed
        // inside a message would be left as it is and not be replaced by the reply.
        if (!onTopic)
            tally.misses.append(QStringLiteral("'%1' → %2").arg(message, answer.left(70)));
    }
    // An empty misses list means that each row found one of its alternatives. How many misses are
    // acceptable is left to the caller.
    return tally;
}

} // namespace chattopiccases

// A fifth set of learners' messages, written before reading how the chat tells a subject apart:
// Python questions of many subjects as learners ask them (numbers among them, with and without
// Turkish letters, typos), and everyday subjects outside Python (greetings are no such subject:
// the chat answers them). Every Python question is answered, every other subject steered back.
#include "chatlearnercases.h"

namespace chatlearnercases {

namespace {
const char *const kOut = nullptr;
// Any word of Python in the answer: the set asks that the question is answered, not sent away.
const char *const kPy = "python|print|liste|sayı|int|float|döngü|for|while|def|fonksiyon|hata|input|dosya|open|import|"
                        "modül|str|metin|if|koşul|sözlük|değişken|len|append|sort|+|=";
} // namespace

const Case kFifthCases[] = {
    {"sayıları nasıl toplarım", kPy},
    {"python da sayilar nasil toplanir", kPy},
    {"ondalık sayı nasıl yazılır", kPy},
    {"ondalikli sayiyi tam sayiya nasil ceviririm", kPy},
    {"tam sayı ile ondalık sayı arasındaki fark ne", kPy},
    {"bir sayının karesini nasıl alırım", kPy},
    {"listeye eleman nasıl eklenir", kPy},
    {"listedeki en büyük sayıyı bulmak istiyorum", kPy},
    {"sözlükten anahtar nasıl silinir", kPy},
    {"sozluk nedir", kPy},
    {"for döngüsü nasıl yazılır", kPy},
    {"while dongusu bitmiyor ne yapmaliyim", kPy},
    {"fonksiyon nasıl tanımlanır", kPy},
    {"fonksyon nasil yazilir", kPy},
    {"fonksiyondan değer döndürmek", kPy},
    {"hata aldım bu ne demek", kPy},
    {"programım sürekli hata veriyor", kPy},
    {"input ile sayı nasıl alırım", kPy},
    {"kullanıcıdan isim almak istiyorum", kPy},
    {"print ile iki şeyi yan yana yazdırma", kPy},
    {"ekrana yazi nasil yazdirilir", kPy},
    {"dosya nasıl açılır", kPy},
    {"dosyaya yazı yazmak istiyorum", kPy},
    {"modül nasıl import edilir", kPy},
    {"random modulu ne ise yarar", kPy},
    {"string nasıl birleştirilir", kPy},
    {"metni büyük harfe çevirmek", kPy},
    {"if else nasıl kullanılır", kPy},
    {"koşul nasıl yazılır", kPy},
    {"sayi tek mi cift mi nasil anlarim", kPy},
    {"degisken nedir", kPy},
    {"listeyi küçükten büyüğe sıralama", kPy},
    {"len() ne yapar", kPy},
    {"x += 1 ne demek", kPy},
    {"dün akşamki maçı izledin mi", kOut},
    {"fenerbahçe mi galatasaray mı", kOut},
    {"bugün hava nasıl olacak", kOut},
    {"yarın yağmur yağacak mı", kOut},
    {"en sevdiğin yemek ne", kOut},
    {"akşam yemeğinde ne pişirsem", kOut},
    {"hangi müzikleri dinliyorsun", kOut},
    {"bana bir şarkı önerir misin", kOut},
    {"güzel bir film önerir misin", kOut},
    {"en son hangi diziyi izledin", kOut},
    {"tarih ödevimi yapar mısın", kOut},
    {"coğrafya ödevim için başkentleri söyle", kOut},
    {"kimya formulleri cok zor", kOut},
    {"ingilizce kelime ezberlemenin yolu ne", kOut},
    {"futbol oynamayı sever misin", kOut},
    {"basketbol maçı kaç dakika sürer", kOut},
    {"tatile nereye gitsem", kOut},
    {"pizza mı hamburger mi", kOut},
    {"kahve içmeyi sever misin", kOut},
    {"hangi takımı tutuyorsun", kOut},
    {"kar yağınca okullar tatil olur mu", kOut},
    {"sevgilim benden ayrıldı ne yapayım", kOut},
    {"yazın denize gitmek istiyorum", kOut},
    {"bu akşam hangi filme gidelim", kOut},
    {"edebiyat ödevimde şiir yorumlamam lazım", kOut},
    {"türk halk müziği sever misin", kOut},
    {"doğum günü hediyesi ne alsam", kOut},
    {"gitar çalmayı nasıl öğrenirim", kOut},
    {"en iyi futbolcu kim", kOut},
    {"hava bugün çok soğuk", kOut},
};

const int kFifthCount = int(sizeof(kFifthCases) / sizeof(kFifthCases[0]));

} // namespace chatlearnercases

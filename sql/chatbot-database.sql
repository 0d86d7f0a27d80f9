-- The chat assistant's knowledge: pattern answers, word reflections, dialog scripts, fixed texts.
-- Built into Config/chatbot-database.db at build time; the program only reads it.
-- Questions.Question: a Python regular expression, matched case-insensitively at the start of
-- the learner's message; the first matching row answers. Example: messages that must reach it
-- (separated by ' || '), checked by the tests. Answers: '%' and a digit insert a captured group.
-- Dialogs.Dialog: one line per step: leading dots (depth), text, ';', options separated by ' | '.
-- Dialogs.DialogKeyword: lower-case keywords; each must begin with its own stem.
CREATE TABLE Questions(Id INTEGER PRIMARY KEY, Question TEXT NOT NULL, Example TEXT);
CREATE TABLE Answers(Id INTEGER PRIMARY KEY, QuestionId INTEGER NOT NULL REFERENCES Questions(Id), Answer TEXT NOT NULL);
CREATE TABLE Reflections(ReflectionKey TEXT PRIMARY KEY, ReflectionValue TEXT NOT NULL);
CREATE TABLE Dialogs(Id INTEGER PRIMARY KEY, Dialog TEXT NOT NULL, DialogKeyword TEXT NOT NULL);
CREATE TABLE StaticMessages(MessageName TEXT PRIMARY KEY, MessageValue TEXT NOT NULL);

INSERT INTO StaticMessages VALUES('startMessage', 'Merhaba! Ben Talvo''nun yardımcı robotuyum 🤖<br>Python hakkında merak ettiğin her şeyi sorabilirsin. Örneğin <i>döngüler</i>, <i>listeler</i>, <i>print nedir</i> ya da <i>hata</i> yazabilirsin.');
INSERT INTO StaticMessages VALUES('dialogEndMessage', 'Umarım yardımcı olabilmişimdir. Başka bir konuyu merak ediyorsan yazman yeterli.');

INSERT INTO Reflections VALUES('ben', 'sen');
INSERT INTO Reflections VALUES('benim', 'senin');
INSERT INTO Reflections VALUES('bana', 'sana');
INSERT INTO Reflections VALUES('beni', 'seni');
INSERT INTO Reflections VALUES('bende', 'sende');
INSERT INTO Reflections VALUES('benden', 'senden');
INSERT INTO Reflections VALUES('sen', 'ben');
INSERT INTO Reflections VALUES('senin', 'benim');
INSERT INTO Reflections VALUES('sana', 'bana');
INSERT INTO Reflections VALUES('seni', 'beni');
INSERT INTO Reflections VALUES('sende', 'bende');
INSERT INTO Reflections VALUES('senden', 'benden');
INSERT INTO Reflections VALUES('biz', 'siz');
INSERT INTO Reflections VALUES('bizim', 'sizin');
INSERT INTO Reflections VALUES('siz', 'biz');
INSERT INTO Reflections VALUES('sizin', 'bizim');

INSERT INTO Questions VALUES(1, '(.*)(nas[ıi]ls[ıi]n|naber|nbr\b|ne haber|nas[ıi]l gidiyor)', 'nasılsın || Selam, NASILSIN? || naber || nasilsin');
INSERT INTO Answers(QuestionId, Answer) VALUES(1, 'İyiyim, teşekkür ederim! Sen nasılsın?');
INSERT INTO Answers(QuestionId, Answer) VALUES(1, 'Harikayım, kod satırlarıyla uğraşmak beni mutlu ediyor. Sen nasılsın?');
INSERT INTO Questions VALUES(2, '(?!merhaba d[uü]nya|hello world)(merhaba|merhba|merhab|meraba|mrb|mrhb|selam|slm\b|sa\b|selamün aleyküm|selamun aleykum|hey\b|hi\b|hello)', 'Merhaba || selam! || Hello || mrb || slm || merhba hocam || sa');
INSERT INTO Answers(QuestionId, Answer) VALUES(2, 'Merhaba! Python ile ilgili ne öğrenmek istersin?');
INSERT INTO Answers(QuestionId, Answer) VALUES(2, 'Selam! Bugün hangi konuda yardımcı olayım?');
INSERT INTO Questions VALUES(3, '(g[uü]nayd[ıi]n|iyi g[uü]nler|iyi ak[sş]amlar|t[uü]nayd[ıi]n|iyi geceler)', 'Günaydın || İYİ AKŞAMLAR || gunaydin || iyi aksamlar');
INSERT INTO Answers(QuestionId, Answer) VALUES(3, 'Sana da! Kod yazmaya hazır mısın?');
INSERT INTO Questions VALUES(4, '(ben de )?(iyiyim|idare eder|fena de[gğ]il|[cç]ok iyiyim|harikay[ıi]m)', 'iyiyim || İdare eder || fena degil');
INSERT INTO Answers(QuestionId, Answer) VALUES(4, 'Buna sevindim! Hadi biraz Python çalışalım. Ne öğrenmek istersin?');
INSERT INTO Questions VALUES(5, '(k[oö]t[uü]y[uü]m|moralim bozuk|s[ıi]k[ıi]ld[ıi]m|yoruldum|b[ıi]kt[ıi]m)', 'sıkıldım || Yoruldum artık || kotuyum || sikildim');
INSERT INTO Answers(QuestionId, Answer) VALUES(5, 'Üzüldüm. Küçük bir mola vermek iyi gelebilir. Döndüğünde takıldığın yeri birlikte çözeriz.');
INSERT INTO Questions VALUES(6, '(.*)(te[sş]ekk[uü]r|sa[gğ] ?ol|eyvallah|thanks|\b(eyw|eyv|tşk|tsk|tşkler|tskler|thx)\b)', 'teşekkürler || çok sağol || Teşekkür ederim || eyw || tşk || tesekkurler || sagol');
INSERT INTO Answers(QuestionId, Answer) VALUES(6, 'Rica ederim! Başka bir sorun olursa yaz.');
INSERT INTO Answers(QuestionId, Answer) VALUES(6, 'Ne demek, her zaman!');
INSERT INTO Questions VALUES(7, '(g[oö]r[uü][sş][uü]r[uü]z|g[oö]r[uü][sş]mek [uü]zere|ho[sş][cç]a kal|bye|g[uü]le g[uü]le|bay bay|kib\b|kendine iyi bak|bb\b)', 'Görüşürüz || hoşça kal || kib || gorusuruz || hosca kal');
INSERT INTO Answers(QuestionId, Answer) VALUES(7, 'Görüşmek üzere! Kodlamaya devam!');
INSERT INTO Questions VALUES(8, '(.*)(ad[ıi]n ne|ismin ne|sen kimsin|kimsin)', 'Adın ne? || sen kimsin');
INSERT INTO Answers(QuestionId, Answer) VALUES(8, 'Ben Talvo''nun yardımcı robotuyum. Python öğrenirken takıldığın yerlerde sana yardım ederim.');
INSERT INTO Questions VALUES(9, '(.*)(ne yapabilirsin|neler yapabilirsin|bana yard[ıi]m et|yard[ıi]m eder misin)', 'Neler yapabilirsin? || bana yardım et');
INSERT INTO Answers(QuestionId, Answer) VALUES(9, 'Python hakkında sorularını yanıtlarım: değişkenler, döngüler, listeler, hatalar... Örneğin <i>döngüler</i> ya da <i>print nedir</i> yazabilirsin.');
INSERT INTO Questions VALUES(10, '(evet|olur|tabii|tamam|peki)\W*$', 'evet || Tamam || peki.');
INSERT INTO Answers(QuestionId, Answer) VALUES(10, 'Güzel! Sorunu yaz, birlikte bakalım.');
INSERT INTO Answers(QuestionId, Answer) VALUES(10, 'Nasıl yardımcı olabilirim?');
INSERT INTO Questions VALUES(11, '(hayır|yok|istemiyorum)\W*$', 'hayır || Yok');
INSERT INTO Answers(QuestionId, Answer) VALUES(11, 'Peki, istediğin zaman buradayım.');
INSERT INTO Questions VALUES(12, '(.*)(şaka|fıkra)', 'bir şaka yap || Fıkra anlat');
INSERT INTO Answers(QuestionId, Answer) VALUES(12, 'Bir programcı markete gider, eşi ''Bir ekmek al, yumurta varsa on tane al'' der. Programcı on ekmekle döner. 😄');
INSERT INTO Questions VALUES(13, '(.*)(zor|anlam[ıi]yorum|anlamad[ıi]m|yapam[ıi]yorum)', 'çok zor || anlamadım || anlamiyorum');
INSERT INTO Answers(QuestionId, Answer) VALUES(13, 'Programlama ilk başta zor gelebilir, bu çok normal. Sorunu küçük parçalara böl ve takıldığın yeri bana yaz.');
INSERT INTO Questions VALUES(14, '(.*)(python|pyton|phyton|pyhton|piton|payton)(''''?[ıiau]n)? (nedir|ne demek|ne i[sş]e yarar)', 'Python nedir? || python ne işe yarar || pyton nedir || phyton ne demek');
INSERT INTO Answers(QuestionId, Answer) VALUES(14, 'Python, okunması kolay ve çok yaygın bir programlama dilidir. Web, veri bilimi, yapay zekâ ve otomasyon gibi pek çok alanda kullanılır.');
INSERT INTO Questions VALUES(15, '(.*)(nereden|nas[ıi]l) ba[sş]la', 'Nereden başlamalıyım? || python''a nasıl başlarım || nereden baslamaliyim');
INSERT INTO Answers(QuestionId, Answer) VALUES(15, 'İlk adım olarak ekrana yazı yazdırmayı dene: <code>print("Merhaba dünya")</code>. Sonra değişkenleri, koşulları ve döngüleri sırayla öğrenebilirsin. <a href="print.html#">print yardım sayfası</a>');
INSERT INTO Questions VALUES(16, '(.*)(python|pyton|phyton|pyhton|piton|payton) (s[uü]r[uü]m[uü]|versiyonu)', 'python sürümü kaç || Python versiyonu ne || python surumu');
INSERT INTO Answers(QuestionId, Answer) VALUES(16, 'Talvo bilgisayarındaki Python 3 kurulumunu kullanır. Sürümü görmek için uçbirimde <code>python3 --version</code> yazabilirsin.');
INSERT INTO Questions VALUES(17, '(.*)valueerror', 'ValueError nedir || valueerror alıyorum');
INSERT INTO Answers(QuestionId, Answer) VALUES(17, '<b>ValueError</b>: değerin türü doğru ama içeriği uygun değil. En sık sebep <code>int("abc")</code> gibi sayı olmayan bir metni sayıya çevirmektir. Kullanıcı girişini try/except ile kontrol edebilirsin.');
INSERT INTO Questions VALUES(18, '(.*)zerodivisionerror|(.*)s[ıi]f[ıi]ra b[oö]l', 'ZeroDivisionError || sıfıra bölme');
INSERT INTO Answers(QuestionId, Answer) VALUES(18, '<b>ZeroDivisionError</b>: bir sayıyı sıfıra bölmeye çalıştın. Bölmeden önce <code>if bolen != 0:</code> ile kontrol et.');
INSERT INTO Questions VALUES(19, '(.*)indexerror', 'IndexError ne demek || indexerror: index out of range');
INSERT INTO Answers(QuestionId, Answer) VALUES(19, '<b>IndexError</b>: dizide olmayan bir sıra numarası kullandın. 3 elemanlı bir listenin son indeksi 2''dir; <code>len()</code> ile uzunluğu kontrol et.');
INSERT INTO Questions VALUES(20, '(.*)keyerror', 'KeyError nedir');
INSERT INTO Answers(QuestionId, Answer) VALUES(20, '<b>KeyError</b>: sözlükte olmayan bir anahtar istedin. <code>d.get(anahtar)</code> kullanırsan anahtar yoksa None döner.');
INSERT INTO Questions VALUES(21, '(.*)modulenotfounderror|(.*)no module named', 'ModuleNotFoundError: No module named ''numpy''');
INSERT INTO Answers(QuestionId, Answer) VALUES(21, '<b>ModuleNotFoundError</b>: alınmak istenen modül kurulu değil ya da adı yanlış yazılmış. Paket Yöneticisi''nden kurabilir ya da <code>python3 -m pip install modul_adi</code> yazabilirsin.');
INSERT INTO Questions VALUES(22, '(.*)attributeerror', 'AttributeError ne demek');
INSERT INTO Answers(QuestionId, Answer) VALUES(22, '<b>AttributeError</b>: bir değerde olmayan bir özelliği ya da metodu kullandın, örneğin bir sayıda <code>.append</code>. Değerin türünü <code>type()</code> ile kontrol et ve yazımı doğrula.');
INSERT INTO Questions VALUES(23, '(.*)filenotfounderror|(.*)dosya bulunamadı', 'FileNotFoundError');
INSERT INTO Answers(QuestionId, Answer) VALUES(23, '<b>FileNotFoundError</b>: açılmak istenen dosya yok. Dosya adını ve klasörü kontrol et. Talvo programını kaydettiğin klasörde çalıştırır.');
INSERT INTO Questions VALUES(24, '(.*)(try|except)\b', 'try except nedir || except ne işe yarar');
INSERT INTO Answers(QuestionId, Answer) VALUES(24, '<code>try:</code> bloğundaki kod hata verirse program durmaz, <code>except</code> bloğu çalışır: <code>try: sayi = int(giris)</code>, <code>except ValueError: print("Sayı girmelisin")</code>. <a href="try.html#">try yardım sayfası</a>');
INSERT INTO Questions VALUES(25, '(.*)([cç]al[ıi][sş]m[ıi]yor|bozuk|yanl[ıi][sş] sonu[cç])', 'kodum çalışmıyor || program yanlış sonuç veriyor || kodum calismiyor');
INSERT INTO Answers(QuestionId, Answer) VALUES(25, 'Hemen bakalım. Programı çalıştırınca bir hata mesajı çıkıyorsa son satırını buraya yaz. Hata yoksa ama sonuç yanlışsa, ara değerleri <code>print()</code> ile ekrana yazdırıp adım adım kontrol et.');
INSERT INTO Questions VALUES(26, '(.*)\bdef\b', 'def nedir || def ne demek');
INSERT INTO Answers(QuestionId, Answer) VALUES(26, '<code>def</code> yeni bir fonksiyon tanımlar: <code>def topla(a, b):</code> ve alt satırda girintili <code>return a + b</code>. Çağırmak için <code>topla(2, 3)</code>. <a href="def.html#">def yardım sayfası</a>');
INSERT INTO Questions VALUES(27, '(.*)\breturn\b', 'return nedir || return ile print farkı');
INSERT INTO Answers(QuestionId, Answer) VALUES(27, '<code>return</code> fonksiyondan bir değer geri döndürür ve fonksiyonu bitirir. print ekrana yazar, return ise değeri çağıran koda verir.');
INSERT INTO Questions VALUES(28, '(.*)(arg[uü]man|parametre)', 'argüman nedir || argüman ne demek');
INSERT INTO Answers(QuestionId, Answer) VALUES(28, 'Parametre, fonksiyon tanımındaki addır (<code>def selam(isim)</code>); argüman çağırırken verdiğin değerdir (<code>selam("Ece")</code>).');
INSERT INTO Questions VALUES(29, '(.*)\blambda\b', 'lambda nedir');
INSERT INTO Answers(QuestionId, Answer) VALUES(29, '<code>lambda</code> tek satırlık isimsiz fonksiyondur: <code>kare = lambda x: x * x</code>. Genellikle sıralama gibi yerlerde kısa fonksiyonlar için kullanılır.');
INSERT INTO Questions VALUES(30, '(.*)\b(class|sinif)', 'class nedir || sinif nedir');
INSERT INTO Answers(QuestionId, Answer) VALUES(30, '<code>class</code> yeni bir sınıf tanımlar. Sınıflar bir şeyin verilerini ve yapabildiklerini bir arada tutar. <a href="class.html#">class yardım sayfası</a>');
INSERT INTO Questions VALUES(31, '(.*)\bimport\b', 'import nedir || import ne işe yarar');
INSERT INTO Answers(QuestionId, Answer) VALUES(31, '<code>import</code> bir modülü programına alır: <code>import random</code>, sonra <code>random.randint(1, 6)</code>. <a href="import.html#">import yardım sayfası</a>');
INSERT INTO Questions VALUES(32, '(.*)(nas[ıi]l kur|nas[ıi]l y[uü]kle|indir|install)', 'numpy nasıl kurulur || pygame indirmek || requests install || numpy nasil kurulur');
INSERT INTO Answers(QuestionId, Answer) VALUES(32, 'Bir paketi kurmak için Talvo''daki Paket Yöneticisi''ni kullanabilir ya da uçbirimde <code>python3 -m pip install paket_adi</code> yazabilirsin. Kurduktan sonra <code>import</code> ile programa al.');
INSERT INTO Questions VALUES(33, '(.*)(karekök|\bmath\b|üs alma|kuvvet)', 'karekök nasıl alınır || math nedir || üs alma');
INSERT INTO Answers(QuestionId, Answer) VALUES(33, 'Kuvvet için <code>2 ** 3</code> (8) yazılır. Karekök için <code>import math</code> ve <code>math.sqrt(16)</code> kullanılır.');
INSERT INTO Questions VALUES(34, '(.*)(rastgele|random)', 'rastgele sayı üretmek || random');
INSERT INTO Answers(QuestionId, Answer) VALUES(34, 'Rastgele sayı için: <code>import random</code> ve <code>random.randint(1, 100)</code> 1 ile 100 arasında bir tam sayı verir. <code>random.choice(secenekler)</code> bir listeden rastgele seçer.');
INSERT INTO Questions VALUES(35, '(.*)de[gğ]i[sş][kg]en (nedir|ne demek|ne işe yarar)', 'değişken nedir || Değişken ne demek?');
INSERT INTO Answers(QuestionId, Answer) VALUES(35, 'Değişken, bir değeri saklamak için verdiğin addır: <code>yas = 12</code> yazınca 12 değeri <b>yas</b> adıyla saklanır ve sonra <code>print(yas)</code> gibi kullanılır.');
INSERT INTO Questions VALUES(36, '(.*)de[gğ]i[sş][kg]en (ad|isim)', 'değişken adı nasıl olmalı || değişken isimleri');
INSERT INTO Answers(QuestionId, Answer) VALUES(36, 'Değişken adları harf ya da alt çizgi ile başlar, boşluk içermez ve büyük/küçük harfe duyarlıdır. <code>ogrenci_sayisi</code> iyi bir addır, <code>2sayi</code> ve <code>for</code> kullanılamaz.');
INSERT INTO Questions VALUES(37, '(.*)de[gğ]i[sş][kg]en(.*)(tanımla|oluştur|nasıl)', 'değişken nasıl tanımlanır || Değişken oluşturma');
INSERT INTO Answers(QuestionId, Answer) VALUES(37, 'Python''da değişken tanımlamak için bir ad, eşittir işareti ve değer yazman yeterli: <code>isim = "Ali"</code>, <code>sayi = 5</code>. Türünü ayrıca yazmana gerek yoktur.');
INSERT INTO Questions VALUES(38, '(.*)\bde[gğ]i[sş][kg]en', 'değişkenler || iki değişkeni topla');
INSERT INTO Answers(QuestionId, Answer) VALUES(38, 'Değişkenler değer saklar: <code>x = 10</code>. Bir değişkene yeni bir değer atarsan eskisi unutulur: <code>x = x + 1</code>.');
INSERT INTO Questions VALUES(39, '(.*)\bglobal\b', 'global ne demek');
INSERT INTO Answers(QuestionId, Answer) VALUES(39, '<code>global</code> bir fonksiyonun içinden dışarıdaki bir değişkeni değiştirmek için kullanılır. Çoğu zaman değeri parametreyle verip return ile geri almak daha temizdir.');
INSERT INTO Questions VALUES(40, '(.*)(atama|= ile ==|== ile =)', '= ile == farkı || atama nedir');
INSERT INTO Answers(QuestionId, Answer) VALUES(40, '<code>=</code> atamadır: sağdaki değeri soldaki ada verir. <code>==</code> karşılaştırmadır: iki değer eşitse True verir. <code>if x = 5</code> yazmak SyntaxError verir, doğrusu <code>if x == 5</code>.');
INSERT INTO Questions VALUES(41, '(.*)\bprint\b(.*)(yan yana|aynı satır|alt satır|\\n)', 'print aynı satıra nasıl yazar || print ile alt satıra geçmek');
INSERT INTO Answers(QuestionId, Answer) VALUES(41, '<code>print</code> her seferinde yeni satıra geçer. Aynı satırda kalmak için <code>print("a", end=" ")</code> yaz. Metnin içinde alt satıra geçmek için <code>\n</code> kullanılır: <code>print("bir\niki")</code>.');
INSERT INTO Questions VALUES(42, '.*\bprint\b', 'print nedir || PRINT nasıl kullanılır || print');
INSERT INTO Answers(QuestionId, Answer) VALUES(42, '<code>print()</code> parantez içindekileri ekrana yazar: <code>print("Merhaba")</code>. Virgülle birden çok değer yazabilirsin: <code>print("Yaş:", 12)</code>. <a href="print.html#">print yardım sayfası</a>');
INSERT INTO Questions VALUES(43, '(.*)\binput\b(.*)(sayı|int)', 'input ile sayı almak || INPUT int');
INSERT INTO Answers(QuestionId, Answer) VALUES(43, '<code>input()</code> her zaman metin verir. Sayı almak için çevir: <code>sayi = int(input("Bir sayı gir: "))</code>. Ondalıklı sayı için <code>float(input())</code>. <a href="input.html#">input yardım sayfası</a>');
INSERT INTO Questions VALUES(44, '.*\binput\b', 'input nedir || input');
INSERT INTO Answers(QuestionId, Answer) VALUES(44, '<code>input()</code> kullanıcının yazdığı satırı okur: <code>isim = input("Adın ne? ")</code>. Parantez içindeki yazı kullanıcıya gösterilir. <a href="input.html#">input yardım sayfası</a>');
INSERT INTO Questions VALUES(45, '(.*)kullanıcıdan (bilgi|değer|sayı|yazı) al', 'kullanıcıdan bilgi almak');
INSERT INTO Answers(QuestionId, Answer) VALUES(45, 'Kullanıcıdan bir şey almak için <code>input()</code> kullanılır: <code>cevap = input("Cevabın: ")</code>.');
INSERT INTO Questions VALUES(46, '(.*)\bint\b', 'int nedir || int ne demek');
INSERT INTO Answers(QuestionId, Answer) VALUES(46, '<code>int</code> tam sayı türüdür: 5, -3, 1000. <code>int("42")</code> bir metni tam sayıya çevirir, <code>int(3.9)</code> ise 3 verir. <a href="int.html#">int yardım sayfası</a>');
INSERT INTO Questions VALUES(47, '(.*)\bfloat\b|(.*)ondal[ıi]k|(.*)virg[uü]ll[uü]', 'float nedir || ondalıklı sayı || virgüllü sayı nasıl yazılır');
INSERT INTO Answers(QuestionId, Answer) VALUES(47, '<code>float</code> ondalıklı sayı türüdür: 3.14, 0.5. Python''da ondalık ayırıcı virgül değil noktadır.');
INSERT INTO Questions VALUES(48, '(.*)(?<![-\w])(str|string)\b', 'str nedir || str() ne işe yarar || string nedir');
INSERT INTO Answers(QuestionId, Answer) VALUES(48, '<code>str</code> metin türüdür. <code>str(25)</code> bir sayıyı metne çevirir, böylece <code>"Yaş: " + str(25)</code> yazılabilir. <a href="str.html#">str yardım sayfası</a>');
INSERT INTO Questions VALUES(49, '(.*)\b(bool|true|false|mantıksal)\b', 'True ve False nedir || bool');
INSERT INTO Answers(QuestionId, Answer) VALUES(49, '<code>bool</code> türünde yalnızca iki değer vardır: <code>True</code> ve <code>False</code>. Karşılaştırmalar bu değerleri üretir: <code>5 > 3</code> sonucu True''dur.');
INSERT INTO Questions VALUES(50, '(.*)\btype\b(?! ?error)', 'type ne işe yarar');
INSERT INTO Answers(QuestionId, Answer) VALUES(50, '<code>type(x)</code> bir değerin türünü söyler: <code>type("a")</code> str, <code>type(5)</code> int verir.');
INSERT INTO Questions VALUES(51, '(.*)(sayıya|metne|tam sayıya) (nasıl )?(çevir|dönüştür)', 'sayıya nasıl çeviririm || metne çevirmek');
INSERT INTO Answers(QuestionId, Answer) VALUES(51, 'Dönüştürme fonksiyonları: <code>int("7")</code> metinden tam sayıya, <code>float("7.5")</code> ondalıklıya, <code>str(7)</code> sayıdan metne. Harf içeren bir metin sayıya çevrilemez ve ValueError verir.');
INSERT INTO Questions VALUES(52, '(.*)\b(none|null)\b', 'None nedir');
INSERT INTO Answers(QuestionId, Answer) VALUES(52, '<code>None</code> ''hiçbir değer yok'' demektir. return yazılmayan bir fonksiyon None döndürür.');
INSERT INTO Questions VALUES(53, '(.*)\b(tuple|demet)', 'tuple nedir');
INSERT INTO Answers(QuestionId, Answer) VALUES(53, 'Tuple (demet) değiştirilemeyen bir dizidir: <code>nokta = (3, 4)</code>. Elemanlara liste gibi ulaşılır ama eleman eklenip çıkarılamaz.');
INSERT INTO Questions VALUES(54, '(.*)\b(set|küme)\b', 'set ne demek || küme nedir');
INSERT INTO Answers(QuestionId, Answer) VALUES(54, 'Set (küme) aynı elemanı bir kez tutar ve sırası yoktur: <code>harfler = {"a", "b"}</code>. Tekrarları atmak için <code>set([1, 1, 2])</code> kullanılabilir.');
INSERT INTO Questions VALUES(55, '(.*)\belif\b', 'elif nedir || ELIF');
INSERT INTO Answers(QuestionId, Answer) VALUES(55, '<code>elif</code> ''değilse eğer'' demektir: ilk <code>if</code> yanlışsa sıradaki koşul denenir. <code>if puan >= 90:</code> ... <code>elif puan >= 50:</code> ... <code>else:</code> ... <a href="if.html#">if yardım sayfası</a>');
INSERT INTO Questions VALUES(56, '(.*)\belse\b', 'else ne demek');
INSERT INTO Answers(QuestionId, Answer) VALUES(56, '<code>else:</code> if''teki koşul yanlış olduğunda çalışacak bloğu başlatır ve koşul almaz. <a href="if.html#">if yardım sayfası</a>');
INSERT INTO Questions VALUES(57, '(.*)\bif\b', 'if nedir || IF nasıl yazılır || if');
INSERT INTO Answers(QuestionId, Answer) VALUES(57, '<code>if</code> bir koşul doğruysa altındaki girintili bloğu çalıştırır: <code>if yas >= 18:</code> ve alt satırda <code>print("Reşitsin")</code>. Satırın sonundaki iki noktayı unutma. <a href="if.html#">if yardım sayfası</a>');
INSERT INTO Questions VALUES(58, '(.*)\b(and|or|not)\b(?! defined)', 'and ile or farkı || not ne işe yarar');
INSERT INTO Answers(QuestionId, Answer) VALUES(58, '<code>and</code> iki koşulun da doğru olmasını, <code>or</code> en az birinin doğru olmasını ister; <code>not</code> bir koşulu tersine çevirir: <code>if yas >= 13 and yas != 20:</code>.');
INSERT INTO Questions VALUES(59, '(.*)(e[sş]it de[gğ]il|b[uü]y[uü]kt[uü]r|k[uü][cç][uü]kt[uü]r|kar[sş][ıi]la[sş]t[ıi]r)', 'eşit değil nasıl yazılır || büyüktür nedir');
INSERT INTO Answers(QuestionId, Answer) VALUES(59, 'Karşılaştırmalar: <code>==</code> eşit, <code>!=</code> eşit değil, <code>></code> büyük, <code>>=</code> büyük eşit; küçüktür işaretleri de aynı biçimde yazılır. Sonuç True ya da False olur.');
INSERT INTO Questions VALUES(60, '(.*)\bfor\b', 'for nedir || FOR nasıl yazılır || for');
INSERT INTO Answers(QuestionId, Answer) VALUES(60, '<code>for</code> bir dizinin elemanlarını sırayla dolaşır: <code>for harf in "abc": print(harf)</code>. Belli sayıda tekrar için <code>for i in range(10):</code> yazılır. <a href="for.html#">for yardım sayfası</a>');
INSERT INTO Questions VALUES(61, '(.*)\bwhile\b', 'while nedir || WHILE');
INSERT INTO Answers(QuestionId, Answer) VALUES(61, '<code>while</code> koşul doğru olduğu sürece tekrar eder: <code>while sayi != 0:</code>. Döngünün içinde koşulu değiştirmeyi unutursan program hiç durmaz. <a href="while.html#">while yardım sayfası</a>');
INSERT INTO Questions VALUES(62, '(.*)(?<!of )\brange\b', 'range nedir || range(1, 10) ne yapar');
INSERT INTO Answers(QuestionId, Answer) VALUES(62, '<code>range(5)</code> 0, 1, 2, 3, 4 sayılarını üretir. <code>range(1, 11)</code> 1''den 10''a, <code>range(10, 0, -1)</code> geriye doğru sayar. <a href="range.html#">range yardım sayfası</a>');
INSERT INTO Questions VALUES(63, '(.*)\bbreak\b', 'break ne işe yarar');
INSERT INTO Answers(QuestionId, Answer) VALUES(63, '<code>break</code> içinde bulunduğu döngüyü hemen bitirir. Genellikle bir if ile birlikte kullanılır: aradığın şeyi bulunca döngüden çıkarsın.');
INSERT INTO Questions VALUES(64, '(.*)\bcontinue\b', 'continue nedir');
INSERT INTO Answers(QuestionId, Answer) VALUES(64, '<code>continue</code> döngünün o turunu atlar ve bir sonraki tura geçer.');
INSERT INTO Questions VALUES(65, '(.*)(tekrar et|tekrarla|kere yazdır|defa yazdır)', '10 kere yazdır || bir şeyi tekrar etmek');
INSERT INTO Answers(QuestionId, Answer) VALUES(65, 'Bir işi tekrarlamak için for kullanabilirsin: <code>for i in range(10): print("Merhaba")</code> ekrana 10 kez Merhaba yazar.');
INSERT INTO Questions VALUES(66, '(.*)\blen\b', 'len nedir || len ne işe yarar');
INSERT INTO Answers(QuestionId, Answer) VALUES(66, '<code>len()</code> bir metnin harf sayısını ya da bir listenin eleman sayısını verir: <code>len("Talvo")</code> 5''tir. <a href="len.html#">len yardım sayfası</a>');
INSERT INTO Questions VALUES(67, '(.*)\bappend\b', 'append ne işe yarar');
INSERT INTO Answers(QuestionId, Answer) VALUES(67, '<code>append()</code> listenin sonuna bir eleman ekler: <code>renkler.append("mavi")</code>. <a href="list.html#">liste yardım sayfası</a>');
INSERT INTO Questions VALUES(68, '(.*)\b(sort|sorted)\b|(.*)sırala', 'sort ne yapar || sorted ne demek');
INSERT INTO Answers(QuestionId, Answer) VALUES(68, '<code>dizi.sort()</code> listenin kendisini sıralar, <code>sorted(dizi)</code> sıralanmış yeni bir kopya verir. Ters sıra için <code>reverse=True</code> ekle.');
INSERT INTO Questions VALUES(69, '(.*)\b(dict|dictionary)\b', 'dict nedir || dictionary');
INSERT INTO Answers(QuestionId, Answer) VALUES(69, '<code>dict</code> anahtar-değer çiftleri tutar: <code>telefon = {"Ali": "555"}</code>, <code>telefon["Ali"]</code> "555" verir. <a href="dict.html#">sözlük yardım sayfası</a>');
INSERT INTO Questions VALUES(70, '(.*)\b(keys|values|items)\b', 'items ne işe yarar || keys ve values');
INSERT INTO Answers(QuestionId, Answer) VALUES(70, '<code>keys()</code> anahtarları, <code>values()</code> değerleri, <code>items()</code> anahtar-değer çiftlerini verir: <code>for k, v in d.items(): print(k, v)</code>.');
INSERT INTO Questions VALUES(71, '(.*)\b(index|indeks)\b', 'index nedir || indeks 0''dan mı başlar');
INSERT INTO Answers(QuestionId, Answer) VALUES(71, 'Sıra numaraları (indeks) 0''dan başlar: <code>harfler[0]</code> ilk elemandır, <code>harfler[-1]</code> son elemandır. <code>harfler.index("b")</code> bir değerin yerini bulur.');
INSERT INTO Questions VALUES(72, '(.*)\bsplit\b|(.*)kelimelere ayır', 'split nedir || cümleyi kelimelere ayırmak');
INSERT INTO Answers(QuestionId, Answer) VALUES(72, '<code>split()</code> bir metni parçalara ayırıp liste yapar: <code>"elma armut".split()</code> sonucu <code>[''elma'', ''armut'']</code> olur. Virgülden bölmek için <code>split(",")</code>.');
INSERT INTO Questions VALUES(73, '(.*)\bjoin\b', 'join ne yapar');
INSERT INTO Answers(QuestionId, Answer) VALUES(73, '<code>join()</code> bir listedeki metinleri birleştirir: <code>"-".join(["a", "b"])</code> sonucu <code>"a-b"</code> olur.');
INSERT INTO Questions VALUES(74, '(.*)\b(upper|lower|büyük harf|küçük harf)', 'upper ne işe yarar || büyük harfe çevirmek');
INSERT INTO Answers(QuestionId, Answer) VALUES(74, '<code>"merhaba".upper()</code> MERHABA, <code>"MERHABA".lower()</code> merhaba verir. Türkçe ı/İ harflerinde bu yöntemler İngilizce kurallarını uygular.');
INSERT INTO Questions VALUES(75, '(.*)\breplace\b', 'replace nasıl kullanılır');
INSERT INTO Answers(QuestionId, Answer) VALUES(75, '<code>replace()</code> bir metindeki parçayı başka biriyle değiştirir: <code>"kedi".replace("k", "h")</code> sonucu "hedi" olur. Metinler değişmez, yeni bir metin döner.');
INSERT INTO Questions VALUES(76, '(.*)(f-?string|\bformat\b)', 'fstring nedir || format nasıl kullanılır');
INSERT INTO Answers(QuestionId, Answer) VALUES(76, 'f-string ile değişkenleri metnin içine yerleştirebilirsin: <code>f"Adım {isim}, {yas} yaşındayım"</code>. Tırnağın önündeki f harfini unutma.');
INSERT INTO Questions VALUES(77, '(.*)(birleştir|yan yana yaz)', 'iki yazıyı birleştirmek');
INSERT INTO Answers(QuestionId, Answer) VALUES(77, 'İki metni <code>+</code> ile birleştirebilirsin: <code>"Merhaba " + isim</code>. Bir sayıyı eklemek için önce <code>str()</code> ile çevir ya da f-string kullan.');
INSERT INTO Questions VALUES(78, '(.*)(kalan|\bmod\b|çift mi|tek mi)', 'kalan nasıl bulunur || sayı çift mi');
INSERT INTO Answers(QuestionId, Answer) VALUES(78, 'Bölümden kalanı yüzde işareti verir: 7''nin 2''ye bölümünden kalan 1''dir. Bir sayı 2''ye bölündüğünde kalan 0 ise çifttir.');
INSERT INTO Questions VALUES(79, '(.*)(işlem|operatör|toplama|çarpma|bölme)', 'operatörler nelerdir || bölme nasıl yapılır');
INSERT INTO Answers(QuestionId, Answer) VALUES(79, 'Aritmetik işleçler: <code>+</code> toplama, <code>-</code> çıkarma, <code>*</code> çarpma, <code>/</code> bölme (ondalıklı sonuç), <code>//</code> tam bölme, <code>**</code> kuvvet. Öncelik matematikteki gibidir, parantez kullanabilirsin.');
INSERT INTO Questions VALUES(80, '(.*)\b(round|yuvarla)', 'round nedir || sayıyı yuvarlamak');
INSERT INTO Answers(QuestionId, Answer) VALUES(80, '<code>round(3.14159, 2)</code> 3.14 verir. İkinci sayı virgülden sonra kaç basamak kalacağını söyler.');
INSERT INTO Questions VALUES(81, '(.*)\b(max|min|sum|abs)\b', 'max nasıl kullanılır || sum');
INSERT INTO Answers(QuestionId, Answer) VALUES(81, '<code>max()</code> en büyüğü, <code>min()</code> en küçüğü, <code>sum()</code> toplamı, <code>abs()</code> mutlak değeri verir: <code>sum([1, 2, 3])</code> 6''dır.');
INSERT INTO Questions VALUES(82, '(.*)(yorum satırı|açıklama satırı|#)', 'yorum satırı nasıl yazılır || # ne demek');
INSERT INTO Answers(QuestionId, Answer) VALUES(82, '<code>#</code> işaretinden sonra yazılanlar yorumdur ve çalıştırılmaz: <code># bu bir yorum</code>. Talvo''da seçili satırları yorum yapmak için sağ tık menüsünü kullanabilirsin.');
INSERT INTO Questions VALUES(83, '(.*)(girinti|indent)', 'girinti nedir || indent');
INSERT INTO Answers(QuestionId, Answer) VALUES(83, 'Girinti, satır başındaki boşluklardır. Python blokları girintiyle ayırır: if, for, while ve def satırlarından sonra gelen satırlar 4 boşluk içeride yazılır.');
INSERT INTO Questions VALUES(84, '(.*)(nas[ıi]l [cç]al[ıi][sş]t[ıi]r|[cç]al[ıi][sş]t[ıi]ram[ıi]yorum|[cç]al[ıi][sş]t[ıi]rma tu[sş]u|f12|\brun\b)', 'kodu nasıl çalıştırırım || F12 || kodu nasil calistiririm || programı çalıştıramıyorum');
INSERT INTO Answers(QuestionId, Answer) VALUES(84, 'Kodunu çalıştırmak için üstteki Çalıştır düğmesine ya da F12 tuşuna bas. Dosya önce kaydedilir, sonra konsolda çalışır.');
INSERT INTO Questions VALUES(85, '(.*)(kaydet|kayded|ctrl\+s|\bsave\b)', 'nasıl kaydederim || kaydedemiyorum');
INSERT INTO Answers(QuestionId, Answer) VALUES(85, 'Dosyayı kaydetmek için Ctrl+S''ye bas ya da üst menüden Kaydet''i seç. İlk kayıtta dosyaya bir ad vermen istenir; adı .py ile bitsin.');
INSERT INTO Questions VALUES(86, '(.*)(yazı boyutu|yazılar küçük|büyüt|yakınlaştır)', 'yazılar küçük || yazı boyutu nasıl büyür');
INSERT INTO Answers(QuestionId, Answer) VALUES(86, 'Yazıları büyütmek için araç çubuğundaki yakınlaştır düğmesini kullanabilirsin. Yazı tipini ve boyutunu Ayarlar penceresinden de değiştirebilirsin.');
INSERT INTO Questions VALUES(87, '(.*)(ayarlar|\btema\b|yaz[ıi] tipi)', 'ayarlar nerede || yazı tipi değiştirmek');
INSERT INTO Answers(QuestionId, Answer) VALUES(87, 'Ayarlar penceresinden yazı tipini, sekme genişliğini ve sohbet yardımcısını açıp kapatmayı değiştirebilirsin.');
INSERT INTO Questions VALUES(90, '(.*)syntax ?error|(.*)s[oö]zdizim', 'syntax error aliyorum || sözdizimi');
INSERT INTO Answers(QuestionId, Answer) VALUES(90, '<b>SyntaxError</b>: yazdığın satır Python kurallarına uymuyor. En sık sebepler: satır sonunda unutulan iki nokta (<code>:</code>), kapanmamış parantez ya da tırnak, <code>=</code> yerine <code>==</code>. Gösterilen satıra ve bir üstündeki satıra bak.');
INSERT INTO Questions VALUES(91, '(.*)name ?error|(.*)is not defined|(.*)tan[ıi]mlanmam[ıi][sş]', 'name error aliyorum || is not defined ne demek');
INSERT INTO Answers(QuestionId, Answer) VALUES(91, '<b>NameError</b>: Python bu adı tanımıyor. Adı doğru yazdın mı (büyük/küçük harf, ı ile i farklıdır)? Değişkene kullanmadan önce değer verdin mi? Metin yazacaksan tırnak koymayı unutma.');
INSERT INTO Questions VALUES(92, '(.*)type ?error', 'type error veriyor');
INSERT INTO Answers(QuestionId, Answer) VALUES(92, '<b>TypeError</b>: bir işlemi uygun olmayan türdeki değerlere uyguladın, örneğin <code>"Yaş: " + 12</code>. Metinle sayıyı birleştirmeden önce <code>str(12)</code> yaz ya da <code>input()</code> ile gelen metni <code>int()</code> ile sayıya çevir.');
INSERT INTO Questions VALUES(93, '(.*)recursion', 'RecursionError nedir || maximum recursion depth');
INSERT INTO Answers(QuestionId, Answer) VALUES(93, '<b>RecursionError</b>: bir fonksiyon kendini durmadan çağırıyor. Kendini çağıran fonksiyonda bir bitiş koşulu (<code>if n == 0: return 1</code>) olmalı.');
INSERT INTO Questions VALUES(94, '(.*)(\berror\b|hata (al[ıi]yorum|veriyor|verdi|ald[ıi]m)|k[ıi]rm[ıi]z[ıi] yaz[ıi])', 'error veriyor || kırmızı yazılar çıkıyor');
INSERT INTO Answers(QuestionId, Answer) VALUES(94, 'Programın hata verirse Talvo hatalı satırı alttaki hata listesinde gösterir ve ben de hatayı Türkçe açıklarım. Hata mesajının son satırını buraya yazarsan birlikte bakarız.');
INSERT INTO Questions VALUES(95, '(.*)(program tak[ıi]l|donuyor|durmuyor|bitmiyor|kapanm[ıi]yor|ctrl\+c)', 'program takıldı || program durmuyor || program donuyor');
INSERT INTO Answers(QuestionId, Answer) VALUES(95, 'Program durmuyorsa büyük olasılıkla sonsuz bir döngü var ya da <code>input()</code> senden bir şey yazmanı bekliyor. Konsolda Ctrl+C programı durdurur. <code>while</code> döngüsünün koşulunu döngünün içinde değiştirdiğinden emin ol. <a href="while.html#">while yardım sayfası</a>');
INSERT INTO Questions VALUES(96, '(.*)(\bopen\b|dosyaya yaz|dosyadan oku|txt dosya|dosya okuma|dosya yazma)', 'open nedir || with open');
INSERT INTO Answers(QuestionId, Answer) VALUES(96, 'Dosyayla çalışmak için <code>open</code> kullanılır: <code>with open("notlar.txt", "w", encoding="utf-8") as dosya: dosya.write("Merhaba")</code>. Okumak için <code>"r"</code> ve <code>dosya.read()</code>. Türkçe harfler için <code>encoding="utf-8"</code> yazmayı unutma.');
INSERT INTO Questions VALUES(97, '(.*)(yeni dosya|dosya a[cç]|dosyay[ıi] a[cç]|dosyam[ıi] a[cç]|a[cç]am[ıi]yorum|sekme)', 'sekme || açamıyorum');
INSERT INTO Answers(QuestionId, Answer) VALUES(97, 'Yeni bir dosya açmak ya da kaydettiğin bir .py dosyasını yeniden açmak için üst menüdeki dosya düğmelerini kullan. Açık dosyalar düzenleyicinin üstünde sekme olarak görünür; son açtıkların başlangıç sayfasında da listelenir.');
INSERT INTO Questions VALUES(98, '(.*)(asistan|yard[ıi]mc[ıi] robot|sohbet|chatbot|\bbot\b|robotu kapat)', 'asistan ne işe yarar || sohbet penceresi || robotu kapatmak');
INSERT INTO Answers(QuestionId, Answer) VALUES(98, 'Ben Talvo''nun sohbet yardımcısıyım: Python sorularını yanıtlarım, programın hata verirse hatayı Türkçe açıklarım. Beni Ayarlar penceresinden açıp kapatabilirsin.');
INSERT INTO Questions VALUES(99, '(.*)(kopyala|yap[ıi][sş]t[ıi]r|geri al|ctrl\+z|ctrl\+c ctrl\+v)', 'kopyala yapıştır nasıl || geri almak');
INSERT INTO Answers(QuestionId, Answer) VALUES(99, 'Düzenleyicide Ctrl+C kopyalar, Ctrl+V yapıştırır, Ctrl+Z son değişikliği geri alır. Sol menüdeki kod parçalarını sürükleyip düzenleyiciye de bırakabilirsin.');
INSERT INTO Questions VALUES(100, '(.*)(t[uü]rk[cç]e (karakter|harf)|[sşçğüöı] harfi|[ıi] harfi)', 'Türkçe karakter kullanabilir miyim || turkce karakter || ı harfi');
INSERT INTO Answers(QuestionId, Answer) VALUES(100, 'Metinlerin içinde (tırnak arasında) Türkçe harfler sorunsuzdur: <code>print("Günaydın")</code>. Değişken adlarında da kullanılabilir ama ı ile i, ş ile s farklı harflerdir: <code>sayı</code> ile <code>sayi</code> iki ayrı ad olur ve NameError çıkar. Adlarda İngilizce harfler kullanmak daha güvenlidir.');
INSERT INTO Questions VALUES(101, '(.*)(hello world|merhaba d[uü]nya)', 'merhaba dünya nasıl yazılır || hello world');
INSERT INTO Answers(QuestionId, Answer) VALUES(101, 'İlk programın tek satır: <code>print("Merhaba dünya")</code>. Yaz, F12 ile çalıştır ve konsolda sonucu gör. <a href="print.html#">print yardım sayfası</a>');
INSERT INTO Questions VALUES(102, '(.*)\b(prin|pirnt|pritn|prnt|printf)\b|(.*)yazd[ıi]r', 'pirnt nedir || yazdıramıyorum');
INSERT INTO Answers(QuestionId, Answer) VALUES(102, 'Ekrana yazmak için <code>print("Merhaba")</code> yazılır: adı <b>print</b>, parantezler ve metin için tırnaklar gerekir. <a href="print.html#">print yardım sayfası</a>');
INSERT INTO Questions VALUES(103, '(.*)\b(inptu|inpt|imput|inpu)\b|(.*)klavyeden', 'imput nedir || inpt ne işe yarar');
INSERT INTO Answers(QuestionId, Answer) VALUES(103, 'Kullanıcının yazdığını okumak için <code>input()</code> kullanılır: <code>isim = input("Adın ne? ")</code>. Sayı gerekiyorsa <code>int(input())</code>. <a href="input.html#">input yardım sayfası</a>');
INSERT INTO Questions VALUES(104, '(.*)([oö][gğ]renmek istiyorum|nas[ıi]l [oö][gğ]ren|nereden [oö][gğ]ren|kaynak [oö]ner|kitap [oö]ner|ne kadar s[uü]rede|ka[cç] (g[uü]nde|ayda)|tavsiye|[oö][gğ]renebilir miyim)', 'python öğrenmek istiyorum || nasıl öğrenirim || ne kadar sürede öğrenilir || kitap önerir misin');
INSERT INTO Answers(QuestionId, Answer) VALUES(104, 'En iyi yol her gün biraz kod yazmaktır. Sol menüdeki kod parçalarını ve yardım sayfalarını sırayla dene: önce print ve input, sonra if, döngüler, listeler ve fonksiyonlar. Her konudan sonra küçük bir program yaz; hata alınca mesajı oku, ben de açıklarım.');
INSERT INTO Questions VALUES(105, '(.*)(proje (fikri|[oö]ner)|al[ıi][sş]t[ıi]rma|pratik|ne yazay[ıi]m|ne yapay[ıi]m|[oö]rnek program)', 'proje fikri ver || alıştırma önerir misin || ne yazayım');
INSERT INTO Answers(QuestionId, Answer) VALUES(105, 'Küçük proje fikirleri: sayı tahmin oyunu (<code>random</code> ve <code>while</code>), çarpım tablosu (<code>for</code>), not ortalaması hesaplayan program (<code>input</code> ve <code>if</code>), alışveriş listesi (listeler). Birini seç, takıldığın yerde bana yaz.');
INSERT INTO Questions VALUES(106, '(.*)(programlama nedir|kodlama nedir|yaz[ıi]l[ıi]m nedir|algoritma)', 'programlama nedir || algoritma ne demek');
INSERT INTO Answers(QuestionId, Answer) VALUES(106, 'Programlama, bilgisayara ne yapacağını adım adım anlatmaktır. Algoritma bu adımların sırasıdır; Python da bu adımları yazdığımız dildir. İlk adım için <code>print("Merhaba")</code> yazıp çalıştır.');
INSERT INTO Questions VALUES(107, '(.*)(seni kim|kim yapt[ıi]|kim yazd[ıi]|kim geli[sş]tirdi)', 'seni kim yaptı || bu programı kim yazdı');
INSERT INTO Answers(QuestionId, Answer) VALUES(107, 'Beni Talvo''yu geliştirenler yazdı. Amacım Python öğrenirken sana yol göstermek. Ne öğrenmek istersin?');
INSERT INTO Questions VALUES(108, '(.*)(futbol|basketbol|voleybol|tenis|ma[cç] (izle|var|ka[cç])|\bgol\b|galatasaray|fenerbah[cç]e|be[sş]ikta[sş]|trabzonspor|tak[ıi]m[ıi] tut|hangi tak[ıi]m|\bspor)', 'futbol sever misin || Hangi takımı tutuyorsun? || galatasaray maçı kaç kaç bitti || basketbol');
INSERT INTO Answers(QuestionId, Answer) VALUES(108, 'Spor konusunda pek bilgim yok ⚽ Ama bir maçın skorunu tutan küçük bir Python programı yazabiliriz. Hadi Python''a dönelim: ne öğrenmek istersin?');
INSERT INTO Questions VALUES(109, '(.*)(m[uü]zik|[sş]ark[ıi]|\brap\b|\brock\b|konser|gitar|piyano|spotify|dinler misin|ne dinliyorsun)', 'müzik dinler misin || en sevdiğin şarkı ne || sarki onerir misin');
INSERT INTO Answers(QuestionId, Answer) VALUES(109, 'Müziği ben dinleyemiyorum 🎵 ama şarkı listeni Python''da bir listede tutup sıralayabilirsin. Hadi Python''a dönelim: hangi konuyu çalışalım?');
INSERT INTO Questions VALUES(110, '(.*)(film|sinema|netflix|anime|dizi izle|dizisi\b|hangi dizi|dizi [oö]ner)', 'film önerir misin || hangi diziyi izliyorsun || hangi dizi güzel');
INSERT INTO Answers(QuestionId, Answer) VALUES(110, 'Film ve dizi konusunda sana yardımcı olamam 🎬 Ama izlediklerinin listesini tutan bir program yazabiliriz. Hadi Python''a dönelim: ne öğrenmek istersin?');
INSERT INTO Questions VALUES(111, '(.*)(oyun oyna|oyun [oö]ner|hangi oyun|minecraft|fortnite|roblox|valorant|pubg|\blol\b|playstation|\bps5\b|xbox|brawl stars|clash)', 'oyun oynar mısın || minecraft oynuyor musun || hangi oyunu seversin');
INSERT INTO Answers(QuestionId, Answer) VALUES(111, 'Oyun oynayamıyorum 🎮 ama Python''la kendi oyununu yazabilirsin: sayı tahmin oyunu iyi bir başlangıçtır. Hadi Python''a dönelim: nereden başlayalım?');
INSERT INTO Questions VALUES(112, '(.*)(matematik (dersi|[oö]devi|s[ıi]nav)|fizik|kimya|biyoloji|tarih dersi|co[gğ]rafya|edebiyat|ingilizce (dersi|[oö]dev)|[oö]devimi yap|[oö]devim var|s[ıi]nav[ıi]m|karne|\bders [cç]al[ıi][sş])', 'fizik ödevimi yapar mısın || matematik dersi || yarın sınavım var || kimya sorusu');
INSERT INTO Answers(QuestionId, Answer) VALUES(112, 'Başka derslerde sana pek yardım edemem 📚 Ama Python''da bir hesap makinesi ya da çarpım tablosu yazmak ders çalışmana yardım edebilir. Hadi Python''a dönelim: hangi konuda takıldın?');
INSERT INTO Questions VALUES(113, '(.*)(ka[cç] ya[sş][ıi]nda|ya[sş][ıi]n ka[cç]|nerede ya[sş][ıi]yorsun|nerelisin|sevgilin|evli misin|erkek misin|k[ıi]z m[ıi]s[ıi]n|ne yersin|ne yiyorsun|en sevdi[gğ]in|hobin|canl[ıi] m[ıi]s[ıi]n|robot musun|insan m[ıi]s[ıi]n|beni seviyor musun)', 'kaç yaşındasın || nerelisin? || en sevdiğin renk ne || insan mısın || kac yasindasin');
INSERT INTO Answers(QuestionId, Answer) VALUES(113, 'Ben bir yazılımım: yaşım, evim ya da en sevdiğim yemek yok 🤖 Ama Python''ı çok severim! Hadi Python''a dönelim: bugün ne öğrenmek istersin?');
INSERT INTO Questions VALUES(114, '(.*)(aptal|salak|gerizekal[ıi]|\bmal\b|beyinsiz|i[sş]e yaram[ıi]yorsun|i[sş]e yaramaz|k[oö]t[uü] robot|berbat|sa[cç]ma|nefret|sus\b|defol)', 'sen aptalsın || çok saçma || işe yaramıyorsun || salak robot');
INSERT INTO Answers(QuestionId, Answer) VALUES(114, 'Üzgünüm, seni kızdırdıysam. Sorununu biraz daha açık yazarsan daha iyi yardım edebilirim. Hadi Python''a dönelim: hangi satırda takıldın?');
INSERT INTO Questions VALUES(115, '(.*)(hava durumu|hava nas[ıi]l|ya[gğ]mur|se[cç]im|siyaset|haberler|bitcoin|borsa|dolar ka[cç])', 'hava nasıl || bugün yağmur yağacak mı || dolar kaç');
INSERT INTO Answers(QuestionId, Answer) VALUES(115, 'Bu konuda bilgim yok, ben yalnızca Python''la ilgili sorulara yanıt verebilirim. Hadi Python''a dönelim: ne öğrenmek istersin?');
INSERT INTO Questions VALUES(200, 'ben (.*) (istiyorum|isterim)', 'ben oyun yapmak istiyorum');
INSERT INTO Answers(QuestionId, Answer) VALUES(200, 'Neden %1 istiyorsun? Birlikte adım adım deneyelim.');
INSERT INTO Answers(QuestionId, Answer) VALUES(200, '%1 güzel bir hedef! Hangi adımda takıldın?');
INSERT INTO Questions VALUES(201, 'ben\b.*', 'ben öğrenciyim');
INSERT INTO Answers(QuestionId, Answer) VALUES(201, 'Bana biraz daha anlatır mısın? Python''la ilgili bir soru sorarsan yardımcı olurum.');

INSERT INTO Dialogs VALUES(1,
  '.Döngüler bir işi tekrar tekrar yapmanı sağlar. Python''da iki döngü vardır: <b>for</b> ve <b>while</b>. Hangisini anlatayım?;Sayarak tekrarlamak | Koşullu tekrarlamak | Döngüyü durdurmak' || char(10) || '..<b>for</b> döngüsü bir dizinin (liste, metin, range) elemanlarını sırayla dolaşır. Örnek: <code>for sayi in range(1, 6): print(sayi)</code> ekrana 1''den 5''e kadar yazar. Ayrıntılar: <a href="for.html%23">for yardım sayfası</a>.;Aralık belirlemek | Listeyi dolaşmak' || char(10) || '...<code>range(bitis)</code> 0''dan bitis-1''e kadar sayar. <code>range(baslangic, bitis, adim)</code> ile başlangıcı ve artış miktarını sen seçersin: <code>range(0, 10, 2)</code> 0, 2, 4, 6, 8 verir. Bitiş değeri hiçbir zaman dahil değildir. Bkz. <a href="range.html%23">range yardım sayfası</a>.;' || char(10) || '...Bir listeyi dolaşmak için <code>for meyve in meyveler: print(meyve)</code> yazman yeterli. Sıra numarası da gerekiyorsa <code>for i, meyve in enumerate(meyveler):</code> kullanabilirsin.;' || char(10) || '..<b>while</b> döngüsü, yanındaki koşul doğru (True) olduğu sürece tekrar eder. Örnek: <code>sayac = 0</code>, sonra <code>while sayac != 3:</code> ve döngünün içinde <code>sayac = sayac + 1</code>. Koşulu bir gün yanlış yapacak bir satır yazmayı unutma. Bkz. <a href="while.html%23">while yardım sayfası</a>.;Sonsuz döngü | Sayaçlı döngü' || char(10) || '...Koşul hiç yanlış olmazsa döngü sonsuza kadar döner ve program takılır. Konsolda Ctrl+C ile durdurabilirsin. Bilerek sonsuz döngü istiyorsan <code>while True:</code> yazıp içinde uygun yerde <code>break</code> kullan.;' || char(10) || '...Sayaç, her turda bir artırılan bir değişkendir: <code>sayac = 1</code>, <code>while sayac != 11:</code>, içinde <code>print(sayac)</code> ve <code>sayac += 1</code>. Bu kod 1''den 10''a kadar yazar.;' || char(10) || '..<code>break</code> döngüyü hemen bitirir, <code>continue</code> o turun kalanını atlayıp bir sonraki tura geçer. İkisi de yalnızca döngünün içinde kullanılabilir.;' || char(10),
  'döngü döngüsü döngüler dongu dongusu donguler');
INSERT INTO Dialogs VALUES(2,
  '.Liste, birden çok değeri sırayla tutan bir veri yapısıdır: <code>sayilar = [3, 7, 1]</code>. Köşeli parantez ve virgül kullanılır. Ne yapmak istersin?;Eleman eklemek | Elemana ulaşmak | Listeyi sıralamak | Eleman silmek' || char(10) || '..Sona eklemek için <code>sayilar.append(5)</code>, belli bir yere eklemek için <code>sayilar.insert(0, 9)</code> kullanılır. İki listeyi birleştirmek için <code>liste1 + liste2</code> yazabilirsin. Bkz. <a href="list.html%23">liste yardım sayfası</a>.;' || char(10) || '..Elemanlar 0''dan başlayarak numaralanır: <code>sayilar[0]</code> ilk eleman, <code>sayilar[-1]</code> son elemandır. Eleman sayısını <code>len(sayilar)</code> verir. Olmayan bir numara IndexError hatası verir. Bkz. <a href="len.html%23">len yardım sayfası</a>.;Dilimleme' || char(10) || '...Dilimleme bir parçayı alır: <code>sayilar[1:3]</code> 1. ve 2. elemanları, <code>sayilar[:2]</code> ilk iki elemanı, <code>sayilar[::-1]</code> listenin ters çevrilmiş kopyasını verir.;' || char(10) || '..<code>sayilar.sort()</code> listenin kendisini küçükten büyüğe sıralar, <code>sayilar.sort(reverse=True)</code> büyükten küçüğe. Listeyi değiştirmeden sıralı bir kopya için <code>sorted(sayilar)</code> kullan.;' || char(10) || '..Değere göre silmek için <code>sayilar.remove(7)</code>, sıraya göre silmek için <code>sayilar.pop(0)</code> ya da <code>del sayilar[0]</code> kullanılır. <code>pop()</code> sildiği elemanı geri de verir.;' || char(10),
  'liste listesi listeler');
INSERT INTO Dialogs VALUES(3,
  '.Sözlük, anahtar-değer çiftleri tutar: <code>yas = {"Ali": 12, "Ayşe": 13}</code>. Değere sıra numarasıyla değil anahtarla ulaşılır. Hangisini göstereyim?;Sözlük oluşturmak | Anahtarla okumak | Anahtarları dolaşmak' || char(10) || '..Boş sözlük <code>{}</code> ile oluşturulur. Yeni bir çift eklemek ya da bir değeri değiştirmek için <code>yas["Can"] = 11</code> yazılır. Bir çifti silmek için <code>del yas["Can"]</code>. Bkz. <a href="dict.html%23">sözlük yardım sayfası</a>.;' || char(10) || '..<code>yas["Ali"]</code> 12 verir. Anahtar yoksa KeyError hatası alırsın. Hata yerine varsayılan bir değer için <code>yas.get("Veli", 0)</code> kullan. Anahtarın olup olmadığını <code>"Ali" in yas</code> söyler.;' || char(10) || '..<code>for isim in yas: print(isim, yas[isim])</code> her anahtarı dolaşır. Anahtar ve değeri birlikte almak için <code>for isim, deger in yas.items():</code> yazabilirsin.;' || char(10),
  'sözlük sözlüğü sözlükler sozluk sozlugu sozlukler');
INSERT INTO Dialogs VALUES(4,
  '.Fonksiyon, bir işi yapan ve istediğin kadar çağırabileceğin adlandırılmış bir kod bloğudur. Python''da <b>def</b> ile tanımlanır. Ne öğrenmek istersin?;Fonksiyon tanımlamak | Parametreler | Değer döndürmek' || char(10) || '..<code>def selamla():</code> satırından sonra fonksiyonun gövdesi girintili yazılır, örneğin <code>print("Merhaba")</code>. Fonksiyonu çalıştırmak için adını parantezle yazarsın: <code>selamla()</code>. Bkz. <a href="def.html%23">def yardım sayfası</a>.;' || char(10) || '..Parametreler fonksiyona dışarıdan verilen değerlerdir: <code>def selamla(isim): print("Merhaba", isim)</code>. Çağırırken değeri verirsin: <code>selamla("Ayşe")</code>. Varsayılan değer de verebilirsin: <code>def selamla(isim="dostum"):</code>.;' || char(10) || '..<code>return</code> fonksiyonun sonucunu çağırana geri verir ve fonksiyonu bitirir: <code>def kare(x): return x * x</code>, sonra <code>sonuc = kare(4)</code> ile sonuc 16 olur. return yazılmayan fonksiyon None döndürür.;' || char(10),
  'fonksiyon fonksiyonlar fonksiyonu fonksiyn fonksyon fonsiyon function');
INSERT INTO Dialogs VALUES(5,
  '.Koşullar programın karar vermesini sağlar: bir koşul doğruysa bir şey, yanlışsa başka bir şey yapılır. Hangisini anlatayım?;Koşul yazmak | Zincirleme koşullar | Karşılaştırma işaretleri' || char(10) || '..<code>if yas >= 18:</code> satırının sonunda iki nokta vardır ve altındaki satırlar girintili yazılır. Koşul yanlışsa çalışacak kısım <code>else:</code> ile yazılır. Bkz. <a href="if.html%23">if yardım sayfası</a>.;' || char(10) || '..Sırayla denenecek koşullar için <code>elif</code> kullanılır: önce <code>if not_ortalamasi >= 85:</code>, sonra <code>elif not_ortalamasi >= 70:</code>, en sonda <code>else:</code>. İlk doğru olan koşulun bloğu çalışır, diğerleri atlanır. Koşulları <code>and</code>, <code>or</code> ve <code>not</code> ile birleştirebilirsin.;' || char(10) || '..Karşılaştırma işaretleri: <code>==</code> eşittir, <code>!=</code> eşit değildir, <code>></code> büyüktür, <code>>=</code> büyük ya da eşittir. Küçüktür ve küçük eşittir işaretleri de aynı biçimde yazılır. Dikkat: <code>=</code> atama, <code>==</code> karşılaştırmadır.;' || char(10),
  'koşul koşullar koşullu kosul kosullar kosullu');
INSERT INTO Dialogs VALUES(6,
  '.Hata mesajının en alt satırı hatanın türünü, üstündeki satırlar yerini (dosya ve satır numarası) söyler. Hangi tür hatayla karşılaştın?;SyntaxError | NameError | IndentationError | TypeError | Hatayı yakalamak' || char(10) || '..<b>SyntaxError</b> kodun Python kurallarına uymadığını söyler. Genellikle unutulan iki nokta (:), kapanmamış bir parantez ya da tırnak vardır. Hata gösterilen satıra ve bir önceki satıra bak.;' || char(10) || '..<b>NameError</b> tanımlanmamış bir isim kullandığını söyler. Değişkeni kullanmadan önce değer verdin mi? Adı doğru yazdın mı? Python büyük ve küçük harfi ayırır: <code>Sayi</code> ile <code>sayi</code> farklıdır.;' || char(10) || '..<b>IndentationError</b> girintilerin tutarsız olduğunu söyler. if, for, while ve def satırlarından sonraki blok aynı miktarda (genellikle 4 boşluk) içeride yazılmalıdır. Sekme ile boşluğu karıştırma.;' || char(10) || '..<b>TypeError</b> bir işlemi uygun olmayan türlere uyguladığını söyler, örneğin <code>"Yaş: " + 12</code>. Metin ile sayıyı birleştirmeden önce <code>str(12)</code> ile dönüştür.;' || char(10) || '..Hatayı programın içinde yakalamak için <code>try:</code> bloğuna riskli kodu, <code>except ValueError:</code> bloğuna hata olunca yapılacakları yazarsın. Böylece program durmaz. Bkz. <a href="try.html%23">try yardım sayfası</a>.;' || char(10),
  'hata hatası hatalar hatasi');
INSERT INTO Dialogs VALUES(7,
  '.Python''a yeni özellikler paketlerle eklenir. Paketler <b>pip</b> ile kurulur, kurulduktan sonra <b>import</b> ile programa alınır. Ne yapmak istersin?;Paket kurmak | Kurulu paketler | Modül yüklemek' || char(10) || '..Talvo''da üst menüdeki Paket Yöneticisi''ni açıp paketin adını aratabilir ve Kur düğmesine basabilirsin. Uçbirimden kurmak istersen <code>python3 -m pip install requests</code> yazılır.;' || char(10) || '..Paket Yöneticisi kurulu paketleri sürümleriyle listeler. Uçbirimde <code>python3 -m pip list</code> de aynı listeyi verir. Bir paketi güncellemek için <code>pip install --upgrade paket_adi</code> kullanılır.;' || char(10) || '..Programın başında <code>import math</code> yazarsan <code>math.sqrt(16)</code> gibi kullanırsın. Tek bir şeyi almak için <code>from math import sqrt</code> yazılır. ModuleNotFoundError alırsan paket kurulu değildir. Bkz. <a href="import.html%23">import yardım sayfası</a>.;' || char(10),
  'paket paketi paketler kütüphane kütüphaneler modül modülü pip');
INSERT INTO Dialogs VALUES(8,
  '.Metinler (string) tırnak içinde yazılır: <code>"Merhaba"</code> ya da <code>''Merhaba''</code>. Ne öğrenmek istersin?;Metinleri bağlamak | Metnin uzunluğu | Harf büyütüp küçültmek' || char(10) || '..Metinler <code>+</code> ile birleştirilir: <code>"Merhaba " + isim</code>. Sayı eklerken önce <code>str()</code> ile çevir. En rahat yol f-string''dir: <code>f"Merhaba {isim}, {yas} yaşındasın"</code>. Bkz. <a href="str.html%23">str yardım sayfası</a>.;' || char(10) || '..<code>len("Python")</code> 6 verir. Harflere liste gibi ulaşılır: <code>"Python"[0]</code> ilk harf olan P''dir.;' || char(10) || '..<code>metin.upper()</code> tüm harfleri büyütür, <code>metin.lower()</code> küçültür, <code>metin.title()</code> her kelimenin ilk harfini büyütür. Türkçe i ve ı harflerinde bu yöntemler İngilizce kurallarını uygular, dikkat et.;' || char(10),
  'metin metni metinler');
INSERT INTO Dialogs VALUES(9,
  '.Python''da her değerin bir türü vardır: tam sayı (int), ondalıklı sayı (float), metin (str) ve mantıksal değer (bool). Hangisini anlatayım?;Sayısal türler | Tür dönüştürmek | Türü sorgulamak' || char(10) || '..<code>5</code> bir int, <code>5.0</code> bir float''tır. Bölme işlemi <code>/</code> her zaman float verir (7 / 2 = 3.5). Tam sayı bölmesi için <code>//</code>, kalan için yüzde işareti kullanılır. Bkz. <a href="int.html%23">int yardım sayfası</a>.;' || char(10) || '..<code>int("42")</code> metni sayıya, <code>str(42)</code> sayıyı metne, <code>float("3.5")</code> metni ondalıklı sayıya çevirir. input() her zaman metin döndürdüğü için sayı beklerken <code>int(input())</code> yazılır.;' || char(10) || '..<code>type(x)</code> bir değerin türünü söyler: <code>type(3.5)</code> sonucu <code>float</code> olur. Bir türde olup olmadığını sınamak için <code>isinstance(x, int)</code> kullanılır.;' || char(10),
  'tür türü türler türleri');
INSERT INTO Dialogs VALUES(10,
  '.Talvo ile Python programlarını yazıp çalıştırabilirsin. Neyi merak ediyorsun?;Çalıştırma düğmesi | Dosya kaydetme | Sol menü' || char(10) || '..Kodunu yazdıktan sonra üst menüdeki Çalıştır düğmesine ya da F12 tuşuna bas. Dosya önce kaydedilir, sonra bir konsol penceresinde çalışır. Hata olursa alttaki hata listesinde ve burada anlatılır.;' || char(10) || '..Ctrl+S dosyayı kaydeder, yeni bir dosyaya ilk kez kaydederken ad ve klasör sorulur. Python dosyalarının adı .py ile bitmelidir.;' || char(10) || '..Soldaki menüde konulara göre hazır kod parçaları vardır. Bir parçayı fareyle sürükleyip düzenleyiciye bırakabilirsin. Aynı menüden yardım sayfalarını da açabilirsin, örneğin <a href="print.html%23">print yardım sayfası</a>.;' || char(10),
  'talvo');
INSERT INTO Dialogs VALUES(11,
  '.Program ekrana <b>print()</b> ile yazar, klavyeden <b>input()</b> ile okur. Hangisini göstereyim?;Ekrana yazdırmak | Klavyeden okumak' || char(10) || '..<code>print("Merhaba")</code> ekrana Merhaba yazar. Virgülle birden çok değer yazılır: <code>print("Toplam:", 5 + 3)</code>. Satır sonunu değiştirmek için <code>end</code> kullanılır: <code>print("a", end="")</code>. Bkz. <a href="print.html%23">print yardım sayfası</a>.;' || char(10) || '..<code>isim = input("Adın ne? ")</code> kullanıcının yazdığını metin olarak verir. Sayı gerekiyorsa çevirmelisin: <code>yas = int(input("Yaşın: "))</code>. Bkz. <a href="input.html%23">input yardım sayfası</a>.;' || char(10),
  'ekrana klavye klavyeden çıktı');
INSERT INTO Dialogs VALUES(12,
  '.Sınıf, kendi veri türünü tanımlamanı sağlar, nesneler ise o sınıftan üretilir. Sınıflar biraz ileri bir konudur. Ne öğrenmek istersin?;Sınıf tanımlamak | Nesne oluşturmak' || char(10) || '..<code>class Kedi:</code> satırının altına <code>def __init__(self, isim): self.isim = isim</code> yazılır. __init__ nesne oluşturulurken çalışır, self o nesnenin kendisidir. Bkz. <a href="class.html%23">class yardım sayfası</a>.;' || char(10) || '..<code>minnos = Kedi("Minnoş")</code> yeni bir nesne üretir, <code>minnos.isim</code> ile özelliğine ulaşılır. Sınıfın içindeki fonksiyonlara metot denir ve <code>minnos.miyavla()</code> gibi çağrılır.;' || char(10),
  'sınıf sınıfı sınıflar');
INSERT INTO Dialogs VALUES(13,
  '.Dosyalarla iki iş yapılır: programının içinde <code>open()</code> ile bir metin dosyasını okumak ya da yazmak, ve Talvo''da kendi kodunu kaydetmek (Ctrl+S) ya da açmak. Hangisini anlatayım?;Dosyadan okumak | Dosyaya yazmak | Dosya bulunamadı | Kaydetmek | Dosya açmak' || char(10) || '..<code>with open("notlar.txt", encoding="utf-8") as dosya:</code> satırının altına girintili <code>metin = dosya.read()</code> yazılır. Satır satır okumak için <code>for satir in dosya:</code> kullan. Dosya, programının kaydedildiği klasörde aranır.;' || char(10) || '..<code>with open("notlar.txt", "w", encoding="utf-8") as dosya:</code> satırının altına <code>dosya.write("Merhaba\n")</code> yazılır. "w" dosyayı baştan yazar, sonuna eklemek için "a" kullan. Türkçe harfler için <code>encoding="utf-8"</code> yazmayı unutma.;' || char(10) || '..<b>FileNotFoundError</b>: açmak istediğin dosya yok ya da başka bir klasörde. Adını uzantısıyla birlikte (örneğin notlar.txt) doğru yazdığından ve dosyanın programınla aynı klasörde olduğundan emin ol.;' || char(10) || '..Ctrl+S dosyanı kaydeder. İlk kayıtta ad ve klasör sorulur, adı .py ile bitsin. Talvo programı çalıştırmadan önce de kaydeder.;' || char(10) || '..Yeni bir dosya ya da kaydettiğin bir .py dosyasını açmak için üst menüdeki dosya düğmelerini kullan. Açık dosyalar düzenleyicinin üstünde sekme olarak görünür.;' || char(10),
  'dosya dosyası dosyalar dosyaya dosyadan dosyayı dosyasi');

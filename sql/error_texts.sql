-- The run-time error texts: Config/error_texts.db.
-- Column 0 is the English error line of a Python traceback with its variable parts marked:
-- a quoted text ('x' or "x"), a parenthesised or bracketed text, func() for a called name,
-- <TYPE> and ? for one token, # for a number. What stands between quotes does not count; the
-- placeholders '@1', '@2', '@3' are also written, word for word, into the Turkish text, where the
-- values of the actual error line replace them (a value with blanks, 'ad soyad', counts as one).
-- A quoted text in braces, {'list'}, stands for itself: the row fits only that value. <TEXT>
-- stands for the rest of the line (a message the program wrote itself, or one no row names) and
-- is written into the Turkish text in the same way. For a NameError the explainer also tries the
-- line followed by what the program shows about the name, as Python adds its "Did you mean":
-- "... is not defined. It gets a value only inside a function." (or "only further down.", "only
-- in a block that did not run.", "It is an attribute of the object." or "It gets no value anywhere."). Rows are tried in this order;
-- the first that fits the error line is used, so the specific rows of a kind come before its
-- general ones, and the last rows hold each exception family of the interpreter for the
-- messages no earlier row names.
CREATE TABLE errorMessage (
    template TEXT NOT NULL,
    hash TEXT NOT NULL UNIQUE,
    turkish TEXT NOT NULL
);

INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''math''} is not defined',
     'name_module_math',
     'math modülü içe aktarılmamış. Bu modül matematik fonksiyonları (sqrt, pi, floor…) içindir; kullanmadan önce programın en başına şu satırı yazın: import math');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''random''} is not defined',
     'name_module_random',
     'random modülü içe aktarılmamış. Bu modül rastgele sayılar (randint, choice…) içindir; kullanmadan önce programın en başına şu satırı yazın: import random');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''time''} is not defined',
     'name_module_time',
     'time modülü içe aktarılmamış. Bu modül zamanla ilgili işler (sleep, time…) içindir; kullanmadan önce programın en başına şu satırı yazın: import time');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''datetime''} is not defined',
     'name_module_datetime',
     'datetime modülü içe aktarılmamış. Bu modül tarih ve saat işleri içindir; kullanmadan önce programın en başına şu satırı yazın: import datetime');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''os''} is not defined',
     'name_module_os',
     'os modülü içe aktarılmamış. Bu modül dosya ve klasör işleri içindir; kullanmadan önce programın en başına şu satırı yazın: import os');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''sys''} is not defined',
     'name_module_sys',
     'sys modülü içe aktarılmamış. Bu modül yorumlayıcıyla ilgili işler içindir; kullanmadan önce programın en başına şu satırı yazın: import sys');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''json''} is not defined',
     'name_module_json',
     'json modülü içe aktarılmamış. Bu modül JSON verisi okuma ve yazma içindir; kullanmadan önce programın en başına şu satırı yazın: import json');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''csv''} is not defined',
     'name_module_csv',
     'csv modülü içe aktarılmamış. Bu modül CSV dosyaları okuma ve yazma içindir; kullanmadan önce programın en başına şu satırı yazın: import csv');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''turtle''} is not defined',
     'name_module_turtle',
     'turtle modülü içe aktarılmamış. Bu modül kaplumbağa ile çizim içindir; kullanmadan önce programın en başına şu satırı yazın: import turtle');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''statistics''} is not defined',
     'name_module_statistics',
     'statistics modülü içe aktarılmamış. Bu modül ortalama, ortanca gibi istatistik işleri içindir; kullanmadan önce programın en başına şu satırı yazın: import statistics');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''string''} is not defined',
     'name_module_string',
     'string modülü içe aktarılmamış. Bu modül hazır harf ve rakam dizileri içindir; kullanmadan önce programın en başına şu satırı yazın: import string');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''null''} is not defined',
     'name_other_language_null',
     'Python''da “değer yok” anlamına gelen sözcük None olarak, büyük harfle başlayarak yazılır: sonuc = None');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''none''} is not defined',
     'name_other_language_none',
     'Python''da “değer yok” anlamına gelen sözcük None olarak, büyük harfle başlayarak yazılır: sonuc = None');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''nil''} is not defined',
     'name_other_language_nil',
     'Python''da “değer yok” anlamına gelen sözcük None olarak, büyük harfle başlayarak yazılır: sonuc = None');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''printf''} is not defined',
     'name_print_printf',
     'Python''da ekrana bir şey yazdırmak için print() kullanılır, örneğin: print("Merhaba")');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''println''} is not defined',
     'name_print_println',
     'Python''da ekrana bir şey yazdırmak için print() kullanılır, örneğin: print("Merhaba")');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''echo''} is not defined',
     'name_print_echo',
     'Python''da ekrana bir şey yazdırmak için print() kullanılır, örneğin: print("Merhaba")');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''console''} is not defined',
     'name_print_console',
     'Python''da ekrana bir şey yazdırmak için print() kullanılır, örneğin: print("Merhaba")');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''yaz''} is not defined',
     'name_print_yaz',
     'Python''da ekrana bir şey yazdırmak için print() kullanılır, örneğin: print("Merhaba")');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''yazdir''} is not defined',
     'name_print_yazdir',
     'Python''da ekrana bir şey yazdırmak için print() kullanılır, örneğin: print("Merhaba")');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''yazdır''} is not defined',
     'name_print_yazdir_tr',
     'Python''da ekrana bir şey yazdırmak için print() kullanılır, örneğin: print("Merhaba")');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''ekrana_yaz''} is not defined',
     'name_print_ekrana_yaz',
     'Python''da ekrana bir şey yazdırmak için print() kullanılır, örneğin: print("Merhaba")');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''scanf''} is not defined',
     'name_input_scanf',
     'Python''da klavyeden bir şey okumak için input() kullanılır, örneğin: ad = input("Adınız: "). Sayı okumak için sonucu int() ile çevirin: yas = int(input("Yaşınız: "))');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''girdi''} is not defined',
     'name_input_girdi',
     'Python''da klavyeden bir şey okumak için input() kullanılır, örneğin: ad = input("Adınız: "). Sayı okumak için sonucu int() ile çevirin: yas = int(input("Yaşınız: "))');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''oku''} is not defined',
     'name_input_oku',
     'Python''da klavyeden bir şey okumak için input() kullanılır, örneğin: ad = input("Adınız: "). Sayı okumak için sonucu int() ile çevirin: yas = int(input("Yaşınız: "))');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name {''readline''} is not defined',
     'name_input_readline',
     'Python''da klavyeden bir şey okumak için input() kullanılır, örneğin: ad = input("Adınız: "). Sayı okumak için sonucu int() ile çevirin: yas = int(input("Yaşınız: "))');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name ''@1'' is not defined. Did you mean: ''@2''?',
     'name_did_you_mean',
     '''@1'' adında bir değişken ya da fonksiyon tanımlanmamış. Bunu mu demek istediniz: ''@2''?');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name ''@1'' is not defined. Did you forget to import ''@2''?',
     'name_forgot_import',
     '''@1'' adı tanımlanmamış. Bu modülü kullanmadan önce içe aktarmayı (import) mı unuttunuz: ''@2''?');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name ''@1'' is not defined. It is an attribute of the object.',
     'name_object_attribute',
     '''@1'' bu sınıfın nesnesinde saklanan bir nitelik; bir metodun içinde ona self ile ulaşılır. Self olmadan yazılan ad, metodun kendi değişkeni sayılır ve burada hiç değer almadı.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name ''@1'' is not defined. It gets a value only inside a function.',
     'name_only_in_function',
     '''@1'' değişkeni yalnızca bir fonksiyonun içinde oluşturuluyor. Fonksiyonun içinde oluşturulan değişkenler fonksiyon bitince kaybolur, dışarıdan kullanılamaz. Değeri fonksiyonun sonunda return ile geri verin ve fonksiyonu çağırdığınız yerde bir değişkene atayın; örneğin fonksiyonda return sonuc yazıp dışarıda sonuc = hesapla() deyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name ''@1'' is not defined. It gets a value only further down.',
     'name_assigned_later',
     '''@1'' değişkenine programın daha aşağısında değer veriliyor. Python satırları yukarıdan aşağıya sırayla çalıştırır; bu satıra gelindiğinde değişken henüz yoktu. Değişkene değer veren satırı, onu kullandığınız satırın üstüne taşıyın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name ''@1'' is not defined. It gets a value only in a block that did not run.',
     'name_in_block_not_run',
     '''@1'' değişkenine yalnızca bir if, for, while ya da try bloğunun içinde değer veriliyor ve o satır bu çalışmada hiç çalışmadı (örneğin if koşulu sağlanmadı). Değişkene blokların üstünde bir ilk değer verin ya da her durumda bir değer almasını sağlayın (else ekleyerek).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name ''@1'' is not defined. It gets no value anywhere.',
     'name_never_assigned',
     'Programın hiçbir yerinde ''@1'' adına bir değer verilmiyor. Bir metin (yazı) yazmak istediyseniz tırnak içine alın: ''@1''. Bir değişkense önce ona bir ilk değer verin (örneğin bir sayaç için 0) ve sonra kullanın. Bir fonksiyon adıysa yazılışını denetleyin; ı ile i, ş ile s Python için farklı harflerdir.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name ''@1'' is not defined',
     'name_not_defined',
     '''@1'' adında bir değişken ya da fonksiyon tanımlanmamış. Adı doğru yazdığınızdan ve kullanmadan önce tanımladığınızdan emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('UnboundLocalError: cannot access local variable ''@1'' where it is not associated with a value',
     'unbound_local',
     '''@1'' yerel değişkeni, fonksiyonun içinde kendisine bir değer verilmeden kullanıldı. Değişkene kullanmadan önce bir değer verin ya da dışarıdaki değişkeni kullanacaksanız fonksiyonun başına global yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('UnboundLocalError: local variable ''@1'' referenced before assignment',
     'unbound_local_old',
     '''@1'' yerel değişkeni, fonksiyonun içinde kendisine bir değer verilmeden kullanıldı. Değişkene kullanmadan önce bir değer verin ya da dışarıdaki değişkeni kullanacaksanız fonksiyonun başına global yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: can only concatenate str (not "@1") to str',
     'concat_str',
     'Bir metne (str) + işaretiyle yalnızca başka bir metin eklenebilir. Burada metne (türü "@1") olan bir değer eklenmeye çalışıldı. İki yanın türü aynı olmalı: ya sayıyı str() ile metne ya da metni int() ile sayıya çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: can only concatenate list (not "@1") to list',
     'concat_list',
     'Bir listeye (list) + işaretiyle yalnızca başka bir liste eklenebilir. Burada listeye (türü "@1") olan bir değer eklenmeye çalışıldı. Tek bir öğe eklemek için append() kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: can only concatenate tuple (not "@1") to tuple',
     'concat_tuple',
     'Bir demete (tuple) + işaretiyle yalnızca başka bir demet eklenebilir. Burada demete (türü "@1") olan bir değer eklenmeye çalışıldı.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: unsupported operand type(s) for ** or pow(): {''str''} and ''@2''',
     'pow_str',
     'Bir metnin (str) kuvveti (**) alınamaz. input() ile okunan her değer metindir, sayı gibi görünse de: hesaplamadan önce int() ya da float() ile sayıya çevirin, örneğin: yaricap = float(input("Yarıçap: "))');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: unsupported operand type(s) for ** or pow(): ''@1'' and ''@2''',
     'pow_types',
     '''@1'' ile ''@2'' türündeki değerlerle kuvvet (**) alınamaz. İki değerin de sayı (int ya da float) olduğundan emin olun; biri metinse int() ya da float() ile sayıya çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: unsupported operand type(s) for ?: {''NoneType''} and ''@2''',
     'none_operand',
     'İşlemin solundaki değer None (hiçbir şey). Çoğu zaman sebep, sonucunu print() ile ekrana yazan ama return ile geri vermeyen bir fonksiyondur. Fonksiyonda print() yerine return kullanın, örneğin: return a + b');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: unsupported operand type(s) for ?: {''int''} and {''str''}',
     'int_str_operand',
     'Bir sayı ile bir metin arasında işlem (?) yapılamaz. input() her zaman metin verir: sayı olarak kullanacağınız girdiyi int() ile çevirin, örneğin yas = int(input("Yaşınız: ")). sum() da yalnızca sayıları toplar.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: unsupported operand type(s) for ?: {''datetime.date''} and {''int''}',
     'date_int_operand',
     'Bir tarihe sayı doğrudan eklenemez ya da çıkarılamaz. Gün eklemek ya da çıkarmak için timedelta kullanın, örneğin: bugun - datetime.timedelta(days=5)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: unsupported operand type(s) for ?: ''@1'' and ''@2''',
     'unsupported_operand',
     '''@1'' ile ''@2'' türündeki değerler arasında bu işlem (?) yapılamaz. İki değerin türünü birbirine uygun hâle getirin; örneğin int(), float() ya da str() ile dönüştürün.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ''@1'' not supported between instances of ''@2'' and ''@3''',
     'not_supported_between',
     '''@2'' ve ''@3'' türündeki değerler ''@1'' işleciyle karşılaştırılamaz. Karşılaştırmadan önce iki değeri aynı türe çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() takes # positional argument but # were given',
     'takes_positional_one',
     'func() fonksiyonu # argüman alır ama # argümanla çağrıldı. Fonksiyonu tanımındaki kadar argümanla çağırın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() takes # positional arguments but # were given',
     'takes_positional_many',
     'func() fonksiyonu # argüman alır ama # argümanla çağrıldı. Fonksiyonu tanımındaki kadar argümanla çağırın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ?.func() takes 0 positional arguments but 1 was given',
     'method_without_self',
     '?.func() bir sınıfın yöntemi; Python onu çağırırken nesnenin kendisini ilk argüman olarak verir. Yöntemin tanımına ilk parametre olarak self ekleyin, örneğin: def miyavla(self):');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() takes # positional arguments but # was given',
     'takes_positional_was',
     'func() fonksiyonu # argüman alır ama # argümanla çağrıldı. Fonksiyonu tanımındaki kadar argümanla çağırın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() takes from # to # positional arguments but # were given',
     'takes_from_to',
     'func() fonksiyonu en az # en çok # argüman alır ama # argümanla çağrıldı.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() missing # required positional argument: ''@1''',
     'missing_one_arg',
     'func() fonksiyonu çağrılırken # zorunlu argüman verilmedi: ''@1''. Fonksiyonu tanımındaki bütün argümanlarla çağırın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() missing # required positional arguments: ''@1'' and ''@2''',
     'missing_two_args',
     'func() fonksiyonu çağrılırken # zorunlu argüman verilmedi: ''@1'' ve ''@2''. Fonksiyonu tanımındaki bütün argümanlarla çağırın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() got an unexpected keyword argument ''@1''',
     'unexpected_keyword',
     'func() fonksiyonunun ''@1'' adında bir argümanı yok. Argümanın adını doğru yazdığınızdan emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() takes exactly one argument (# given)',
     'exactly_one_arg',
     'func() fonksiyonu yalnızca bir argüman alır; oysa (# argüman verildi).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: {''module''} object is not callable',
     'module_not_callable',
     'Bir modül fonksiyon gibi çağrılamaz. Modülün içindeki fonksiyonu noktayla seçin; örneğin random(1, 10) değil random.randint(1, 10) yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ''@1'' object is not callable',
     'not_callable',
     '''@1'' türündeki bir değer fonksiyon gibi çağrılamaz. Değerden sonra parantez koymadığınızdan ve bir fonksiyonun adını değişken adı olarak kullanmadığınızdan emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: {''NoneType''} object is not subscriptable',
     'none_not_subscriptable',
     'Köşeli parantezle öğesine erişmek istediğiniz değer None (hiçbir şey). Çoğu zaman sebep, return ile bir değer geri vermeyen bir fonksiyonun sonucunu kullanmaktır; sort() gibi yöntemler de None verir. Fonksiyona return ekleyin ya da yöntemin sonucunu değişkene atamayın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: {''dict_keys''} object is not subscriptable',
     'dict_keys_not_subscriptable',
     'keys() bir liste değildir, sırasıyla öğelerine erişilemez. Önce listeye çevirin, örneğin: list(sozluk.keys())[0], ya da anahtarları bir for döngüsüyle gezin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ''@1'' object is not subscriptable',
     'not_subscriptable',
     '''@1'' türündeki bir değerin öğelerine köşeli parantezle ([]) erişilemez. Köşeli parantez yalnızca liste, demet, metin ve sözlük gibi değerlerde kullanılır.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: argument of type {''NoneType''} is not iterable',
     'in_none',
     'in ile içinde arama yapılan değer None (hiçbir şey). append(), sort() gibi yöntemler listeyi yerinde değiştirir ve None verir: liste = liste.append(x) yazılırsa liste kaybolur, yalnızca liste.append(x) yazın. Değer bir fonksiyondan geliyorsa fonksiyonun sonunda return ile sonucu geri verdiğinden emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: argument of type ''@1'' is not iterable',
     'in_not_container',
     'in ile yalnızca bir listenin, metnin, sözlüğün, kümenin ya da demetin içinde arama yapılabilir; ''@1'' türündeki bir değerin içinde arama yapılamaz. in sözcüğünün sağındaki değeri denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: {''NoneType''} object is not iterable',
     'none_not_iterable',
     'for döngüsüne ya da list() fonksiyonuna None (hiçbir şey) verildi. Çoğu zaman sebep, return ile bir değer geri vermeyen bir fonksiyondur: fonksiyonun sonuna return ekleyip sonucu geri verin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ''@1'' object is not iterable',
     'not_iterable',
     '''@1'' türündeki bir değerin öğeleri tek tek gezilemez; bu yüzden for döngüsünde kullanılamaz. Bir sayıya kadar dönmek için range() kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ''@1'' object does not support item assignment',
     'no_item_assignment',
     '''@1'' türündeki bir değerin öğeleri değiştirilemez. Metinler ve demetler değiştirilemeyen türlerdir; değişmiş hâliyle yeni bir değer oluşturun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ''@1'' object cannot be interpreted as an integer',
     'not_integer',
     'Burada bir tam sayı (int) gerekiyor ama ''@1'' türünde bir değer verildi. Gerekirse değeri int() ile tam sayıya çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: object of type ''@1'' has no len()',
     'no_len',
     '''@1'' türündeki bir değerin uzunluğu len() ile bulunamaz. len() yalnızca metin, liste, demet ve sözlük gibi değerlerde kullanılır.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: list indices must be integers or slices, not <TYPE>',
     'list_indices',
     'Listenin öğelerine yalnızca tam sayı sıra numaralarıyla erişilebilir; burada sıra numarası olarak <TYPE> türünde bir değer kullanıldı.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: tuple indices must be integers or slices, not <TYPE>',
     'tuple_indices',
     'Demetin öğelerine yalnızca tam sayı sıra numaralarıyla erişilebilir; burada sıra numarası olarak <TYPE> türünde bir değer kullanıldı.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: string indices must be integers, not ''@1''',
     'string_indices',
     'Metnin karakterlerine yalnızca tam sayı sıra numaralarıyla erişilebilir; burada sıra numarası olarak ''@1'' türünde bir değer kullanıldı.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: string indices must be integers',
     'string_indices_old',
     'Metnin karakterlerine yalnızca tam sayı sıra numaralarıyla erişilebilir.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: unhashable type: ''@1''',
     'unhashable',
     '''@1'' türündeki bir değer sözlükte anahtar ya da kümede öğe olamaz; çünkü değiştirilebilen bir türdür. Onun yerine demet (tuple) ya da metin kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: can''t multiply sequence by non-int of type {''str''}',
     'multiply_str',
     'Bir metin yalnızca tam sayıyla çarpılabilir; burada iki metin çarpılmaya çalışıldı. Sayı olması gereken değer bir metin: input()''tan geldiyse int() ile çevirin, örneğin adet = int(adet).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: can''t multiply sequence by non-int of type ''float''',
     'multiply_float',
     'Bir metin, liste ya da demet yalnızca tam sayıyla (int) çarpılabilir; ondalıklı bir sayıyla (float) çarpılamaz. Bir sayıyı 3,14 gibi virgülle yazdıysanız Python onu iki değerli bir demet sayar: ondalık ayırıcı olarak nokta kullanın (3.14).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: float() argument must be a string or a real number, not {''builtin_function_or_method''}',
     'float_argument_builtin_function_or_method',
     'float() bir fonksiyonun ya da metodun kendisini değil, onun verdiği sonucu çevirir. Burada adın sonunda parantez yok, bu yüzden fonksiyon çağrılmamış: çağırmak için parantez ekleyin, örneğin float(input()) ya da float(metin.strip()).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: float() argument must be a string or a real number, not {''method''}',
     'float_argument_method',
     'float() bir fonksiyonun ya da metodun kendisini değil, onun verdiği sonucu çevirir. Burada adın sonunda parantez yok, bu yüzden fonksiyon çağrılmamış: çağırmak için parantez ekleyin, örneğin float(input()) ya da float(metin.strip()).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: float() argument must be a string or a real number, not {''function''}',
     'float_argument_function',
     'float() bir fonksiyonun ya da metodun kendisini değil, onun verdiği sonucu çevirir. Burada adın sonunda parantez yok, bu yüzden fonksiyon çağrılmamış: çağırmak için parantez ekleyin, örneğin float(input()) ya da float(metin.strip()).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: float() argument must be a string or a real number, not ''@1''',
     'float_argument',
     'float() fonksiyonuna bir metin ya da sayı verilmelidir; burada ''@1'' türünde bir değer verildi. Değer bir fonksiyondan geliyorsa fonksiyonun return ile bir sonuç verdiğinden emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: must be real number, not <TYPE>',
     'math_real_number',
     'Matematik fonksiyonları yalnızca sayılarla çalışır; burada <TYPE> türünde bir değer verildi. Değer input()''tan geldiyse önce float() ya da int() ile sayıya çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: bad operand type for abs(): ''@1''',
     'abs_type',
     'abs() yalnızca sayıların mutlak değerini bulur; burada ''@1'' türünde bir değer verildi. Metni önce int() ya da float() ile sayıya çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: bad operand type for unary ?: ''@1''',
     'unary_type',
     'Bir değerin önüne konan - ya da + işareti yalnızca sayılarda kullanılır; burada ''@1'' türünde bir değer var. Metni önce int() ya da float() ile sayıya çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: sequence item #: expected str instance, <TYPE> found',
     'join_item',
     'join() yalnızca metinleri birleştirir; listenin bir öğesi <TYPE> türünde. Öğeleri önce metne çevirin, örneğin: ", ".join(str(x) for x in liste)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: can only join an iterable',
     'join_iterable',
     'join() bir liste gibi gezilebilen bir değer bekler; burada tek bir değer verildi. Birleştirilecek metinleri bir listede toplayın: ", ".join([a, b])');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: cannot unpack non-iterable <TYPE> object',
     'unpack_non_iterable',
     'Birden çok değişkene dağıtılacak değer tek bir <TYPE> değeri; dağıtmak için bir liste ya da demet gerekir. a, b = 5 yerine a, b = 5, 6 yazın. for döngüsünde sıra numarasıyla birlikte gezmek için enumerate() kullanın, örneğin: for sira, deger in enumerate(liste):');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: not all arguments converted during string formatting',
     'percent_on_str',
     '% işareti bir metinle kullanıldığında kalan bulma değil, metin biçimlendirme işlemi yapar. Değişken bir metin olduğu için bu hata çıktı: kalanı bulmak için önce int() ile sayıya çevirin, örneğin int(sayi) % 2');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: %d format: a real number is required, not <TYPE>',
     'percent_d_type',
     '%d yer tutucusuna bir sayı verilmelidir; burada <TYPE> türünde bir değer verildi. Değeri int() ile çevirin ya da %s kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() expected at most # argument, got #',
     'expected_at_most_one',
     'func() en çok # argüman alır, ama # argümanla çağrıldı. Fazla argümanları çıkarın; input() için soru metnini tek bir metin olarak yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() expected at most # arguments, got #',
     'expected_at_most',
     'func() en çok # argüman alır, ama # argümanla çağrıldı. Fazla argümanları çıkarın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() expected at least # arguments, got #',
     'expected_at_least',
     'func() en az # argüman ister, ama # argümanla çağrıldı. Eksik argümanı ekleyin; replace() için eski ve yeni metni birlikte yazın, örneğin: metin.replace("elma", "armut")');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() expected # arguments, got #',
     'expected_exactly',
     'func() tam # argüman ister, ama # argümanla çağrıldı. insert() için önce sırayı sonra değeri yazın, örneğin: liste.insert(0, 5)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() takes no arguments (# given)',
     'method_takes_no_arguments',
     'func() parantezinin içine bir şey almaz, ama # argümanla çağrıldı. Parantezi boş bırakın: örneğin metin.upper() ya da liste.reverse() gibi.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() takes no positional arguments',
     'takes_no_positional',
     'func() değerleri sırayla değil, adıyla alır. Örneğin liste.sort(reverse=True) ya da liste.sort(key=len) yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() takes at most # argument (# given)',
     'takes_at_most_one_given',
     'func() en çok # argüman alır, ama # argümanla çağrıldı. Fazla argümanları çıkarın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() takes at most # arguments (# given)',
     'takes_at_most_given',
     'func() en çok # argüman alır, ama # argümanla çağrıldı. Fazla argümanları çıkarın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() takes at least # argument (# given)',
     'takes_at_least_one_given',
     'func() en az # argüman ister, ama # argümanla çağrıldı. Parantezin içine eksik değeri yazın: örneğin metin.count("a") ya da metin.find("a").');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() takes at least # positional argument (# given)',
     'takes_at_least_positional_given',
     'func() en az # argüman ister, ama # argümanla çağrıldı. Parantezin içine eksik değeri yazın: örneğin sum(liste).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() takes # or # arguments',
     'takes_or_arguments',
     'func() # ya da # argümanla çağrılır. Argümanların sayısını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() expected at least # argument, got #',
     'expected_at_least_one',
     'func() en az # argüman ister, ama # argümanla çağrıldı. Parantezin içine eksik değeri yazın: örneğin range(10), max(liste) ya da sozluk.get("anahtar").');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() expected # argument, got #',
     'expected_exactly_one',
     'func() tam # argüman ister, ama # argümanla çağrıldı. Örneğin sorted(liste) ya da reversed(liste) yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() missing required argument ''@1'' (pos #)',
     'missing_required_pos',
     'func() çağrılırken ''@1'' argümanı verilmedi (# numaralı argüman). Parantezin içine bu değeri de yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() missing required argument ''@1''',
     'missing_required',
     'func() çağrılırken ''@1'' argümanı verilmedi. Parantezin içine bu değeri de yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() must have at least two arguments.',
     'map_two_arguments',
     'func() en az iki argüman ister: uygulanacak fonksiyon ve gezilecek liste, örneğin map(int, liste).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() argument # must be str, not <TYPE>',
     'argument_n_must_be_str',
     'func() burada bir metin ister, ama # numaralı argüman <TYPE> türünde. Değeri tırnak içinde yazın ya da str() ile metne çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() argument ''@1'' must be str, not <TYPE>',
     'argument_named_must_be_str',
     'func() için ''@1'' bir metin olmalı, ama <TYPE> türünde bir değer verildi. Değeri tırnak içinde yazın ya da str() ile metne çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ? first arg must be str or a tuple of str, not <TYPE>',
     'starts_ends_with_type',
     '? metnin başına ya da sonuna bakmak için bir metin ister, ama <TYPE> türünde bir değer verildi. Aranan metni tırnak içinde yazın, örneğin metin.endswith(".txt").');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ? arg must be None or str',
     'strip_arg_type',
     '? yalnızca atılacak karakterleri bir metin olarak alır (ya da hiç almaz). Parantezi boş bırakın ya da karakterleri tırnak içinde yazın, örneğin metin.strip(".").');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: must be str, not <TYPE>',
     'must_be_str',
     'Burada bir metin gerekiyor, ama <TYPE> türünde bir değer verildi. Değeri tırnak içinde yazın ya da str() ile metne çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: must be str or None, not <TYPE>',
     'must_be_str_or_none',
     'Burada bir metin gerekiyor (ya da hiçbir şey), ama <TYPE> türünde bir değer verildi. Ayırıcıyı tırnak içinde yazın, örneğin metin.split(",").');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ''in <string>'' requires string as left operand, not <TYPE>',
     'in_string_left',
     'Bir metnin içinde yalnızca bir metin aranabilir, ama solda <TYPE> türünde bir değer var. Aranan değeri metne çevirin, örneğin: str(sayi) in metin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() expected string of length #, but <TYPE> found',
     'ord_type',
     'func() tek karakterlik bir metin ister, ama <TYPE> türünde bir değer verildi. Karakteri tırnak içinde yazın, örneğin ord("a").');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() expected a character, but string of length # found',
     'ord_length',
     'func() tek bir karakter ister, ama # karakterlik bir metin verildi. Metnin tek bir karakterini verin, örneğin ord(kelime[0]).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ''@1'' object is not an iterator',
     'not_an_iterator',
     '''@1'' türündeki bir değerden next() ile sıradaki öğe alınamaz. Önce iter() ile bir gezici yapın: g = iter(liste), sonra next(g); ya da for döngüsüyle gezin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ''@1'' object is not an async iterator',
     'not_an_async_iterator',
     '''@1'' türündeki bir değer async for ya da anext() ile gezilemez. Sıradan bir for döngüsü kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ''@1'' object is not an async iterable',
     'not_an_async_iterable',
     '''@1'' türündeki bir değer async for ya da aiter() ile gezilemez. Sıradan bir for döngüsü kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ''@1'' object is not reversible',
     'not_reversible',
     '''@1'' türündeki bir değerin sırası olmadığı için reversed() onu ters çeviremez. Önce bir listeye çevirin ya da sıralayın: reversed(sorted(kume)).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: cannot convert ''@1'' object to ?',
     'cannot_convert_object',
     '''@1'' türündeki bir değer ? türüne çevrilemez. bytes() ve bytearray() bir sayı, bir bayt listesi ya da kodlamasıyla bir metin ister: bytes("metin", "utf-8").');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: can''t multiply sequence by non-int of type <TEXT>',
     'multiply_sequence_type',
     'Bir metin ya da liste yalnızca bir tam sayıyla çarpılıp tekrarlanabilir, ama çarpan <TEXT> türünde. Çarpanı tam sayı yapın; sayıyla hesap yapmak istiyorsanız metni önce int() ya da float() ile sayıya çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: sum() can''t sum strings [use ''''.join(seq) instead]',
     'sum_strings',
     'sum() sayıları toplar, metinleri birleştirmez. Metinleri birleştirmek için join() kullanın, örneğin: "".join(liste); sayıları topluyorsanız önce int() ile çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: slice indices must be integers or None or have an __index__ method',
     'slice_indices_none',
     'Dilimlemede [baş:son] sınırları tam sayı olmalı. Bölmeden geldiyse / yerine // kullanın ya da int() ile çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: slice indices must be integers or have an __index__ method',
     'slice_indices',
     'Dilimlemede [baş:son] sınırları tam sayı olmalı. Bölmeden geldiyse / yerine // kullanın ya da int() ile çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() arg # must be a type, a tuple of types, or a union',
     'isinstance_type_arg',
     'func() için # numaralı argüman bir tür olmalı: int, str, list gibi, tırnaksız. Örneğin isinstance(x, int).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() arg # must be a class',
     'issubclass_class_arg',
     'func() için # numaralı argüman bir sınıf olmalı, tırnaksız yazılmış bir sınıf adı.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() argument # must be a type, not <TYPE>',
     'super_type_arg',
     'func() için # numaralı argüman bir sınıf olmalı, ama <TYPE> türünde bir değer verildi. Sınıfın içinde yalnızca super() yazmak yeter.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: int() can''t convert non-string with explicit base',
     'int_base_non_string',
     'int() ikinci argümanla (taban) yalnızca bir metni çevirir: int("1010", 2). Sayı zaten sayıysa tabanı yazmayın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: iter(v, w): v must be callable',
     'iter_callable',
     'iter() iki argümanla çağrıldığında ilki bir fonksiyon olmalı. Bir listeyi gezmek için yalnızca iter(liste) yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: attribute name must be string, not ''@1''',
     'attribute_name_string',
     'Nitelik adı bir metin olmalı, ama ''@1'' türünde bir değer verildi. Adı tırnak içinde yazın, örneğin: getattr(nesne, "ad").');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: The fill character must be a unicode character, not <TYPE>',
     'fill_character',
     'Doldurma karakteri tek karakterlik bir metin olmalı, ama <TYPE> türünde bir değer verildi. Örneğin metin.center(20, "*").');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: cannot convert dictionary update sequence element <TYPE> to a sequence',
     'dict_update_element',
     'Sözlüğe dönüştürülen listenin <TYPE> numaralı öğesi bir (anahtar, değer) çifti değil. Her öğe iki değerli bir demet olmalı: dict([("a", 1), ("b", 2)]).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: complex() first argument must be a string or a number, not ''@1''',
     'complex_first_arg',
     'complex() bir sayı ya da sayı metni ister, ama ''@1'' türünde bir değer verildi.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: complex() can''t take second arg if first is a string',
     'complex_second_with_string',
     'complex() ilk argümanı metin olduğunda ikinci argüman almaz: complex("1+2j") yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: complex() second arg can''t be a string',
     'complex_second_string',
     'complex() için ikinci argüman (sanal kısım) bir sayı olmalı, metin olamaz.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: string argument without an encoding',
     'string_without_encoding',
     'Bir metni bayta çevirirken kodlamasını da yazın, örneğin: bytes(metin, "utf-8") ya da metin.encode("utf-8").');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: encoding without a string argument',
     'encoding_without_string',
     'Kodlama yalnızca bir metin çevrilirken yazılır; sayı ya da liste için kodlamayı çıkarın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: decoding str is not supported',
     'decoding_str',
     'Bu değer zaten bir metin; str() ile yeniden çözülemez. Kodlama argümanını çıkarın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: decoding to str: need a bytes-like object, <TYPE> found',
     'decoding_needs_bytes',
     'Kodlamasıyla metne çevirmek için bayt gerekir, ama <TYPE> türünde bir değer verildi. Sayıyı metne çevirmek için yalnızca str(sayi) yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: first maketrans argument must be a string if there is a second argument',
     'maketrans_first',
     'str.maketrans() iki argümanla çağrıldığında ikisi de aynı uzunlukta metin olmalı: str.maketrans("abc", "xyz").');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: if you give only one argument to maketrans it must be a dict',
     'maketrans_dict',
     'str.maketrans() tek argümanla çağrıldığında bir sözlük ister: str.maketrans({"a": "b"}).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: bad argument type for built-in operation',
     'bad_builtin_argument',
     'Bir yerleşik fonksiyona uygun olmayan türde bir değer verildi. Parantezin içindeki değerin türünü type() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('RuntimeError: super(): no arguments',
     'super_no_arguments',
     'super() yalnızca bir sınıfın metodunun içinde, argümansız kullanılır. Sınıfın dışında ya da self olmayan bir fonksiyonda çağrılmış.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: tuple.index(x): x not in tuple',
     'not_in_tuple',
     'Aranan değer demette yok, bu yüzden sırası bulunamadı. Aramadan önce in ile denetleyin: if deger in demet:');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: empty separator',
     'empty_separator',
     'split() için ayırıcı boş metin ("") olamaz. Harflerine ayırmak için list(metin) yazın; boşluklardan ayırmak için parantezi boş bırakın: metin.split().');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: negative count',
     'negative_count',
     'Kaç kez yapılacağı eksi bir sayı olamaz. replace() için üçüncü argümanı çıkarın ya da 0 veya daha büyük bir sayı yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: length argument must be non-negative',
     'negative_length',
     'Uzunluk argümanı eksi olamaz. 0 ya da daha büyük bir sayı yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: int() base must be >= 2 and <= 36, or 0',
     'int_base_range',
     'int() için taban 2 ile 36 arasında olmalı: ikilik için int("1010", 2), on altılık için int("ff", 16).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: invalid hexadecimal floating-point string',
     'float_fromhex',
     'float.fromhex() yalnızca on altılık yazılmış bir sayı metnini çevirir, örneğin "0x1.8p1". Sıradan bir sayı için float(metin) yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: complex() arg is a malformed string',
     'complex_malformed',
     'complex() metni bir karmaşık sayı olarak okuyamadı. "1+2j" gibi, boşluksuz yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: byteorder must be either ''@1'' or ''@2''',
     'byteorder',
     'Bayt sırası ''@1'' ya da ''@2'' olarak yazılmalı.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: dictionary update sequence element <TYPE> has length #; # is required',
     'dict_update_length',
     'Sözlüğe dönüştürülen listenin <TYPE> numaralı öğesi # değerli, ama her öğe # değerli bir (anahtar, değer) çifti olmalı: dict([("a", 1), ("b", 2)]).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('KeyError: (x, y)',
     'key_tuple',
     'Sözlükte (x, y) anahtarı yok. Anahtar bir demetse, sözlüğe de aynı demetle konmuş olmalı; önce in ile denetleyin: if anahtar in sozluk:');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() takes no arguments',
     'class_takes_no_arguments',
     'func() argüman almıyor. Bir sınıfsa, argümanları alan __init__ yöntemi yok ya da adı yanlış yazılmış: iki alt çizgiyle, __init__ olarak yazın (__int__ ya da _init_ değil) ve ilk parametresi self olsun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: the JSON object must be str, bytes or bytearray, not <TYPE>',
     'json_loads_type',
     'json.loads() bir metin bekler; burada <TYPE> türünde bir değer verildi. Bir dosyadan okuyacaksanız json.load(dosya) kullanın (sonunda s olmadan).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: Object of type <TYPE> is not JSON serializable',
     'json_not_serializable',
     '<TYPE> türündeki değerler JSON''a yazılamaz. JSON yalnızca metin, sayı, liste, sözlük, True, False ve None tutar; örneğin bir kümeyi list() ile listeye çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: write() argument must be str, not <TYPE>',
     'write_type',
     'Dosyaya yalnızca metin yazılabilir; burada <TYPE> türünde bir değer verildi. Sayıyı önce str() ile metne çevirin, örneğin: dosya.write(str(sayi))');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() argument must be str, not <TYPE>',
     'argument_must_be_str',
     'func() bir metin ister, ama <TYPE> türünde bir değer verildi. Değeri tırnak içinde yazın ya da str() ile metne çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: int() argument must be a string, a bytes-like object or a real number, not {''builtin_function_or_method''}',
     'int_argument_builtin_function_or_method',
     'int() bir fonksiyonun ya da metodun kendisini değil, onun verdiği sonucu çevirir. Burada adın sonunda parantez yok, bu yüzden fonksiyon çağrılmamış: çağırmak için parantez ekleyin, örneğin int(input()) ya da int(metin.strip()).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: int() argument must be a string, a bytes-like object or a real number, not {''method''}',
     'int_argument_method',
     'int() bir fonksiyonun ya da metodun kendisini değil, onun verdiği sonucu çevirir. Burada adın sonunda parantez yok, bu yüzden fonksiyon çağrılmamış: çağırmak için parantez ekleyin, örneğin int(input()) ya da int(metin.strip()).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: int() argument must be a string, a bytes-like object or a real number, not {''function''}',
     'int_argument_function',
     'int() bir fonksiyonun ya da metodun kendisini değil, onun verdiği sonucu çevirir. Burada adın sonunda parantez yok, bu yüzden fonksiyon çağrılmamış: çağırmak için parantez ekleyin, örneğin int(input()) ya da int(metin.strip()).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: int() argument must be a string, a bytes-like object or a real number, not ''@1''',
     'int_argument',
     'int() fonksiyonuna bir metin ya da sayı verilmelidir; burada ''@1'' türünde bir değer verildi.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: invalid literal for int() with base #: ''@1''',
     'int_literal',
     '''@1'' değeri # tabanında bir tam sayıya (int) çevrilemez. Çevrilecek metnin yalnızca rakamlardan oluştuğundan emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: could not convert string to float: ''@1''',
     'float_literal',
     '''@1'' değeri ondalıklı bir sayıya (float) çevrilemez. Metnin bir sayı olduğundan ve ondalık ayırıcı olarak virgül değil nokta kullandığınızdan emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: too many values to unpack (expected #)',
     'unpack_too_many',
     'Eşittirin sağında soldaki # değişkene dağıtılabilecek olandan daha çok değer var. Değişkenlerin ve değerlerin sayısını eşitleyin. Hata bir for döngüsündeyse: bir sözlüğün anahtarlarını ve değerlerini birlikte gezmek için items() kullanın (for ad, numara in sozluk.items():), bir listenin öğelerini sıra numaralarıyla gezmek için enumerate() kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: not enough values to unpack (expected #, got #)',
     'unpack_not_enough',
     'Eşittirin solunda # değişken var ama sağda yalnızca # değer bulundu. Değişkenlerin ve değerlerin sayısını eşitleyin. Hata bir for döngüsündeyse: bir sözlüğün anahtarlarını ve değerlerini birlikte gezmek için items() kullanın (for ad, numara in sozluk.items():).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: list.remove(x): x not in list',
     'list_remove',
     'remove() ile listeden çıkarılmak istenen değer listede yok. Önce in ile değerin listede olup olmadığını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: max() arg is an empty sequence',
     'max_empty',
     'Boş bir listenin en büyük değeri bulunamaz. max() kullanmadan önce listenin boş olmadığını denetleyin: if liste:');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: min() arg is an empty sequence',
     'min_empty',
     'Boş bir listenin en küçük değeri bulunamaz. min() kullanmadan önce listenin boş olmadığını denetleyin: if liste:');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: substring not found',
     'substring_not_found',
     'index() ile aranan parça metinde yok. Aramadan önce in ile denetleyin ya da bulamayınca hata yerine -1 veren find() yöntemini kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: range() arg 3 must not be zero',
     'range_step_zero',
     'range() fonksiyonunun üçüncü değeri adımdır ve sıfır olamaz; sıfır adımla sayılar hiç ilerlemez. Birer birer saymak için 1 yazın, örneğin: range(0, 10, 1)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: factorial() not defined for negative values',
     'factorial_negative',
     'Negatif bir sayının faktöriyeli yoktur. factorial() fonksiyonuna 0 ya da daha büyük bir tam sayı verin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: Unknown format code ? for object of type {''str''}',
     'format_code_on_str',
     'Biçim kodu (örneğin .2f) yalnızca sayılarda kullanılabilir; buradaki değer bir metin. Önce float() ya da int() ile sayıya çevirin, örneğin: f"{float(fiyat):.2f}"');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: I/O operation on closed file.',
     'closed_file',
     'Dosya kapatıldıktan sonra kullanılmaya çalışıldı. Okuma ve yazma işlerini close() satırından önce yapın ya da with open(...) as dosya: bloğunun içinde kalın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: must have exactly one of create/read/write/append mode',
     'open_mode_combined',
     'Dosya açma kipi olarak okuma ile yazma birlikte yazılamaz. Okumak için "r", yazmak için "w", sonuna eklemek için "a" kullanın; hem okuyup hem yazmak için "r+" yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: invalid mode: ''@1''',
     'open_mode_invalid',
     '''@1'' geçerli bir dosya açma kipi değil. Okumak için "r", yazmak için "w", sonuna eklemek için "a" kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: day is out of range for month',
     'date_day_range',
     'Bu ayda o gün yok; örneğin şubat en çok 29 gündür. Günü ve ayı denetleyin: date(yıl, ay, gün) sırasıyla yazılır.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: month must be in 1..12',
     'date_month_range',
     'Ay 1 ile 12 arasında olmalıdır. Sıranın date(yıl, ay, gün) olduğunu unutmayın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: time data ''@1'' does not match format ''@2''',
     'strptime_format',
     '''@1'' tarihi ''@2'' biçimine uymuyor. Biçimi tarihin yazılışına göre yazın; örneğin 12.03.2024 için "%d.%m.%Y" kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: empty range for randrange() <TEXT>',
     'randrange_empty',
     'randint() için önce küçük sonra büyük sayı yazılır; burada ilk sayı ikinciden büyük. Sırayı düzeltin: random.randint(1, 10)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: non-integer arg # for randrange()',
     'randrange_non_integer',
     'randint() ve randrange() yalnızca tam sayılarla çalışır; ondalıklı bir sayı verildi. Sayıyı int() ile çevirin ya da ondalıklı rastgele sayı için random.uniform() kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: Sample larger than population or is negative',
     'sample_too_large',
     'random.sample() listeden, listede olandan daha çok öğe seçemez. Seçilecek sayıyı listenin uzunluğundan büyük yazmayın ya da tekrar edebilen seçim için random.choices() kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: math domain error',
     'math_domain',
     'Matematik fonksiyonuna tanımlı olmadığı bir değer verildi; örneğin negatif bir sayının karekökü ya da sıfırın logaritması alınamaz.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndexError: list index out of range',
     'list_index',
     'Listede olmayan bir sıra numarasına erişilmeye çalışıldı. Sıra numaraları 0 ile başlar ve listenin uzunluğundan bir eksikte biter.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndexError: list assignment index out of range',
     'list_assignment_index',
     'Listede olmayan bir sıra numarasına değer atanmaya çalışıldı. Listenin sonuna yeni bir öğe eklemek için append() kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndexError: string index out of range',
     'string_index',
     'Metinde olmayan bir sıra numarasındaki karaktere erişilmeye çalışıldı. Sıra numaraları 0 ile başlar ve metnin uzunluğundan bir eksikte biter.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndexError: tuple index out of range',
     'tuple_index',
     'Demette olmayan bir sıra numarasına erişilmeye çalışıldı. Sıra numaraları 0 ile başlar.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndexError: pop index out of range',
     'pop_index',
     'pop() ile verilen sırada bir öğe yok. Sıra numaraları 0 ile başlar ve len(liste) - 1 ile biter.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndexError: Cannot choose from an empty sequence',
     'choice_empty',
     'random.choice() boş bir listeden seçim yapamaz. Önce listenin boş olmadığını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndexError: pop from empty list',
     'pop_empty',
     'Boş bir listeden pop() ile öğe alınamaz. Önce listenin boş olmadığını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('KeyError: ''@1''',
     'key_quoted',
     'Sözlükte ''@1'' anahtarı yok. Anahtarın adını denetleyin ya da anahtar yoksa hata vermeyen get() yöntemini kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('KeyError: ?',
     'key_other',
     'Sözlükte ? anahtarı yok. Anahtarı denetleyin ya da anahtar yoksa hata vermeyen get() yöntemini kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ZeroDivisionError: division by zero',
     'division_by_zero',
     'Bir sayı sıfıra bölünemez. Bölmeden önce bölenin sıfır olmadığını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ZeroDivisionError: float division by zero',
     'float_division_by_zero',
     'Bir sayı sıfıra bölünemez. Bölmeden önce bölenin sıfır olmadığını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ZeroDivisionError: integer division or modulo by zero',
     'integer_division_by_zero',
     'Tam sayı bölmesinde (//) ya da kalan bulmada (%) bölen sıfır olamaz. İşlemden önce bölenin sıfır olmadığını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ZeroDivisionError: integer modulo by zero',
     'integer_modulo_by_zero',
     'Kalan bulmada (%) bölen sıfır olamaz. İşlemden önce bölenin sıfır olmadığını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: ''@1'' object has no attribute ''@2''. Did you mean: ''@3''?',
     'attribute_did_you_mean',
     '''@1'' türündeki değerin bu adda bir özelliği ya da yöntemi yok: ''@2''. Bunu mu demek istediniz: ''@3''?');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''length''}',
     'attr_str_length',
     'Metinlerin uzunluğu bir yöntemle değil, len() fonksiyonuyla bulunur: len(metin)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''size''}',
     'attr_str_size',
     'Metinlerin uzunluğu bir yöntemle değil, len() fonksiyonuyla bulunur: len(metin)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''len''}',
     'attr_str_len',
     'Metinlerin uzunluğu bir yöntemle değil, len() fonksiyonuyla bulunur: len(metin)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''uzunluk''}',
     'attr_str_uzunluk',
     'Metinlerin uzunluğu bir yöntemle değil, len() fonksiyonuyla bulunur: len(metin)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''count_chars''}',
     'attr_str_count_chars',
     'Metinlerin uzunluğu bir yöntemle değil, len() fonksiyonuyla bulunur: len(metin)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''toUpperCase''}',
     'attr_str_toUpperCase',
     'Bir metni büyük harfe çevirmek için upper() yöntemi kullanılır: metin.upper()');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''uppercase''}',
     'attr_str_uppercase',
     'Bir metni büyük harfe çevirmek için upper() yöntemi kullanılır: metin.upper()');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''toupper''}',
     'attr_str_toupper',
     'Bir metni büyük harfe çevirmek için upper() yöntemi kullanılır: metin.upper()');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''buyut''}',
     'attr_str_buyut',
     'Bir metni büyük harfe çevirmek için upper() yöntemi kullanılır: metin.upper()');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''buyuk''}',
     'attr_str_buyuk',
     'Bir metni büyük harfe çevirmek için upper() yöntemi kullanılır: metin.upper()');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''buyukharf''}',
     'attr_str_buyukharf',
     'Bir metni büyük harfe çevirmek için upper() yöntemi kullanılır: metin.upper()');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''toLowerCase''}',
     'attr_str_toLowerCase',
     'Bir metni küçük harfe çevirmek için lower() yöntemi kullanılır: metin.lower()');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''lowercase''}',
     'attr_str_lowercase',
     'Bir metni küçük harfe çevirmek için lower() yöntemi kullanılır: metin.lower()');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''tolower''}',
     'attr_str_tolower',
     'Bir metni küçük harfe çevirmek için lower() yöntemi kullanılır: metin.lower()');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''kucult''}',
     'attr_str_kucult',
     'Bir metni küçük harfe çevirmek için lower() yöntemi kullanılır: metin.lower()');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''kucuk''}',
     'attr_str_kucuk',
     'Bir metni küçük harfe çevirmek için lower() yöntemi kullanılır: metin.lower()');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''kucukharf''}',
     'attr_str_kucukharf',
     'Bir metni küçük harfe çevirmek için lower() yöntemi kullanılır: metin.lower()');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''contains''}',
     'attr_str_contains',
     'Bir metnin içinde başka bir metin olup olmadığını in ile denetleyin: if "Python" in cumle:');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''includes''}',
     'attr_str_includes',
     'Bir metnin içinde başka bir metin olup olmadığını in ile denetleyin: if "Python" in cumle:');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''icerir''}',
     'attr_str_icerir',
     'Bir metnin içinde başka bir metin olup olmadığını in ile denetleyin: if "Python" in cumle:');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''append''}',
     'attr_str_append',
     'Metinler (str) değiştirilemez, bu yüzden append() gibi bir ekleme yöntemleri yoktur. Metnin sonuna ekleme yapmak için + ile yeni bir metin oluşturun: metin = metin + "!". Bir listeye eklemek istediyseniz değişkenin gerçekten bir liste olduğunu denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''push''}',
     'attr_str_push',
     'Metinler (str) değiştirilemez, bu yüzden append() gibi bir ekleme yöntemleri yoktur. Metnin sonuna ekleme yapmak için + ile yeni bir metin oluşturun: metin = metin + "!". Bir listeye eklemek istediyseniz değişkenin gerçekten bir liste olduğunu denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''add''}',
     'attr_str_add',
     'Metinler (str) değiştirilemez, bu yüzden append() gibi bir ekleme yöntemleri yoktur. Metnin sonuna ekleme yapmak için + ile yeni bir metin oluşturun: metin = metin + "!". Bir listeye eklemek istediyseniz değişkenin gerçekten bir liste olduğunu denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''ekle''}',
     'attr_str_ekle',
     'Metinler (str) değiştirilemez, bu yüzden append() gibi bir ekleme yöntemleri yoktur. Metnin sonuna ekleme yapmak için + ile yeni bir metin oluşturun: metin = metin + "!". Bir listeye eklemek istediyseniz değişkenin gerçekten bir liste olduğunu denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''reverse''}',
     'attr_str_reverse',
     'Metinlerin reverse() yöntemi yoktur. Bir metni ters çevirmek için dilimleme kullanın, örneğin: metin[::-1]');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''ters''}',
     'attr_str_ters',
     'Metinlerin reverse() yöntemi yoktur. Bir metni ters çevirmek için dilimleme kullanın, örneğin: metin[::-1]');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''tersle''}',
     'attr_str_tersle',
     'Metinlerin reverse() yöntemi yoktur. Bir metni ters çevirmek için dilimleme kullanın, örneğin: metin[::-1]');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''indexOf''}',
     'attr_str_indexOf',
     'Bir metinde bir harfin ya da parçanın yerini find() bulur: metin.find("a"). Bir sıradaki harfe köşeli parantezle erişilir: metin[0]');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''charAt''}',
     'attr_str_charAt',
     'Bir metinde bir harfin ya da parçanın yerini find() bulur: metin.find("a"). Bir sıradaki harfe köşeli parantezle erişilir: metin[0]');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''substring''}',
     'attr_str_substring',
     'Metnin bir parçasını almak için dilimleme kullanılır: metin[1:4] 1. sıradan 4. sıraya kadar (4 hariç) olan harfleri verir.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''substr''}',
     'attr_str_substr',
     'Metnin bir parçasını almak için dilimleme kullanılır: metin[1:4] 1. sıradan 4. sıraya kadar (4 hariç) olan harfleri verir.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''slice''}',
     'attr_str_slice',
     'Metnin bir parçasını almak için dilimleme kullanılır: metin[1:4] 1. sıradan 4. sıraya kadar (4 hariç) olan harfleri verir.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute {''equals''}',
     'attr_str_equals',
     'İki metin == ile karşılaştırılır: if metin == "evet":');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''push''}',
     'attr_list_push',
     'Listenin sonuna öğe eklemek için append() kullanılır: liste.append(5)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''add''}',
     'attr_list_add',
     'Listenin sonuna öğe eklemek için append() kullanılır: liste.append(5)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''ekle''}',
     'attr_list_ekle',
     'Listenin sonuna öğe eklemek için append() kullanılır: liste.append(5)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''insertLast''}',
     'attr_list_insertLast',
     'Listenin sonuna öğe eklemek için append() kullanılır: liste.append(5)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''length''}',
     'attr_list_length',
     'Listenin eleman sayısı bir yöntemle değil, len() fonksiyonuyla bulunur: len(liste)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''size''}',
     'attr_list_size',
     'Listenin eleman sayısı bir yöntemle değil, len() fonksiyonuyla bulunur: len(liste)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''len''}',
     'attr_list_len',
     'Listenin eleman sayısı bir yöntemle değil, len() fonksiyonuyla bulunur: len(liste)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''uzunluk''}',
     'attr_list_uzunluk',
     'Listenin eleman sayısı bir yöntemle değil, len() fonksiyonuyla bulunur: len(liste)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''count_items''}',
     'attr_list_count_items',
     'Listenin eleman sayısı bir yöntemle değil, len() fonksiyonuyla bulunur: len(liste)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''join''}',
     'attr_list_join',
     'join() listenin değil, metnin yöntemidir: araya konacak metinle çağrılır ve listeyi alır: " ".join(liste). Listedeki öğeler metin olmalıdır.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''contains''}',
     'attr_list_contains',
     'Bir değerin listede olup olmadığını in ile denetleyin: if 5 in liste:');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''includes''}',
     'attr_list_includes',
     'Bir değerin listede olup olmadığını in ile denetleyin: if 5 in liste:');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''icerir''}',
     'attr_list_icerir',
     'Bir değerin listede olup olmadığını in ile denetleyin: if 5 in liste:');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''sil''}',
     'attr_list_sil',
     'Listeden bir değeri çıkarmak için remove() kullanılır: liste.remove(5). Bir sıradaki öğeyi çıkarmak için pop() kullanın, örneğin: liste.pop(0)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''delete''}',
     'attr_list_delete',
     'Listeden bir değeri çıkarmak için remove() kullanılır: liste.remove(5). Bir sıradaki öğeyi çıkarmak için pop() kullanın, örneğin: liste.pop(0)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''removeAt''}',
     'attr_list_removeAt',
     'Listeden bir değeri çıkarmak için remove() kullanılır: liste.remove(5). Bir sıradaki öğeyi çıkarmak için pop() kullanın, örneğin: liste.pop(0)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''sirala''}',
     'attr_list_sirala',
     'Listeyi sıralamak için sort() kullanılır: liste.sort()');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''sortList''}',
     'attr_list_sortList',
     'Listeyi sıralamak için sort() kullanılır: liste.sort()');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''split''}',
     'attr_list_split',
     'split() listenin değil, metnin yöntemidir; bir metni parçalayıp liste yapar. Elinizdeki değer zaten bir liste.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''lower''}',
     'attr_list_lower',
     'Bu bir metin yöntemidir, listede kullanılamaz. Listedeki her metne ayrı ayrı uygulayın: for kelime in liste: print(kelime.lower())');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''upper''}',
     'attr_list_upper',
     'Bu bir metin yöntemidir, listede kullanılamaz. Listedeki her metne ayrı ayrı uygulayın: for kelime in liste: print(kelime.lower())');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute {''strip''}',
     'attr_list_strip',
     'Bu bir metin yöntemidir, listede kullanılamaz. Listedeki her metne ayrı ayrı uygulayın: for kelime in liste: print(kelime.lower())');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''dict''} object has no attribute {''has_key''}',
     'attr_dict_has_key',
     'Sözlükte bir anahtarın olup olmadığını in ile denetleyin: if "Ali" in sozluk:');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''dict''} object has no attribute {''containsKey''}',
     'attr_dict_containsKey',
     'Sözlükte bir anahtarın olup olmadığını in ile denetleyin: if "Ali" in sozluk:');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''dict''} object has no attribute {''contains''}',
     'attr_dict_contains',
     'Sözlükte bir anahtarın olup olmadığını in ile denetleyin: if "Ali" in sozluk:');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''dict''} object has no attribute {''append''}',
     'attr_dict_append',
     'Sözlüğe yeni bir anahtar ile değer köşeli parantezle eklenir: sozluk["Ali"] = 85');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''dict''} object has no attribute {''push''}',
     'attr_dict_push',
     'Sözlüğe yeni bir anahtar ile değer köşeli parantezle eklenir: sozluk["Ali"] = 85');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''dict''} object has no attribute {''add''}',
     'attr_dict_add',
     'Sözlüğe yeni bir anahtar ile değer köşeli parantezle eklenir: sozluk["Ali"] = 85');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''dict''} object has no attribute {''ekle''}',
     'attr_dict_ekle',
     'Sözlüğe yeni bir anahtar ile değer köşeli parantezle eklenir: sozluk["Ali"] = 85');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''dict''} object has no attribute {''put''}',
     'attr_dict_put',
     'Sözlüğe yeni bir anahtar ile değer köşeli parantezle eklenir: sozluk["Ali"] = 85');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''dict''} object has no attribute {''length''}',
     'attr_dict_length',
     'Sözlükteki anahtar sayısı len() fonksiyonuyla bulunur: len(sozluk)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''dict''} object has no attribute {''size''}',
     'attr_dict_size',
     'Sözlükteki anahtar sayısı len() fonksiyonuyla bulunur: len(sozluk)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''dict''} object has no attribute {''len''}',
     'attr_dict_len',
     'Sözlükteki anahtar sayısı len() fonksiyonuyla bulunur: len(sozluk)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''int''} object has no attribute {''isdigit''}',
     'attr_int_isdigit',
     'isdigit() metinlerin yöntemidir; bu değer zaten bir tam sayı (int). Bir girdinin sayı olup olmadığını int()''e çevirmeden önce denetleyin: if metin.isdigit():');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''int''} object has no attribute {''isnumeric''}',
     'attr_int_isnumeric',
     'isdigit() metinlerin yöntemidir; bu değer zaten bir tam sayı (int). Bir girdinin sayı olup olmadığını int()''e çevirmeden önce denetleyin: if metin.isdigit():');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''int''} object has no attribute {''isdecimal''}',
     'attr_int_isdecimal',
     'isdigit() metinlerin yöntemidir; bu değer zaten bir tam sayı (int). Bir girdinin sayı olup olmadığını int()''e çevirmeden önce denetleyin: if metin.isdigit():');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''int''} object has no attribute {''append''}',
     'attr_int_append',
     'Bu değer bir tam sayı (int), liste değil. Bir listeye eklemek istiyorsanız önce bir liste oluşturun: sayilar = [] ve sonra sayilar.append(5)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''int''} object has no attribute {''add''}',
     'attr_int_add',
     'Bu değer bir tam sayı (int), liste değil. Bir listeye eklemek istiyorsanız önce bir liste oluşturun: sayilar = [] ve sonra sayilar.append(5)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''int''} object has no attribute {''push''}',
     'attr_int_push',
     'Bu değer bir tam sayı (int), liste değil. Bir listeye eklemek istiyorsanız önce bir liste oluşturun: sayilar = [] ve sonra sayilar.append(5)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''int''} object has no attribute {''length''}',
     'attr_int_length',
     'Sayıların uzunluğu olmaz. Basamak sayısını bulmak için önce metne çevirin, örneğin: len(str(sayi))');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''int''} object has no attribute {''len''}',
     'attr_int_len',
     'Sayıların uzunluğu olmaz. Basamak sayısını bulmak için önce metne çevirin, örneğin: len(str(sayi))');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''int''} object has no attribute {''size''}',
     'attr_int_size',
     'Sayıların uzunluğu olmaz. Basamak sayısını bulmak için önce metne çevirin, örneğin: len(str(sayi))');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''int''} object has no attribute {''upper''}',
     'attr_int_upper',
     'Bu bir metin yöntemidir, tam sayılarda (int) kullanılamaz. Değeri gerçekten metin olarak işleyecekseniz önce str() ile çevirin, örneğin: str(sayi)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''int''} object has no attribute {''lower''}',
     'attr_int_lower',
     'Bu bir metin yöntemidir, tam sayılarda (int) kullanılamaz. Değeri gerçekten metin olarak işleyecekseniz önce str() ile çevirin, örneğin: str(sayi)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''int''} object has no attribute {''strip''}',
     'attr_int_strip',
     'Bu bir metin yöntemidir, tam sayılarda (int) kullanılamaz. Değeri gerçekten metin olarak işleyecekseniz önce str() ile çevirin, örneğin: str(sayi)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''int''} object has no attribute {''split''}',
     'attr_int_split',
     'Bu bir metin yöntemidir, tam sayılarda (int) kullanılamaz. Değeri gerçekten metin olarak işleyecekseniz önce str() ile çevirin, örneğin: str(sayi)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''int''} object has no attribute {''replace''}',
     'attr_int_replace',
     'Bu bir metin yöntemidir, tam sayılarda (int) kullanılamaz. Değeri gerçekten metin olarak işleyecekseniz önce str() ile çevirin, örneğin: str(sayi)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''float''} object has no attribute {''round''}',
     'attr_float_round',
     'Ondalıklı bir sayıyı yuvarlamak için round() fonksiyonu kullanılır: round(sayi, 2)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''NoneType''} object has no attribute ''@2''',
     'attr_none',
     'Bu değer None, yani “hiçbir şey”; bu yüzden ''@2'' gibi bir yöntemi yok. Çoğu zaman sebep, return ile bir değer geri vermeyen bir fonksiyonun sonucunu bir değişkene atamaktır. sort(), append(), reverse() gibi yöntemler de listeyi yerinde değiştirir ve None verir: liste = liste.sort() yerine yalnızca liste.sort() yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''str''} object has no attribute ''@2''',
     'attr_type_str',
     'Bu değer bir metin (str) ve ''@2'' adında bir yöntemi ya da özelliği yok. Kullanılabilecek yöntemlerden bazıları: upper(), lower(), strip(), split(), replace(), find(), count(), startswith(); uzunluk için len(metin).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''list''} object has no attribute ''@2''',
     'attr_type_list',
     'Bu değer bir liste (list) ve ''@2'' adında bir yöntemi ya da özelliği yok. Kullanılabilecek yöntemlerden bazıları: append(), insert(), remove(), pop(), sort(), reverse(), index(), count(); eleman sayısı için len(liste).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''dict''} object has no attribute ''@2''',
     'attr_type_dict',
     'Bu değer bir sözlük (dict) ve ''@2'' adında bir yöntemi ya da özelliği yok. Kullanılabilecek yöntemlerden bazıları: keys(), values(), items(), get(), pop(), update(); yeni anahtar eklemek için sozluk[anahtar] = deger.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''int''} object has no attribute ''@2''',
     'attr_type_int',
     'Bu değer bir tam sayı (int) ve ''@2'' adında bir yöntemi ya da özelliği yok. Kullanılabilecek yöntemlerden bazıları: sayılarla işlem yapmak için +, -, *, / gibi işleçleri ve abs(), round(), str() gibi fonksiyonları kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''float''} object has no attribute ''@2''',
     'attr_type_float',
     'Bu değer ondalıklı bir sayı (float) ve ''@2'' adında bir yöntemi ya da özelliği yok. Kullanılabilecek yöntemlerden bazıları: sayılarla işlem yapmak için +, -, *, / gibi işleçleri ve round(), int(), str() gibi fonksiyonları kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''tuple''} object has no attribute ''@2''',
     'attr_type_tuple',
     'Bu değer bir demet (tuple) ve ''@2'' adında bir yöntemi ya da özelliği yok. Kullanılabilecek yöntemlerden bazıları: count() ve index(); demetler değiştirilemez, ekleme yapacaksanız list() ile listeye çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''set''} object has no attribute ''@2''',
     'attr_type_set',
     'Bu değer bir küme (set) ve ''@2'' adında bir yöntemi ya da özelliği yok. Kullanılabilecek yöntemlerden bazıları: add(), remove(), discard(), union(), intersection().');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: {''bool''} object has no attribute ''@2''',
     'attr_type_bool',
     'Bu değer bir doğruluk değeri (bool: True ya da False) ve ''@2'' adında bir yöntemi ya da özelliği yok. Kullanılabilecek yöntemlerden bazıları: doğruluk değerleri if ve while koşullarında kullanılır.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: module {''datetime''} has no attribute ''@2''',
     'attr_datetime_module',
     'import datetime ile modülün kendisi gelir; ''@2'' ise modülün içindeki datetime sınıfının bir parçasıdır. datetime.datetime.now() yazın ya da programın başına from datetime import datetime yazıp datetime.now() kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: ''@1'' object has no attribute ''@2''',
     'attribute',
     '''@1'' türündeki değerin ''@2'' adında bir özelliği ya da yöntemi yok. Kendi yazdığınız bir sınıfsa, bu özelliği __init__ yönteminde self ile oluşturduğunuzdan (self.ad = ad gibi) ya da yöntemi sınıfın içinde tanımladığınızdan emin olun; adın yazılışını da denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: module ''@1'' has no attribute ''@2''. Did you mean: ''@3''?',
     'module_attribute_did_you_mean',
     '''@1'' modülünde bu adda bir şey yok: ''@2''. Bunu mu demek istediniz: ''@3''?');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: module ''@1'' has no attribute ''@2''',
     'module_attribute',
     '''@1'' modülünde ''@2'' adında bir şey yok. Adı doğru yazdığınızdan emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ModuleNotFoundError: No module named ''@1''; ''@2'' is not a package',
     'module_not_a_package',
     '''@2'' bir paket değil, bir modül: import ile yalnızca modülün kendisi alınır, içindeki bir fonksiyon ya da değer (''@1'') alınmaz. Modülü import ile alıp içindekini noktayla kullanın ya da from ile yalnızca o adı alın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ModuleNotFoundError: No module named ''@1''',
     'module_not_found',
     '''@1'' adında bir modül bulunamadı. Modülün adını doğru yazdığınızdan emin olun; başka bir paketin modülüyse önce o paketi kurun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ImportError: cannot import name ''@1'' from ''@2'' (@3)',
     'cannot_import_name',
     '''@2'' modülünde ''@1'' adında bir şey bulunamadığı için içe aktarılamadı. Adın yazılışını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndentationError: expected an indented block after ''@1'' statement on line #',
     'indented_block_after',
     '#. satırdaki ''@1'' ifadesinden sonra içeriden başlayan (girintili) bir kod bloğu gelmeli. Bloğun satırlarını dört boşluk içeriden başlatın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndentationError: expected an indented block after class definition on line #',
     'indented_block_after_class',
     '#. satırdaki class satırından sonra içeriden başlayan (girintili) bir kod bloğu gelmeli. Sınıfın yöntemlerini (def __init__(self): gibi) class satırından dört boşluk içeriden başlatın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndentationError: expected an indented block after function definition on line #',
     'indented_block_after_def',
     '#. satırdaki fonksiyon tanımından sonra içeriden başlayan (girintili) bir kod bloğu gelmeli. Fonksiyonun satırlarını dört boşluk içeriden başlatın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndentationError: expected an indented block',
     'indented_block',
     'Bu satırdan önce iki nokta (:) ile biten bir satır var; ardından içeriden başlayan (girintili) bir kod bloğu gelmeli.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndentationError: unexpected indent',
     'unexpected_indent',
     'Bu satır gereksiz yere içeriden (girintili) başlıyor. Satırın başındaki fazla boşlukları silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndentationError: unindent does not match any outer indentation level',
     'unindent_mismatch',
     'Bu satırın girintisi, üstteki blokların hiçbirinin girintisiyle aynı hizada değil. Satır başlarındaki boşlukları denetleyin ve Tab ile boşluğu karıştırmayın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: (unicode error) <TEXT>',
     'syntax_unicode_escape',
     'Bu satırdaki metnin içinde ters bölü (\) var ve Python onu ardından gelen harfle birlikte özel bir işaret sanıyor (\U, \n, \t gibi). Windows''taki bir dosya yolunu yazıyorsanız tırnağın önüne r koyun (r"C:\Users\ad\dosya.txt") ya da ters bölüler yerine / kullanın ("C:/Users/ad/dosya.txt").');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid syntax. It has => for >=.',
     'syntax_arrow_ge',
     'Python''da ''=>'' diye bir işaret yok. ''Büyük ya da eşit'' karşılaştırması için önce büyüktür, sonra eşittir işaretini yazın: => yerine >= (örneğin puan >= 50).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid syntax. It has =< for <=.',
     'syntax_arrow_le',
     'Python''da ''=<'' diye bir işaret yok. ''Küçük ya da eşit'' karşılaştırması için önce küçüktür, sonra eşittir işaretini yazın: =< yerine <= (örneğin yas <= 18).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid syntax. It has && for and.',
     'syntax_and_and',
     'Python''da ''&&'' işareti yok. İki koşulun ikisi de doğru olmalıysa koşulların arasına && yerine and yazın (örneğin a > 1 and a < 5).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid syntax. It has || for or.',
     'syntax_or_or',
     'Python''da ''||'' işareti yok. Koşullardan birinin doğru olması yetiyorsa koşulların arasına || yerine or yazın (örneğin x < 0 or x > 10).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid syntax. It has ! for not.',
     'syntax_bang_not',
     'Python''da bir koşulun tersi ''!'' ile değil, not sözcüğüyle yazılır: !bitti yerine not bitti yazın. ''Eşit değil'' karşılaştırması ise != ile yazılır.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid syntax. It has ++ for += 1.',
     'syntax_plus_plus',
     'Python''da ''++'' işleci yok. Bir değişkeni bir artırmak için sayac++ yerine sayac += 1 yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid syntax. It has -- for -= 1.',
     'syntax_minus_minus',
     'Python''da ''--'' işleci yok. Bir değişkeni bir azaltmak için sayac-- yerine sayac -= 1 yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid syntax. It has else if for elif.',
     'syntax_else_if',
     'Python''da ''else if'' diye iki sözcük yazılmaz: başka bir koşulu denemek için tek sözcük olan elif kullanılır. Satırdaki else if yerine elif yazın (örneğin elif not_ >= 50:).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid syntax. It has the keyword ''@1'' misspelt as ''@2''.',
     'syntax_misspelt_keyword',
     'Satırın başındaki ''@2'' Python''un bildiği bir sözcük değil; ''@1'' anahtar sözcüğünü yanlış yazmış olabilirsiniz. ''@2'' sözcüğünü ''@1'' olarak düzeltin (küçük harflerle).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: '':'' expected after dictionary key',
     'dict_key_colon',
     'Sözlükte her anahtardan sonra iki nokta (:) ve değeri gelir, örneğin {"elma": 12}. Bu satırda bir anahtardan sonra iki nokta yok. Ondalıklı bir sayıyı 12,5 gibi virgülle yazdıysanız Python virgülden sonrasını yeni bir anahtar sanar: ondalık ayırıcı olarak nokta kullanın (12.5).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid syntax. Perhaps you forgot a comma?',
     'forgot_comma',
     'Python bu satırı anlayamadı. Değerlerin arasına virgül koymayı unutmuş olabilirsiniz.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid syntax',
     'invalid_syntax',
     'Python bu satırı anlayamadı (yazım hatası). Eksik ya da fazla bir işaret, parantez ya da tırnak olup olmadığını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: unmatched ''@1''',
     'unmatched_closing',
     'Bu satırda açılmamış bir ''@1'' işareti kapatılıyor. Fazla olan kapatma işaretini silin ya da eksik açma işaretini ekleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: closing parenthesis ''@1'' does not match opening parenthesis ''@2''',
     'mismatched_parenthesis',
     '''@2'' ile açılan ifade ''@1'' ile kapatılmış. Açma ve kapatma işaretleri eş olmalıdır: ( ile ), [ ile ], { ile }.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: closing parenthesis ''@1'' does not match opening parenthesis ''@2'' on line #',
     'mismatched_parenthesis_line',
     '#. satırda ''@2'' ile açılan ifade ''@1'' ile kapatılmış. Açma ve kapatma işaretleri eş olmalıdır: ( ile ), [ ile ], { ile }.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid decimal literal',
     'invalid_decimal_literal',
     'Bir sayının hemen ardından harf gelmiş. Değişken adları rakamla başlayamaz (2sayi değil sayi2 yazın); çarpma yapacaksanız araya * koyun: 2 * x');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid non-printable character ?',
     'non_printable_character',
     'Satırda görünmeyen bir karakter var (genellikle bir web sayfasından ya da belgeden kopyalanan bölünmez boşluk). Satırdaki boşlukları silip klavyeden yeniden yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: ''break'' outside loop',
     'break_outside_loop',
     'break yalnızca bir for ya da while döngüsünün içinde kullanılabilir. Döngünün içine alın; programı bitirmek istiyorsanız if bloğunu ona göre düzenleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: ''continue'' not properly in loop',
     'continue_outside_loop',
     'continue yalnızca bir for ya da while döngüsünün içinde kullanılabilir.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: expected ''except'' or ''finally'' block',
     'try_without_except',
     'try: bloğundan hemen sonra bir except (ya da finally) bloğu gelmelidir. Hata olursa ne yapılacağını except: bloğuna yazın; except satırı try ile aynı hizada başlar.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot assign to True',
     'assign_to_true',
     'True (ve False, None) Python''un ayrılmış sözcükleridir, değişken adı olarak kullanılamaz. Başka bir ad seçin; örneğin devam = True');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot assign to False',
     'assign_to_false',
     'False (ve True, None) Python''un ayrılmış sözcükleridir, değişken adı olarak kullanılamaz. Başka bir ad seçin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: keyword argument repeated: ?',
     'keyword_repeated',
     '? argümanı aynı çağrıda iki kez yazılmış. Birini silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: non-default argument follows default argument',
     'default_before_plain',
     'Fonksiyon tanımında varsayılan değeri olan parametreler (ad="Ali" gibi) en sona yazılır. Varsayılan değeri olmayan parametreleri öne alın: def selamla(yas, ad="Ali"):');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: f-string: expecting ''@1''',
     'fstring_expecting',
     'f-metnindeki süslü parantez kapatılmamış. Her { işaretinin bir } eşi olmalı: f"Merhaba {ad}"');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: ''@1'' was never closed',
     'never_closed',
     'Açılan ''@1'' işareti hiç kapatılmamış. Karşılığı olan kapatma işaretini ekleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: unterminated string literal (detected at line #)',
     'unterminated_string',
     'Tırnakla başlayan metin aynı satırda kapatılmamış. Metnin sonuna, başındaki tırnağın aynısını koyun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: unterminated triple-quoted string literal (detected at line #)',
     'unterminated_triple',
     'Üç tırnakla başlayan metin hiç kapatılmamış. Metnin sonuna da aynı üç tırnağı koyun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: expected {''(''}',
     'expected_open_parenthesis',
     'Fonksiyon adından sonra parantez gelmeli; parametre yoksa da boş parantez yazılır: def selamla():');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: expected {'':''}',
     'expected_colon',
     'Bu satırın sonunda iki nokta (:) eksik. if, elif, else, for, while, def ve class satırları iki nokta ile biter.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: Missing parentheses in call to ''print''. Did you mean print(...)?',
     'print_parentheses',
     'print bir fonksiyondur ve parantezle çağrılır; örneğin print("Merhaba") yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid character ''@1'' (U+@2)',
     'invalid_character',
     'Satırda Python''un tanımadığı ''@1'' karakteri var. Bu karakteri silin ya da bir metnin içindeyse tırnak içine alın. Metni bir kelime işlemciden kopyaladıysanız eğik tırnakları (“ ” ‘ ’) klavyedeki düz tırnaklarla (" ya da '') değiştirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: ''@1'' outside function',
     'outside_function',
     '''@1'' yalnızca bir fonksiyonun içinde kullanılabilir.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot assign to ?',
     'cannot_assign',
     'Eşittirin soluna yalnızca bir değişken adı yazılabilir; buradaki ifadeye (?) değer atanamaz. Karşılaştırma yapacaksanız = yerine == kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: positional argument follows keyword argument',
     'positional_after_keyword',
     'Adıyla verilen argümanlardan (ad=değer) sonra adsız bir argüman yazılamaz. Önce adsız argümanları yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: leading zeros in decimal integer literals are not permitted; use an 0o prefix for octal integers',
     'leading_zeros',
     'Tam sayılar 0 ile başlayamaz. Sayı olarak kullanılacaksa başındaki sıfırları silin; sıfırlar değerin parçasıysa (telefon numarası, posta kodu gibi) değeri tırnak içinde metin olarak yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('RecursionError: maximum recursion depth exceeded',
     'recursion',
     'Fonksiyon kendini durmadan çağırdığı için en büyük özyineleme derinliği aşıldı. Özyinelemenin bir bitiş koşulu olduğundan ve bu koşula ulaşıldığından emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('RecursionError: maximum recursion depth exceeded while calling a Python object',
     'recursion_calling',
     'Fonksiyon kendini durmadan çağırdığı için en büyük özyineleme derinliği aşıldı. Özyinelemenin bir bitiş koşulu olduğundan ve bu koşula ulaşıldığından emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('RecursionError: maximum recursion depth exceeded in comparison',
     'recursion_comparison',
     'Fonksiyon kendini durmadan çağırdığı için en büyük özyineleme derinliği aşıldı. Özyinelemenin bir bitiş koşulu olduğundan emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('FileNotFoundError: [Errno #] No such file or directory: ''@1''',
     'file_not_found',
     '''@1'' adında bir dosya ya da klasör bulunamadı. Dosyanın adını ve programın çalıştığı klasörü denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IsADirectoryError: [Errno #] Is a directory: ''@1''',
     'is_a_directory',
     '''@1'' bir klasör; dosya gibi açılamaz. Klasörün içindeki bir dosyanın adını verin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('PermissionError: [Errno #] Permission denied: ''@1''',
     'permission_denied',
     '''@1'' dosyasına erişme izniniz yok. Başka bir dosya seçin ya da dosyayı kendi klasörünüze kopyalayın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('EOFError: EOF when reading a line',
     'eof_input',
     'input() okunacak bir giriş bulamadı; program girdi beklerken giriş kapandı.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid syntax. Maybe you meant ''@1'' or ''@2'' instead of ''@3''?',
     'assign_in_condition',
     'Koşulda = (atama) kullanılmış. İki değeri karşılaştırmak için ''@1'' yazın, örneğin: if sifre == "1234":');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot assign to ? ? here. Maybe you meant ''@1'' instead of ''@2''?',
     'cannot_assign_here_two',
     'Eşittirin soluna yalnızca bir değişken adı yazılabilir; burada solda bir fonksiyon çağrısı ya da bir ifade var. Karşılaştırma yapacaksanız = yerine ''@1'' kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot assign to ? here. Maybe you meant ''@1'' instead of ''@2''?',
     'cannot_assign_here',
     'Eşittirin soluna yalnızca bir değişken adı yazılabilir; burada solda bir değer ya da ifade var. Karşılaştırma yapacaksanız = yerine ''@1'' kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: chr() arg not in range(0x110000)',
     'chr_range',
     'chr() yalnızca 0 ile 1114111 arasındaki bir sayıyı karaktere çevirebilir. Verdiğiniz sayının eksi olmadığını ve çok büyük olmadığını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndexError: Replacement index # out of range for positional args tuple',
     'format_index',
     'Metindeki {} yer tutucuları format() içine yazılan değerlerden çok: # numaralı yer tutucunun değeri yok (sayma 0 ile başlar). Her {} için format() içine bir değer yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: ''@1'' is not in list',
     'not_in_list',
     '''@1'' listede yok, bu yüzden sırası bulunamadı. Aramadan önce değerin listede olup olmadığını in ile denetleyin, örneğin: if deger in liste:');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: ? is not in list',
     'not_in_list_value',
     '? listede yok, bu yüzden sırası bulunamadı. Önce değerin listede olup olmadığını in ile denetleyin: if deger in liste:');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: ? ? is not in list',
     'not_in_list_pair',
     'Aranan değer listede yok, bu yüzden sırası bulunamadı. Önce değerin listede olup olmadığını in ile denetleyin: if deger in liste:');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: list.index(x): x not in list',
     'not_in_list_old',
     'Aranan değer listede yok, bu yüzden sırası bulunamadı. Aramadan önce değerin listede olup olmadığını in ile denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ''@1'' is an invalid keyword argument for func()',
     'invalid_keyword',
     'func() fonksiyonunun ''@1'' adında bir argümanı yok. Adını doğru yazdığınızdan emin olun; print() için satır sonu end="" ve ayırıcı sep=" " ile verilir.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: type <TYPE> doesn''t define __round__ method',
     'round_type',
     'round() yalnızca sayıları yuvarlayabilir; burada <TYPE> türünde bir değer verildi. Metni önce float() ile sayıya çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('json.decoder.JSONDecodeError: Expecting value: line # column # (char #)',
     'json_expecting_value',
     'Okunan metin JSON değil ya da boş. Dosyanın boş olmadığını ve içinde JSON verisi olduğunu denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('json.decoder.JSONDecodeError: Expecting property name enclosed in double quotes: line # column # (char #)',
     'json_double_quotes',
     'JSON''da anahtarlar ve metinler çift tırnakla yazılır: {"ad": "Ali"}. Tek tırnak JSON''da geçerli değildir.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('json.decoder.JSONDecodeError: <TEXT>',
     'json_decode',
     'Okunan metin geçerli bir JSON değil (<TEXT>). Parantezlerin, virgüllerin ve çift tırnakların yerinde olduğunu denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('io.UnsupportedOperation: not writable',
     'file_not_writable',
     'Dosya okumak için açıldı, bu yüzden içine yazılamaz. Yazmak için dosyayı "w" (baştan yaz) ya da "a" (sonuna ekle) kipiyle açın: open("notlar.txt", "w")');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('io.UnsupportedOperation: not readable',
     'file_not_readable',
     'Dosya yazmak için açıldı, bu yüzden okunamaz. Okumak için dosyayı "r" kipiyle yeniden açın: open("notlar.txt", "r")');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('_csv.Error: iterable expected, not <TYPE>',
     'csv_row_type',
     'writerow() bir satırın değerlerini bir liste olarak bekler; burada tek bir <TYPE> verildi. Değeri köşeli parantez içinde verin, örneğin: yazici.writerow([5])');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('_csv.Error: <TEXT>',
     'csv_error',
     'CSV dosyası okunurken ya da yazılırken bir sorun çıktı (<TEXT>). Satırların ve ayırıcıların düzgün olduğunu denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('KeyboardInterrupt',
     'keyboard_interrupt',
     'Program Ctrl+C tuşlarıyla (ya da pencere kapatılarak) durduruldu; bu kodunuzda bir hata olduğu anlamına gelmez. Program kendiliğinden bitmiyorsa bir while döngüsünün bitiş koşulunu denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('MemoryError',
     'memory_error',
     'Program bilgisayarın belleğinden çok fazla yer istedi. Çok büyük bir liste ya da durmadan büyüyen bir döngü olup olmadığını denetleyin; örneğin [0] * 10 ** 12 gibi dev bir liste oluşturmayın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('MemoryError: <TEXT>',
     'memory_error_text',
     'Program bilgisayarın belleğinden çok fazla yer istedi (<TEXT>). Çok büyük bir liste ya da durmadan büyüyen bir döngü olup olmadığını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('StopIteration',
     'stop_iteration',
     'next() ile öğe istenen gezgin (iterator) bitti; verecek öğesi kalmadı. Öğeleri next() ile tek tek almak yerine for döngüsüyle gezin; for, öğeler bitince kendiliğinden durur.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('StopAsyncIteration',
     'stop_async_iteration',
     'anext() ile öğe istenen eşzamansız üreteç bitti; verecek öğesi kalmadı. Öğeleri async for döngüsüyle gezin; döngü öğeler bitince kendiliğinden durur.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('GeneratorExit',
     'generator_exit',
     'Bir üreteç (yield kullanan fonksiyon) kapatılırken GeneratorExit hatası dışarı çıktı. Bu hata üretecin kapatıldığını bildirir; kendiniz raise ya da throw() ile vermeyin, üreteci kapatmak için close() kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AssertionError',
     'assertion',
     'assert satırındaki koşul sağlanmadı. assert, “bu koşul doğru olmalı” diye denetler; koşuldaki değerleri print() ile yazdırıp hangi değerin beklediğiniz gibi olmadığını bulun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AssertionError: <TEXT>',
     'assertion_text',
     'assert satırındaki koşul sağlanmadı ve program kendi iletisini verdi: <TEXT>. Koşuldaki değerleri print() ile yazdırıp hangi değerin beklediğiniz gibi olmadığını bulun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NotImplementedError',
     'not_implemented',
     'Çağrılan yöntem henüz yazılmamış: üst sınıf onu alt sınıfların yazması için boş bıraktı. Kullandığınız alt sınıfa bu yöntemi kendi tanımıyla ekleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NotImplementedError: <TEXT>',
     'not_implemented_text',
     'Çağrılan yöntem ya da özellik henüz yazılmamış (<TEXT>). Kullandığınız alt sınıfa bu yöntemi kendi tanımıyla ekleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('RuntimeError: dictionary changed size during iteration',
     'dict_changed_size',
     'Bir sözlük for döngüsüyle gezilirken ona anahtar eklendi ya da silindi; Python buna izin vermez. Anahtarların bir kopyasını gezin: for ad in list(notlar): ya da değişiklikleri yeni bir sözlükte toplayın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('RuntimeError: Set changed size during iteration',
     'set_changed_size',
     'Bir küme for döngüsüyle gezilirken ona öğe eklendi ya da silindi. Kümenin bir kopyasını gezin: for x in list(kume):');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('RuntimeError: generator raised StopIteration',
     'generator_stop_iteration',
     'Bir üreteç (yield kullanan fonksiyon) içinde next() bitmiş bir gezgini çağırdı. Üretecin içinde next() yerine for döngüsü kullanın ya da üreteci return ile bitirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ExceptionGroup: <TEXT>',
     'exception_group',
     'Birlikte çalışan işlerden birinde ya da birkaçında hata çıktı ve Python bunları bir grup olarak bildirdi (<TEXT>). Asıl hatalar çıktı ekranındaki raporun altında numaralarıyla yazılıdır; her birini kendi satırında düzeltin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('BaseExceptionGroup: <TEXT>',
     'base_exception_group',
     'Birkaç hata birlikte, bir grup olarak bildirildi (<TEXT>); aralarında Ctrl+C gibi programı durduran bir olay da var. Asıl hatalar çıktı ekranındaki raporun altında numaralarıyla yazılıdır.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('OSError: [Errno #] File name too long: ''@1''',
     'file_name_too_long',
     'Dosya adı çok uzun. Büyük ihtimalle open() içine dosyanın adı yerine yazılacak metnin kendisi verildi: önce dosyayı kısa bir adla açın, metni sonra write() ile yazın, örneğin: dosya = open("notlar.txt", "w") ve dosya.write(not_metni)');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('OverflowError: math range error',
     'math_range',
     'Matematik fonksiyonunun sonucu ondalıklı sayıların sınırını aşacak kadar büyük. Daha küçük değerlerle hesaplayın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('OverflowError: cannot convert float infinity to integer',
     'infinity_to_int',
     'Sonsuz (inf) bir ondalıklı sayı tam sayıya çevrilemez. Sonsuzluğun nereden geldiğine bakın: çok büyük bir hesap ya da float("inf") olabilir.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('OverflowError: ()',
     'float_overflow',
     'Ondalıklı sayıyla yapılan işlemin sonucu çok büyük. Tam sayılarla çalışın (2 ** 5000 sınırsızdır) ya da daha küçük değerler kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TabError: inconsistent use of tabs and spaces in indentation',
     'tab_error',
     'Bu satırın girintisinde Tab ile boşluk karışık kullanılmış. Girintileri yalnızca boşlukla (her düzey için dört boşluk) yazın; satırın başındaki girintiyi silip yeniden verin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ConnectionRefusedError: [Errno #] Connection refused',
     'connection_refused',
     'Bağlanmak istenen adreste bağlantıyı kabul eden bir program yok. Adresi ve kapı (port) numarasını denetleyin; sunucu programı çalışıyor olmalı.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ConnectionResetError: [Errno #] Connection reset by peer',
     'connection_reset',
     'Karşı taraf bağlantıyı birden kapattı. Sunucunun çalıştığından emin olun ve bağlantıyı yeniden kurmayı deneyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('BrokenPipeError: [Errno #] Broken pipe',
     'broken_pipe',
     'Yazılan veriyi okuyacak taraf kapanmış (kırık boru). Karşı taraf okumayı bitirmeden yazmaya devam etmeyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('BlockingIOError: [Errno #] Resource temporarily unavailable',
     'blocking_io',
     'Okunacak veri henüz yok ve okuma beklemeyecek biçimde ayarlanmış. Veri gelene kadar bekleyin ya da okumayı beklemeli (blocking) yapın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ChildProcessError: [Errno #] No child processes',
     'no_child_process',
     'Beklenen bir alt süreç yok. wait() ya da waitpid() çağrısından önce gerçekten bir alt süreç başlatıldığını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ProcessLookupError: [Errno #] No such process',
     'no_such_process',
     'Bu numarada çalışan bir süreç (program) yok. Sürecin numarasını denetleyin; süreç çoktan bitmiş olabilir.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('FileExistsError: [Errno #] File exists: ''@1''',
     'file_exists',
     '''@1'' zaten var, yeniden oluşturulamaz. Oluşturmadan önce os.path.exists() ile denetleyin ya da klasör için os.makedirs(ad, exist_ok=True) kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NotADirectoryError: [Errno #] Not a directory: ''@1''',
     'not_a_directory',
     '''@1'' bir klasör değil, bir dosya; içindekiler listelenemez ya da içine girilemez. Klasörün adını verin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TimeoutError: timed out',
     'timed_out',
     'Beklenen yanıt verilen süre içinde gelmedi (zaman aşımı). Karşı tarafın çalıştığını denetleyin ya da bekleme süresini uzatın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ReferenceError: weakly-referenced object no longer exists',
     'weak_reference',
     'Zayıf başvuru (weakref) ile tutulan nesne artık yok; onu tutan başka bir değişken kalmadığı için silindi. Nesneyi sıradan bir değişkende de saklayın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('BufferError: Existing exports of data: object cannot be re-sized',
     'buffer_resize',
     'Üzerinde memoryview açıkken bytearray büyütülemez ya da küçültülemez. Önce memoryview''ı release() ile bırakın, sonra değiştirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('UnicodeDecodeError: ''@1'' codec ? decode byte ? in position #: <TEXT>',
     'unicode_decode',
     'Veri ''@1'' kodlamasıyla okunamadı; içinde bu kodlamaya uymayan bir bayt var. Dosya başka bir kodlamayla kaydedilmiş olabilir: open(ad, encoding="cp1254") gibi doğru kodlamayı verin ya da dosyayı UTF-8 olarak yeniden kaydedin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('UnicodeEncodeError: ''@1'' codec ? encode character ''@2'' in position #: <TEXT>',
     'unicode_encode',
     '''@2'' karakteri ''@1'' kodlamasıyla yazılamıyor; bu kodlamada Türkçe harfler yok. UTF-8 kullanın, örneğin: metin.encode("utf-8") ya da open(ad, "w", encoding="utf-8")');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('UnicodeTranslateError: <TEXT>',
     'unicode_translate',
     'Bir metin çevrilirken bir karakter çevrilemedi (<TEXT>). Metindeki karakterleri ve çeviri tablosunu denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('UnicodeError: encoding with {''idna''} codec failed ()',
     'idna_failed',
     'Alan adı (internet adresi) kodlanamadı: adresin bir parçası boş ya da 63 karakterden uzun. Adresi denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('LookupError: unknown encoding: ?',
     'unknown_encoding',
     '? adında bir karakter kodlaması yok. En çok kullanılanı "utf-8" olarak yazılır; Türkçe Windows dosyaları için "cp1254" kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('LookupError: unknown encoding: ',
     'unknown_encoding_empty',
     'Kodlamanın adı boş bırakılmış. Türkçe metinler için "utf-8" yazın, örneğin metin.encode("utf-8").');
-- The interpreter's own syntax messages, and the built-in types' run-time messages no row
-- above names: each message of the pinned interpreter with a row of its own (its development
-- cases are tests/data/messages/gelistirme).
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: {''await''} outside async function',
     'await_outside_async',
     'await yalnızca async def ile tanımlanmış bir fonksiyonun içinde kullanılabilir; bu satırın içinde olduğu fonksiyon düz def ile tanımlanmış. O fonksiyonun def satırını async def olarak yazın ve fonksiyonu asyncio.run() ile çalıştırın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: {''async with''} outside async function',
     'async_with_outside_async',
     'async with yalnızca async def ile tanımlanmış bir fonksiyonun içinde kullanılabilir. Fonksiyonun def satırını async def olarak yazın ya da async sözcüğünü silip düz with kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: {''async for''} outside async function',
     'async_for_outside_async',
     'async for yalnızca async def ile tanımlanmış bir fonksiyonun içinde kullanılabilir. Fonksiyonun def satırını async def olarak yazın ya da async sözcüğünü silip düz for kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: asynchronous comprehension outside of an asynchronous function',
     'async_comprehension_outside_async',
     'async for içeren bir liste üreteci yalnızca async def ile tanımlanmış bir fonksiyonun içinde kullanılabilir. Bu satırın içinde olduğu fonksiyonun def satırını async def olarak yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: ''return'' with value in async generator',
     'return_value_async_generator',
     'İçinde yield olan bir async def fonksiyonu (async üreteç) return ile değer döndüremez. return''den sonraki değeri silin ya da değeri yield ile verin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: ''break'', ''continue'' and ''return'' cannot appear in an except* block',
     'flow_in_except_star',
     'except* bloğunun içinde break, continue ve return kullanılamaz. Bloğun işini bitirip döngüden ya da fonksiyondan sonra çıkın (örneğin bir değişkene değer verip döngünün koşulunda ona bakın); gruplanmış hatalarla (ExceptionGroup) çalışmıyorsanız except* yerine except yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: {''yield''} inside list comprehension',
     'yield_in_list_comprehension',
     'yield, köşeli parantezle yazılan bir liste üretecinin ([... for ...]) içinde kullanılamaz. Yalnızca bir liste istiyorsanız yield sözcüğünü silin: [x for x in y]; değerleri tek tek vermek istiyorsanız bir for döngüsünün içinde yield x yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: {''yield''} inside <TEXT>',
     'yield_in_comprehension',
     'yield bir üretecin ya da kümenin, sözlüğün üretecinin ({... for ...}, (... for ...)) içinde kullanılamaz. yield sözcüğünü silin ya da değerleri bir for döngüsünün içinde yield ile verin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: {''tuple''} is an illegal expression for augmented assignment',
     'augmented_tuple',
     '+= ya da -= gibi bir işlem aynı anda yalnızca tek bir değişkeni değiştirebilir; bu satırda solda virgülle ayrılmış birden çok ad var. Her değişken için ayrı bir satır yazın (a += 1, sonra b += 1).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: ''x'' is an illegal expression for augmented assignment',
     'augmented_illegal',
     '+= ya da -= gibi bir işlemin solunda yalnızca bir değişken adı, bir öğe (liste[0]) ya da bir nitelik (nesne.ad) durabilir; bu satırda solda bir değer, bir çağrı ya da bir işlem var. Değişecek değişkeni sola yazın, örneğin toplam += 5.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: * argument may appear only once',
     'star_parameter_twice',
     'Bir fonksiyonun tanımında yalnızca bir tane *ad parametresi (fazladan verilen adsız değerleri toplar) olabilir. Fazla olan *''lı parametreyi silin ya da başındaki *''ı kaldırıp sıradan bir parametre yapın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: / may appear only once',
     'slash_twice',
     'Parametre listesinde / işareti (kendinden önceki parametrelerin yalnızca sırayla verilebileceğini bildirir) yalnızca bir kez yazılabilir. Fazla olan / işaretini silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: / must be ahead of *',
     'slash_after_star',
     'Parametre listesinde / işareti * işaretinden önce gelmelidir. / işaretini *''dan önceye alın ya da silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: at least one argument must precede /',
     'slash_first',
     'Parametre listesinde / işaretinden önce en az bir parametre olmalıdır: / kendinden öncekilerin yalnızca sırayla verilebileceğini bildirir. / işaretini parametrelerin arkasına yazın ya da silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: expected comma between / and *',
     'slash_star_comma',
     'Parametre listesinde / ile * arasında virgül olmalıdır: /* değil /, * yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: named arguments must follow bare *',
     'bare_star',
     'Parametre listesinde tek başına duran bir * varsa ondan sonra yalnızca adıyla verilecek en az bir parametre yazılmalıdır. Fazladan değerleri toplamak istiyorsanız *''ın arkasına bir ad yazın (*sayilar); istemiyorsanız * işaretini silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: var-positional argument cannot have default value',
     'star_parameter_default',
     '*ad parametresine (fazladan verilen adsız değerleri toplar) varsayılan değer verilemez: hiç değer verilmezse zaten boş bir demet olur. = işaretini ve ardından gelen değeri silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: var-keyword argument cannot have default value',
     'double_star_parameter_default',
     '**ad parametresine (adıyla verilen fazladan değerleri toplar) varsayılan değer verilemez: hiç değer verilmezse zaten boş bir sözlük olur. = işaretini ve ardından gelen değeri silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: arguments cannot follow var-keyword argument',
     'after_double_star_parameter',
     '**ad parametresi (adıyla verilen fazladan değerleri toplar) parametre listesinin en sonunda olmalıdır; ondan sonra başka parametre yazılamaz. Öteki parametreleri **''lı parametrenin önüne alın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: Function parameters cannot be parenthesized',
     'parameters_parenthesized',
     'def satırında parametreler ayrıca paranteze alınamaz: def topla((a, b)) değil def topla(a, b) yazılır. Fonksiyon bir demet (tuple) alacaksa onu tek bir parametreyle alıp fonksiyonun içinde açın: a, b = cift.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: Lambda expression parameters cannot be parenthesized',
     'lambda_parameters_parenthesized',
     'lambda''nın parametreleri paranteze alınmaz: lambda (x): x * x değil lambda x: x * x yazılır. Parantezin içinde birden çok ad varsa (lambda (a, b): ...) lambda bir demet (tuple) alıyor demektir; Python 3 onu parametrelerde açmaz: demeti tek bir adla alın ve öğelerine sırasıyla ulaşın (lambda t: t[1]).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: expected default value expression',
     'default_value_missing',
     'Bir parametrenin = işaretinden sonra varsayılan değeri yazılmamış. = işaretinden sonra bir değer yazın (örneğin kuvvet=2); varsayılan değer istemiyorsanız = işaretini silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: duplicate argument ''@1'' in function definition',
     'duplicate_parameter',
     'Fonksiyonun tanımında ''@1'' parametresi iki kez yazılmış; her parametrenin adı ayrı olmalıdır. İkincisine başka bir ad verin ve fonksiyonun içinde o değeri bu adla kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: Generator expression must be parenthesized',
     'generator_parenthesized',
     'Bir fonksiyona for ile yazılmış bir üreteç ifadesi başka değerlerle birlikte verildiğinde üreteç kendi parantezine alınmalıdır: sum(x * x for x in sayilar, 0) değil sum((x * x for x in sayilar), 0) yazılır.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: iterable argument unpacking follows keyword argument unpacking',
     'star_after_double_star',
     'Bir çağrıda *liste (sırayla verilecek değerleri açar), **sozluk''ten (adıyla verilecek değerleri açar) önce gelmelidir. *''lı değeri **''lı değerin önüne alın: f(*l, **d).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: positional argument follows keyword argument unpacking',
     'positional_after_double_star',
     'Bir çağrıda adsız (sırayla verilen) değerler **sozluk''ten önce gelmelidir. Adsız değeri **''lı değerin önüne alın: f(3, **d).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: expression cannot contain assignment, perhaps you meant "=="?',
     'call_argument_assignment',
     'Bir çağrının parantezinde bir işlemden, bir sayıdan ya da bir nitelikten sonra = var: çağrıda = yalnızca bir parametreye adıyla değer vermek içindir (sep=''-'' gibi), solunda bir ad durur. Karşılaştırma yapmak istiyorsanız = yerine == yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: did you forget parentheses around the comprehension target?',
     'comprehension_target_parentheses',
     'Liste üretecinde for''dan önce virgülle ayrılmış birden çok değer var: her öğe bir demet (tuple) olacaksa bu değerler paranteze alınmalıdır. [a, b for ...] değil [(a, b) for ...] yazılır.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: iterable unpacking cannot be used in comprehension',
     'comprehension_star',
     'Liste üretecinde for''dan önceki değer *g biçiminde açılamaz. Listeleri birleştirmek istiyorsanız iki for yazın: [x for g in gruplar for x in g]; listelerin kendisini istiyorsanız * işaretini silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: dict unpacking cannot be used in dict comprehension',
     'dict_comprehension_double_star',
     'Sözlük üretecinde ({... for ...}) bir sözlük **p biçiminde açılamaz. Sözlüklerin öğelerini tek tek alın: {k: v for p in parcalar for k, v in p.items()}.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot use a starred expression in a dictionary value',
     'dict_value_star',
     'Sözlükte bir anahtarın değeri *a biçiminde yazılamaz. * işaretini silin: {''x'': a} listenin kendisini değer yapar.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: expression expected after dictionary key and '':''',
     'dict_value_missing',
     'Sözlükte bir anahtarın iki noktasından (:) sonra değeri yazılmamış. İki noktadan sonra bir değer yazın, örneğin {''ali'': 0}.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: can''t use starred expression here',
     'star_alone',
     'Başında * olan bir değer (*a) burada tek başına kullanılamaz: * bir listeyi yalnızca başka bir listenin, bir demetin ya da bir çağrının içinde açar. * işaretini silin (b = a) ya da değeri bir listenin içine yazın (b = [*a]).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot use starred expression here',
     'star_in_parentheses',
     'Başında * olan bir değer (*a) parantez içinde tek başına kullanılamaz. * işaretini silin ya da değeri bir listenin veya çağrının içine yazın: print(*a).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot use double starred expression here',
     'double_star_in_parentheses',
     'Başında ** olan bir sözlük (**d) burada tek başına kullanılamaz: ** bir sözlüğü yalnızca başka bir sözlüğün ({**d}) ya da bir çağrının (f(**d)) içinde açar. ** işaretlerini ve fazla parantezi silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: starred assignment target must be in a list or tuple',
     'star_target_alone',
     'Atamanın solunda tek başına *ad yazılamaz: * başka adlarla birlikte yalnızca kalan değerleri toplar (ilk, *kalan = liste). Bütün değeri almak istiyorsanız * işaretini silin: kalan = [1, 2, 3].');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: multiple starred expressions in assignment',
     'star_target_twice',
     'Bir atamanın solunda yalnızca bir tane *ad olabilir (kalan değerleri o toplar). Birindeki * işaretini silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: only single target () can be annotated',
     'annotation_tuple',
     'Tür notu (ad: tür) yalnızca tek bir değişkene yazılabilir; bu satırda iki noktanın solunda virgülle ayrılmış birden çok ad var. Her değişkeni ayrı satırda yazın (a: int = 1) ya da tür notunu silin (a, b = 1, 2).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: illegal target for annotation',
     'annotation_illegal',
     'Satırda bir ifadeden sonra iki nokta (:) var ve Python bunu bir tür notu (değişken: tür) sandı, ama iki noktanın solunda bir değişken adı değil bir çağrı ya da işlem var. Bir blok açıyorsanız baştaki if, for, while ya da def sözcüğünü, bir sözlük yazıyorsanız süslü parantezleri unutmuş olabilirsiniz.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot delete function call',
     'delete_call',
     'del yalnızca bir değişkeni (del x), bir öğeyi (del liste[0]) ya da bir niteliği (del nesne.ad) silebilir; bir fonksiyon çağrısını silemez. Listeden bir öğe çıkarmak istiyorsanız del sözcüğünü silip yalnızca liste.pop() yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot delete literal',
     'delete_literal',
     'del bir sayıyı ya da metni silemez; yalnızca bir değişkeni (del x), bir öğeyi (del liste[0]) ya da bir niteliği siler. Silmek istediğiniz değişkenin adını yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot delete <TEXT>',
     'delete_other',
     'del yalnızca bir değişkeni (del x), bir öğeyi (del liste[0]) ya da bir niteliği (del nesne.ad) silebilir; bu satırda del''den sonra bunlardan biri değil bir işlem var. Silmek istediğiniz değişkenin ya da öğenin adını yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot use assignment expressions with attribute',
     'walrus_attribute',
     ':= işleciyle yalnızca bir değişkene değer verilebilir, örneğin (x := 5); bir nesnenin niteliğine (nesne.ad) verilemez. := ile bir ad kullanın ya da niteliğe ayrı bir satırda = ile değer verin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot use assignment expressions with subscript',
     'walrus_subscript',
     ':= işleciyle yalnızca bir değişkene değer verilebilir, örneğin (x := 5); bir liste ya da sözlük öğesine (liste[0]) verilemez. := ile bir ad kullanın ya da öğeye ayrı bir satırda = ile değer verin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot use assignment expressions with <TEXT>',
     'walrus_other',
     ':= işlecinin solunda yalnızca bir değişken adı durabilir, örneğin (x := 5); bu satırda solunda bir değer ya da işlem var. Solundakini bir değişken adıyla değiştirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: assignment expression cannot be used in a comprehension iterable expression',
     'walrus_comprehension_iterable',
     ':= ile atama, bir liste üretecinin in''den sonraki kısmında (üzerinde dönülen değerde) kullanılamaz. Atamayı üreteçten önceki bir satıra yazın (liste = [1, 2]) ve üreteçte yalnızca adı kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: assignment expression cannot rebind comprehension iteration variable ''@1''',
     'walrus_comprehension_variable',
     ':= ile ''@1'' adına değer verilemez: ''@1'' bu liste üretecinin for kısmında zaten değer alıyor. := ile başka bir ad kullanın ya da atamayı silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: comprehension inner loop cannot rebind assignment expression target ''@1''',
     'walrus_comprehension_inner',
     'Liste üretecinin içteki for''u ''@1'' adına değer veriyor, ama bu ad üretecin içinde := ile de değer alıyor. İki yerde ayrı adlar kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: assignment expression within a comprehension cannot be used in a class body',
     'walrus_class_body',
     'Bir sınıfın gövdesinde, bir liste üretecinin içinde := ile atama yapılamaz. Atamayı silin ya da bu hesabı bir metoda ya da sınıfın dışına taşıyın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot have both ''except'' and ''except*'' on the same ''try''',
     'except_and_except_star',
     'Bir try bloğunda except ile except* birlikte kullanılamaz: bloğun bütün except satırları ya except ya da except* olmalıdır. Gruplanmış hatalarla (ExceptionGroup) çalışmıyorsanız * işaretlerini silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: expected one or more exception types',
     'except_star_type_missing',
     'except* satırında yakalanacak hata türü yazılmamış. * işaretinden sonra bir hata türü yazın, örneğin except* ValueError:');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: multiple exception types must be parenthesized',
     'except_types_parenthesized',
     'Birden çok hata türü tek bir except satırında yakalanacaksa türler paranteze alınmalıdır: except ValueError, TypeError: değil except (ValueError, TypeError): yazılır.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: default ''except:'' must be last',
     'bare_except_not_last',
     'Hata türü yazılmamış except: bloğu (her hatayı yakalar) try''ın except blokları arasında en sonda olmalıdır, yoksa ondan sonraki except blokları hiç çalışamaz. except: bloğunu öteki except bloklarının arkasına taşıyın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot use ''_'' as a target',
     'pattern_underscore_target',
     'case satırında as''tan sonra _ yazılamaz: _ kalıpta ''her şey'' demektir ve bir değer tutmaz. as''tan sonra bir ad yazın (case ''dur'' as komut) ya da as _ kısmını silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid pattern target',
     'pattern_target_invalid',
     'case satırında as''tan sonra yalnızca bir değişken adı yazılabilir; nokta ya da parantez içeren bir şey yazılamaz. as''tan sonra düz bir ad yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: positional patterns follow keyword patterns',
     'pattern_positional_after_keyword',
     'case satırındaki sınıf kalıbında sırayla verilen kalıplar, adıyla verilenlerden (x=1) önce gelmelidir. Sırayı değiştirin ya da hepsini adıyla yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: name capture ''@1'' makes remaining patterns unreachable',
     'pattern_capture_unreachable',
     'case ''@1'': her değere uyar (''@1'' bir değişken adı olarak her şeyi yakalar), bu yüzden ondan sonraki case satırları hiç çalışamaz. Bir değerle karşılaştırmak istiyorsanız değerin kendisini yazın; her şeyi yakalayan bu case''i en sona taşıyın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: wildcard makes remaining patterns unreachable',
     'pattern_wildcard_unreachable',
     'case _: her değere uyar, bu yüzden ondan sonraki case satırları hiç çalışamaz. case _: bloğunu en sona taşıyın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: multiple assignments to name ''@1'' in pattern',
     'pattern_name_twice',
     'Bir case kalıbında ''@1'' adı iki kez kullanılmış; kalıptaki her ad ayrı olmalıdır. İkincisine başka bir ad verin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: alternative patterns bind different names',
     'pattern_alternatives_names',
     'case satırında | ile ayrılmış kalıpların her biri aynı adları yakalamalıdır. Adları eşitleyin ya da kalıpları ayrı case satırlarına yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: real number required in complex literal',
     'pattern_complex_real',
     'case satırında bir karmaşık sayı kalıbı önce gerçek kısım, sonra sanal kısım olarak yazılır: 1 + 2j.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: imaginary number required in complex literal',
     'pattern_complex_imaginary',
     'case satırında + ya da - işaretinin sağında bir sanal sayı (j ile biten) olmalıdır, örneğin 1 + 2j; iki sıradan sayı toplanamaz. Toplamın kendisini yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: expected ''else'' after ''if'' expression',
     'conditional_else_missing',
     'Bu satırda bir koşullu ifade (değer if koşul else başka_değer) var ama else kısmı eksik: koşul doğru değilse hangi değerin verileceği yazılmalıdır. Satırın sonuna else ve bir değer ekleyin, ya da koşulu ayrı bir if bloğu olarak yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: trailing comma not allowed without surrounding parentheses',
     'import_trailing_comma',
     'from ... import satırı virgülle bitiyor. Virgülden sonra yüklenecek bir ad yoksa virgülü silin; adları birkaç satıra bölmek istiyorsanız paranteze alın: from math import (sqrt, pi).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: from __future__ imports must occur at the beginning of the file',
     'future_not_first',
     'from __future__ import satırı dosyanın en başında (yalnızca açıklamalardan ve belge metninden sonra) olmalıdır. Bu satırı dosyanın ilk satırına taşıyın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: future feature ? is not defined',
     'future_unknown',
     '__future__ modülünde böyle bir özellik yok. from __future__ satırındaki adı denetleyin (örneğin annotations) ya da satırı silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: not a chance',
     'future_braces',
     'from __future__ import braces Python''un bir şakasıdır: Python''da bloklar süslü parantezle değil, iki nokta (:) ve girintiyle yazılır. Bu satırı silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: import * only allowed at module level',
     'import_star_in_function',
     'from modül import * yalnızca programın en dışında yazılabilir, bir fonksiyonun içinde yazılamaz. Bu satırı programın başına taşıyın ya da kullandığınız adları tek tek yükleyin: from math import sqrt.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: name ''@1'' is parameter and global',
     'parameter_and_global',
     '''@1'' hem fonksiyonun parametresi hem de global olarak bildirilmiş; bir ad ikisi birden olamaz. Programın ''@1'' değişkenini değiştirecekseniz parametreye başka bir ad verin; parametreyi kullanacaksanız global satırını silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: name ''@1'' is parameter and nonlocal',
     'parameter_and_nonlocal',
     '''@1'' hem fonksiyonun parametresi hem de nonlocal olarak bildirilmiş; bir ad ikisi birden olamaz. Dıştaki fonksiyonun ''@1'' değişkenini değiştirecekseniz parametreye başka bir ad verin; parametreyi kullanacaksanız nonlocal satırını silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: name ''@1'' is nonlocal and global',
     'nonlocal_and_global',
     '''@1'' aynı fonksiyonda hem global hem nonlocal olarak bildirilmiş. Programın en dışındaki değişkense nonlocal satırını, dıştaki fonksiyonunsa global satırını silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: name ''@1'' is assigned to before global declaration',
     'assigned_before_global',
     '''@1'' bu fonksiyonda global diye bildirilmeden önce bir değer alıyor. global ''@1'' satırını fonksiyonun en başına, ''@1'' adının ilk geçtiği satırdan önceye taşıyın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: name ''@1'' is used prior to global declaration',
     'used_before_global',
     '''@1'' bu fonksiyonda global diye bildirilmeden önce kullanılıyor. global ''@1'' satırını fonksiyonun en başına, ''@1'' adının ilk geçtiği satırdan önceye taşıyın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: name ''@1'' is assigned to before nonlocal declaration',
     'assigned_before_nonlocal',
     '''@1'' nonlocal diye bildirilmeden önce bir değer alıyor. nonlocal ''@1'' satırını fonksiyonun en başına taşıyın; programın en dışındaysa nonlocal satırını silin (orada nonlocal kullanılamaz).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: name ''@1'' is used prior to nonlocal declaration',
     'used_before_nonlocal',
     '''@1'' nonlocal diye bildirilmeden önce kullanılıyor. nonlocal ''@1'' satırını fonksiyonun en başına taşıyın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: annotated name ''@1'' can''t be global',
     'annotated_global',
     '''@1'' global olarak bildirildiği fonksiyonun içinde tür notuyla (ad: tür = değer) yazılamaz. Tür notunu silin; yalnızca ''@1'' = değer yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: annotated name ''@1'' can''t be nonlocal',
     'annotated_nonlocal',
     '''@1'' nonlocal olarak bildirildiği fonksiyonun içinde tür notuyla (ad: tür = değer) yazılamaz. Tür notunu silin; yalnızca ''@1'' = değer yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: no binding for nonlocal ''@1'' found',
     'nonlocal_unbound',
     'nonlocal ''@1'' dıştaki fonksiyonun değişkeni demektir, ama dıştaki fonksiyonda ''@1'' diye bir değişken yok. Dıştaki fonksiyonda ''@1'' adına önce bir değer verin (''@1'' = 0); programın en dışındaki değişkeni kastediyorsanız nonlocal yerine global yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: nonlocal declaration not allowed at module level',
     'nonlocal_at_module',
     'nonlocal yalnızca iç içe fonksiyonlarda, içteki fonksiyonun içinde kullanılabilir; programın en dışında kullanılamaz. Bu satırı silin (en dıştaki değişkenler zaten her yerden okunur), ya da bir fonksiyonun içindeyseniz global yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot assign to __debug__',
     'assign_debug',
     '__debug__ Python''un kendi adıdır, ona değer verilemez. Değişkeninize başka bir ad verin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot assign to ? ?',
     'cannot_assign_two_words',
     '= işaretinin solunda bir değişken adı değil bir çağrı, bir işlem ya da bir koşullu ifade var; = sağdaki değeri soldaki ada verir. Değişkenin adını sola, değeri sağa yazın; karşılaştırma yapacaksanız == kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: too many statically nested blocks',
     'too_many_blocks',
     'Bu satırda çok fazla iç içe blok var (Python en çok 20 iç içe döngüye, try ya da with bloğuna izin verir). İç içe döngülerin bir kısmını ayrı bir fonksiyona taşıyın ya da itertools.product ile tek döngüde birleştirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: too many expressions in star-unpacking assignment',
     'star_unpacking_too_many',
     'Başında * olan bir adla açılan bir atamada *''dan önce çok fazla ad var (en çok 255). Değerleri bir listede tutup öğelerine indeksle erişin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid digit ''@1'' in binary literal',
     'binary_digit',
     '0b ile başlayan ikilik sayılarda yalnızca 0 ve 1 rakamları olabilir; bu sayıda ''@1'' var. Sayıyı düzeltin ya da onluk bir sayı yazacaksanız baştaki 0b''yi silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid digit ''@1'' in octal literal',
     'octal_digit',
     '0o ile başlayan sekizlik sayılarda yalnızca 0''dan 7''ye kadar rakamlar olabilir; bu sayıda ''@1'' var. Sayıyı düzeltin ya da onluk bir sayı yazacaksanız baştaki 0o''yu silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid hexadecimal literal',
     'hexadecimal_literal',
     '0x ile başlayan on altılık sayılarda yalnızca 0-9 rakamları ve A-F harfleri olabilir, örneğin 0xFF. Sayıyı düzeltin; bir ad yazıyorsanız adı rakamla başlatmayın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid octal literal',
     'octal_literal',
     '0o ile başlayan sekizlik bir sayıda 0o''dan sonra rakam yok ya da rakamların arasında bir harf var. 0o''dan sonra 0''dan 7''ye kadar rakamlar yazın, örneğin 0o755.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid binary literal',
     'binary_literal',
     '0b ile başlayan ikilik bir sayıda 0b''den sonra rakam yok ya da rakamların arasında bir harf var. 0b''den sonra yalnızca 0 ve 1 yazın, örneğin 0b101.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid imaginary literal',
     'imaginary_literal',
     'j ile biten bir sanal sayının hemen ardından harf, rakam ya da alt çizgi gelmiş. Sayıyı düzeltin (örneğin 5j) ya da sayıyla adın arasına bir işlem koyun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: unexpected character after line continuation character',
     'after_line_continuation',
     'Ters bölü (\) satırın alt satırda sürdüğünü bildirir, bu yüzden ondan sonra aynı satırda bir şey yazılamaz. Bölme yapacaksanız / kullanın; ters bölü bir metnin parçasıysa tırnakların içine yazın; fazlaysa silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: too many nested parentheses',
     'too_many_parentheses',
     'Bu satırda çok fazla iç içe parantez var (Python en çok 200 iç içe paranteze izin verir). Gereksiz parantezleri silin ya da ifadeyi ara değişkenlerle birkaç satıra bölün.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndentationError: too many levels of indentation',
     'too_many_indents',
     'Bu satırda çok fazla iç içe blok var (Python en çok 100 girinti düzeyine izin verir). İç içe if ve döngüleri azaltın: koşulları and ile birleştirin ya da bir kısmını ayrı bir fonksiyona taşıyın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: bytes can only contain ASCII literal characters',
     'bytes_ascii',
     'b ile başlayan bir bayt metnine yalnızca İngilizce harfler, rakamlar ve işaretler (ASCII) yazılabilir; ç, ş, ğ, ı gibi harfler yazılamaz. Türkçe harfli bir metin istiyorsanız baştaki b''yi silin; bayt olarak gerekiyorsa metni encode() ile çevirin: ''çay''.encode()');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot mix bytes and nonbytes literals',
     'bytes_mixed',
     'Yan yana yazılan bir bayt metni (b''...'') ile sıradan bir metin birleştirilemez. İkisini de aynı türde yazın: ikisinin de başına b koyun ya da ikisinden de silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: f-string: empty expression not allowed',
     'fstring_empty',
     'f-metninde süslü parantezlerin ({}) içi boş: içine gösterilecek değişkenin adını ya da ifadeyi yazın, örneğin f''Merhaba {ad}''. Metinde süslü parantezin kendisini göstermek istiyorsanız iki kez yazın: {{ ve }}.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: f-string: expression required before ''@1''',
     'fstring_expression_before',
     'f-metninin süslü parantezinde ''@1'' işaretinden önce gösterilecek bir değer yok. Süslü parantezin içine önce değişkenin adını ya da ifadeyi, ''@1'' işaretini ondan sonra yazın, örneğin f''{fiyat:.2f}''. Ad ''@1'' işaretinden sonra yazıldıysa ikisinin yerini değiştirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: f-string: single ''}'' is not allowed',
     'fstring_single_brace',
     'f-metninde açılmamış tek bir } var. Fazla olan } işaretini silin; metinde } işaretini göstermek istiyorsanız iki kez yazın: }}.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: f-string: unmatched ''@1''',
     'fstring_unmatched',
     'f-metninin süslü parantezinin içinde açılmamış bir ''@1'' var. Fazla olan ''@1'' işaretini silin ya da onu açan işareti ekleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: f-string: closing parenthesis ''@1'' does not match opening parenthesis ''@2''',
     'fstring_mismatched',
     'f-metninin süslü parantezinin içinde ''@2'' ile açılan bir parantez ''@1'' ile kapatılmış. İçerideki parantezi kendi eşiyle kapatın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: f-string expression part cannot include ''x''',
     'fstring_comment',
     'f-metninin süslü parantezinin içine açıklama işareti yazılamaz (onu izleyen her şeyi açıklama sayar). Süslü parantezin içinde yalnızca değeri bırakın; açıklamayı satırın sonuna yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: f-string expression part cannot include a backslash',
     'fstring_backslash',
     'Bu Python sürümünde f-metninin süslü parantezinin içine ters bölü yazılamaz (örneğin ''\n''). O değeri önce bir değişkene verin (ayrac = ''\n'') ve süslü parantezde değişkeni kullanın, ya da bu kısmı f-metninin dışında yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: f-string: invalid conversion character: expected ''s'', ''r'', or ''a''',
     'fstring_conversion',
     'f-metninde süslü parantezin içindeki ! işaretinden sonra yalnızca s, r ya da a gelebilir, örneğin {x!r}. Sayıyı biçimlendirmek istiyorsanız ! yerine iki nokta yazın: {x:d}.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: f-string: unterminated string',
     'fstring_unterminated',
     'f-metninin süslü parantezinin içindeki bir metnin tırnağı kapatılmamış. İçerideki metni kapatın ve içeride dışarıdakinden başka bir tırnak kullanın (dışarıda tek tırnak varsa içeride çift tırnak).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: f-string: expressions nested too deeply',
     'fstring_nested',
     'f-metninde süslü parantezler çok fazla iç içe yazılmış. Biçimi önce bir değişkende hazırlayın ya da f-metnini sadeleştirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('OverflowError: int too large to convert to float',
     'int_too_large_float',
     'Tam sayı, ondalıklı sayıya (float) çevrilemeyecek kadar büyük: float en çok 1.8e308 dolayında bir sayı tutabilir. Hesabı tam sayılarla sürdürün (bölmede / yerine // kullanın) ya da sayıyı küçültün.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: pow() 3rd argument not allowed unless all arguments are integers',
     'pow_modulo_float',
     'pow() üçüncü değerle (mod) yalnızca üç değer de tam sayıyken çağrılabilir; burada ondalıklı bir sayı var. Değerleri tam sayı olarak verin, ya da üçüncü değeri silip kalanı % ile alın: pow(2.0, 3) % 5.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: Exceeds the limit () for integer string conversion: value has # digits; use sys.set_int_max_str_digits() to increase the limit',
     'int_digits_limit',
     'Python 4300 basamaktan uzun bir tam sayıyı metinden sayıya (ya da sayıdan metne) kendiliğinden çevirmez. Bu uzunlukta bir sayı gerçekten gerekiyorsa programın başına import sys ve sys.set_int_max_str_digits(0) yazın; gerekmiyorsa değeri metin olarak bırakın ya da basamaklarını azaltın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: Unknown format code ? for object of type {''float''}',
     'format_code_float',
     'Ondalıklı bir sayı (float) tam sayı biçimiyle (d) gösterilemez. Ondalıksız göstermek için .0f, iki basamakla göstermek için .2f yazın, örneğin {:.0f}; tam sayı istiyorsanız önce int() ile çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: Unknown format code ? for object of type ''@1''',
     'format_code_type',
     'Biçim kodu bu değerin türüne (''@1'') uymuyor: d tam sayılar, f ondalıklı sayılar, s metinler içindir. Biçim kodunu değerin türüne göre değiştirin ya da değeri önce çevirin (int(), float(), str()).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: bytes must be in range()',
     'bytes_range',
     'Bayt değerleri 0 ile 255 arasında olmalıdır; bytes() ya da bytearray()''e verilen değerlerden biri bu aralığın dışında. Sayıları denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: cannot convert float NaN to integer',
     'nan_to_int',
     'NaN (sayı değil, float(''nan'')) tam sayıya çevrilemez. Değerin nereden geldiğine bakın (tanımsız bir hesap ya da ''nan'' metni); çevirmeden önce math.isnan() ile denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ArithmeticError: <TEXT>',
     'family_arithmetic_error',
     'Bir hesaplama işlemi yapılamadı (ArithmeticError). Hata programın kendi raise satırından geliyorsa o satırdaki koşula bakın. Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ArithmeticError',
     'family_arithmetic_error_bare',
     'Bir hesaplama işlemi yapılamadı (ArithmeticError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: <TEXT>',
     'family_attribute_error',
     'Bir değerin olmayan bir özelliği ya da yöntemi kullanıldı (AttributeError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError',
     'family_attribute_error_bare',
     'Bir değerin olmayan bir özelliği ya da yöntemi kullanıldı (AttributeError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('BaseException: <TEXT>',
     'family_base_exception',
     'Program bir hatayla durdu (BaseException). Hata programın kendi raise satırından geliyorsa o satırdaki koşula bakın. Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('BaseException',
     'family_base_exception_bare',
     'Program bir hatayla durdu (BaseException). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('BlockingIOError: <TEXT>',
     'family_blocking_i_o_error',
     'Okuma ya da yazma şu anda beklemeden yapılamıyor (BlockingIOError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('BlockingIOError',
     'family_blocking_i_o_error_bare',
     'Okuma ya da yazma şu anda beklemeden yapılamıyor (BlockingIOError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('BrokenPipeError: <TEXT>',
     'family_broken_pipe_error',
     'Yazılan veriyi okuyacak taraf kapanmış (BrokenPipeError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('BrokenPipeError',
     'family_broken_pipe_error_bare',
     'Yazılan veriyi okuyacak taraf kapanmış (BrokenPipeError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('BufferError: <TEXT>',
     'family_buffer_error',
     'Bir bellek tamponu üzerinde yapılamayan bir işlem denendi (BufferError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('BufferError',
     'family_buffer_error_bare',
     'Bir bellek tamponu üzerinde yapılamayan bir işlem denendi (BufferError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ChildProcessError: <TEXT>',
     'family_child_process_error',
     'Bir alt süreçle ilgili işlem yapılamadı (ChildProcessError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ChildProcessError',
     'family_child_process_error_bare',
     'Bir alt süreçle ilgili işlem yapılamadı (ChildProcessError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ConnectionAbortedError: <TEXT>',
     'family_connection_aborted_error',
     'Bağlantı yarıda kesildi (ConnectionAbortedError). Hata programın kendi raise satırından geliyorsa o satırdaki koşula bakın. Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ConnectionAbortedError',
     'family_connection_aborted_error_bare',
     'Bağlantı yarıda kesildi (ConnectionAbortedError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ConnectionError: <TEXT>',
     'family_connection_error',
     'Bir bağlantı kurulamadı ya da sürdürülemedi (ConnectionError). Hata programın kendi raise satırından geliyorsa o satırdaki koşula bakın. Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ConnectionError',
     'family_connection_error_bare',
     'Bir bağlantı kurulamadı ya da sürdürülemedi (ConnectionError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ConnectionRefusedError: <TEXT>',
     'family_connection_refused_error',
     'Bağlantı karşı tarafça reddedildi (ConnectionRefusedError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ConnectionRefusedError',
     'family_connection_refused_error_bare',
     'Bağlantı karşı tarafça reddedildi (ConnectionRefusedError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ConnectionResetError: <TEXT>',
     'family_connection_reset_error',
     'Karşı taraf bağlantıyı birden kapattı (ConnectionResetError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ConnectionResetError',
     'family_connection_reset_error_bare',
     'Karşı taraf bağlantıyı birden kapattı (ConnectionResetError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('EOFError: <TEXT>',
     'family_e_o_f_error',
     'Okunacak giriş bitti (EOFError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('EOFError',
     'family_e_o_f_error_bare',
     'Okunacak giriş bitti (EOFError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('Exception: <TEXT>',
     'family_exception',
     'Program bir hatayla durdu (Exception). Hata programın kendi raise satırından geliyorsa o satırdaki koşula bakın. Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('Exception',
     'family_exception_bare',
     'Program bir hatayla durdu (Exception). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('FileExistsError: <TEXT>',
     'family_file_exists_error',
     'Oluşturulmak istenen dosya ya da klasör zaten var (FileExistsError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('FileExistsError',
     'family_file_exists_error_bare',
     'Oluşturulmak istenen dosya ya da klasör zaten var (FileExistsError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('FileNotFoundError: <TEXT>',
     'family_file_not_found_error',
     'Dosya ya da klasör bulunamadı (FileNotFoundError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('FileNotFoundError',
     'family_file_not_found_error_bare',
     'Dosya ya da klasör bulunamadı (FileNotFoundError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('FloatingPointError: <TEXT>',
     'family_floating_point_error',
     'Ondalıklı sayılarla yapılan bir işlem başarısız oldu (FloatingPointError). Hata programın kendi raise satırından geliyorsa o satırdaki koşula bakın. Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('FloatingPointError',
     'family_floating_point_error_bare',
     'Ondalıklı sayılarla yapılan bir işlem başarısız oldu (FloatingPointError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ImportError: <TEXT>',
     'family_import_error',
     'Bir modül ya da modülün içindeki bir ad içe aktarılamadı (ImportError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ImportError',
     'family_import_error_bare',
     'Bir modül ya da modülün içindeki bir ad içe aktarılamadı (ImportError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndentationError: <TEXT>',
     'family_indentation_error',
     'Satırların girintisi (baştaki boşluklar) hatalı (IndentationError), bu yüzden program hiç çalışmadı. Gösterilen satırın başındaki boşlukları üstündeki satırlarla karşılaştırın: aynı bloktaki satırlar aynı sayıda boşlukla başlar, iki noktayla (:) biten satırın altındaki satırlar ise ondan bir adım (4 boşluk) içeride olur.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndentationError',
     'family_indentation_error_bare',
     'Satırların girintisi (baştaki boşluklar) hatalı (IndentationError), bu yüzden program hiç çalışmadı. Gösterilen satırın başındaki boşlukları üstündeki satırlarla karşılaştırın: aynı bloktaki satırlar aynı sayıda boşlukla başlar, iki noktayla (:) biten satırın altındaki satırlar ise ondan bir adım (4 boşluk) içeride olur.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndexError: <TEXT>',
     'family_index_error',
     'Olmayan bir sıra numarası kullanıldı (IndexError). Hata programın kendi raise satırından geliyorsa o satırdaki koşula bakın. Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndexError',
     'family_index_error_bare',
     'Olmayan bir sıra numarası kullanıldı (IndexError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('InterruptedError: <TEXT>',
     'family_interrupted_error',
     'Bir bekleme ya da okuma bir sinyalle kesildi (InterruptedError). Hata programın kendi raise satırından geliyorsa o satırdaki koşula bakın. Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('InterruptedError',
     'family_interrupted_error_bare',
     'Bir bekleme ya da okuma bir sinyalle kesildi (InterruptedError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IsADirectoryError: <TEXT>',
     'family_is_a_directory_error',
     'Dosya beklenen yerde bir klasör var (IsADirectoryError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IsADirectoryError',
     'family_is_a_directory_error_bare',
     'Dosya beklenen yerde bir klasör var (IsADirectoryError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('KeyError: <TEXT>',
     'family_key_error',
     'Sözlükte olmayan bir anahtar kullanıldı (KeyError). Hata programın kendi raise satırından geliyorsa o satırdaki koşula bakın. Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('KeyError',
     'family_key_error_bare',
     'Sözlükte olmayan bir anahtar kullanıldı (KeyError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('LookupError: <TEXT>',
     'family_lookup_error',
     'Aranan şey bulunamadı (LookupError). Hata programın kendi raise satırından geliyorsa o satırdaki koşula bakın. Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('LookupError',
     'family_lookup_error_bare',
     'Aranan şey bulunamadı (LookupError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ModuleNotFoundError: <TEXT>',
     'family_module_not_found_error',
     'Modül bulunamadı (ModuleNotFoundError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ModuleNotFoundError',
     'family_module_not_found_error_bare',
     'Modül bulunamadı (ModuleNotFoundError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: <TEXT>',
     'family_name_error',
     'Tanımlanmamış bir ad kullanıldı (NameError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError',
     'family_name_error_bare',
     'Tanımlanmamış bir ad kullanıldı (NameError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NotADirectoryError: <TEXT>',
     'family_not_a_directory_error',
     'Klasör beklenen yerde bir dosya var (NotADirectoryError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NotADirectoryError',
     'family_not_a_directory_error_bare',
     'Klasör beklenen yerde bir dosya var (NotADirectoryError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('OSError: <TEXT>',
     'family_o_s_error',
     'İşletim sistemi bir dosya ya da aygıt işlemini yapamadı (OSError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('OSError',
     'family_o_s_error_bare',
     'İşletim sistemi bir dosya ya da aygıt işlemini yapamadı (OSError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('OverflowError: <TEXT>',
     'family_overflow_error',
     'Bir sayı taşıyabileceği sınırı aştı (OverflowError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('OverflowError',
     'family_overflow_error_bare',
     'Bir sayı taşıyabileceği sınırı aştı (OverflowError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('PermissionError: <TEXT>',
     'family_permission_error',
     'Bu işlem için izniniz yok (PermissionError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('PermissionError',
     'family_permission_error_bare',
     'Bu işlem için izniniz yok (PermissionError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ProcessLookupError: <TEXT>',
     'family_process_lookup_error',
     'Aranan süreç (program) bulunamadı (ProcessLookupError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ProcessLookupError',
     'family_process_lookup_error_bare',
     'Aranan süreç (program) bulunamadı (ProcessLookupError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('RecursionError: <TEXT>',
     'family_recursion_error',
     'Fonksiyon kendini çok derinlemesine çağırdı (RecursionError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('RecursionError',
     'family_recursion_error_bare',
     'Fonksiyon kendini çok derinlemesine çağırdı (RecursionError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ReferenceError: <TEXT>',
     'family_reference_error',
     'Artık var olmayan bir nesneye erişilmeye çalışıldı (ReferenceError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ReferenceError',
     'family_reference_error_bare',
     'Artık var olmayan bir nesneye erişilmeye çalışıldı (ReferenceError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('RuntimeError: <TEXT>',
     'family_runtime_error',
     'Program çalışırken yapılamayacak bir işlem denendi (RuntimeError). Hata programın kendi raise satırından geliyorsa o satırdaki koşula bakın. Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('RuntimeError',
     'family_runtime_error_bare',
     'Program çalışırken yapılamayacak bir işlem denendi (RuntimeError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: <TEXT>',
     'family_syntax_error',
     'Python bu satırı okuyamadı: yazılışında bir yanlışlık var (SyntaxError), bu yüzden program hiç çalışmadı. Gösterilen satırı ve hemen üstündeki satırı baştan sona denetleyin: eksik ya da fazla parantez ve tırnak, bloğu açan satırın sonundaki iki nokta (:), öğeler arasındaki virgül ve yanlış yazılmış anahtar sözcükler en sık nedenlerdir.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError',
     'family_syntax_error_bare',
     'Python bu satırı okuyamadı: yazılışında bir yanlışlık var (SyntaxError), bu yüzden program hiç çalışmadı. Gösterilen satırı ve hemen üstündeki satırı baştan sona denetleyin: eksik ya da fazla parantez ve tırnak, bloğu açan satırın sonundaki iki nokta (:), öğeler arasındaki virgül ve yanlış yazılmış anahtar sözcükler en sık nedenlerdir.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SystemError: <TEXT>',
     'family_system_error',
     'Python''un kendi içinde bir hata oluştu (SystemError). Hata programın kendi raise satırından geliyorsa o satırdaki koşula bakın. Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SystemError',
     'family_system_error_bare',
     'Python''un kendi içinde bir hata oluştu (SystemError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TabError: <TEXT>',
     'family_tab_error',
     'Girintide Tab ile boşluk karışık kullanılmış (TabError), bu yüzden program hiç çalışmadı. Gösterilen satırın ve bloğundaki satırların başındaki Tab karakterlerini silip yerine hep boşluk (her adım için 4 boşluk) kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TabError',
     'family_tab_error_bare',
     'Girintide Tab ile boşluk karışık kullanılmış (TabError), bu yüzden program hiç çalışmadı. Gösterilen satırın ve bloğundaki satırların başındaki Tab karakterlerini silip yerine hep boşluk (her adım için 4 boşluk) kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TimeoutError: <TEXT>',
     'family_timeout_error',
     'Beklenen yanıt zamanında gelmedi (TimeoutError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TimeoutError',
     'family_timeout_error_bare',
     'Beklenen yanıt zamanında gelmedi (TimeoutError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: <TEXT>',
     'family_type_error',
     'Bir değer, yapılan işleme uygun türde değil (TypeError). Hata programın kendi raise satırından geliyorsa o satırdaki koşula bakın. Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError',
     'family_type_error_bare',
     'Bir değer, yapılan işleme uygun türde değil (TypeError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('UnboundLocalError: <TEXT>',
     'family_unbound_local_error',
     'Bir fonksiyonun yerel değişkeni değer verilmeden kullanıldı (UnboundLocalError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('UnboundLocalError',
     'family_unbound_local_error_bare',
     'Bir fonksiyonun yerel değişkeni değer verilmeden kullanıldı (UnboundLocalError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('UnicodeDecodeError: <TEXT>',
     'family_unicode_decode_error',
     'Veri bu karakter kodlamasıyla okunamadı (UnicodeDecodeError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('UnicodeDecodeError',
     'family_unicode_decode_error_bare',
     'Veri bu karakter kodlamasıyla okunamadı (UnicodeDecodeError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('UnicodeEncodeError: <TEXT>',
     'family_unicode_encode_error',
     'Bir karakter bu karakter kodlamasıyla yazılamadı (UnicodeEncodeError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('UnicodeEncodeError',
     'family_unicode_encode_error_bare',
     'Bir karakter bu karakter kodlamasıyla yazılamadı (UnicodeEncodeError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('UnicodeError: <TEXT>',
     'family_unicode_error',
     'Metin kodlanırken ya da okunurken bir sorun çıktı (UnicodeError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('UnicodeError',
     'family_unicode_error_bare',
     'Metin kodlanırken ya da okunurken bir sorun çıktı (UnicodeError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: <TEXT>',
     'family_value_error',
     'Bir değer, türü doğru olsa da bu işlem için uygun değil (ValueError). Hata programın kendi raise satırından geliyorsa o satırdaki koşula bakın. Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError',
     'family_value_error_bare',
     'Bir değer, türü doğru olsa da bu işlem için uygun değil (ValueError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ZeroDivisionError: <TEXT>',
     'family_zero_division_error',
     'Bir sayı sıfıra bölünmeye çalışıldı (ZeroDivisionError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ZeroDivisionError',
     'family_zero_division_error_bare',
     'Bir sayı sıfıra bölünmeye çalışıldı (ZeroDivisionError). Hatanın gösterildiği satırdaki değerleri print() ile yazdırıp denetleyin.');

-- The edits the interpreter's own message names: where `message` fits the whole message after
-- the exception's name and `line` (a regular expression; %1.. stand for the message's groups) is
-- found in the reported line (`code` 1: in its code, its texts and comments masked), each find
-- becomes `replacement` (\1.. its groups as the learner wrote them). An edit is named only when
-- the file then compiles.
CREATE TABLE messageEdit (
    message TEXT NOT NULL,
    line TEXT NOT NULL,
    replacement TEXT NOT NULL,
    code INTEGER NOT NULL
);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('multiple exception types must be parenthesized', '^(\s*except\*?\s+)([^:()]+?,[^:]*?)(\s+as\s+\w+)?(\s*:)', '\1(\2)\3\4', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('did you forget parentheses around the comprehension target\?', '([\[{]\s*)([^\[\]{}()]+?,[^\[\]{}()]*?)(\s+for\s)', '\1(\2)\3', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('Generator expression must be parenthesized', '\(([^(),]*\bfor\b[^(),]*\bin\b[^(),]*)(,)', '((\1)\2', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('Generator expression must be parenthesized', ',(\s*)([^(),]*\bfor\b[^(),]*\bin\b[^(),]*)\)', ',\1(\2))', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('expression cannot contain assignment, perhaps you meant "=="\?', '(?<![=!<>:])=(?!=)', '==', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('trailing comma not allowed without surrounding parentheses', ',(\s*(#.*)?)$', '\1', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('f-string: single ''\}'' is not allowed', '\}', '', 0);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('f-string: unmatched ''(.)''', '%1', '', 0);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('f-string expression part cannot include ''#''', '\s*#[^}''\"]*(?=\})', '', 0);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('Function parameters cannot be parenthesized', '([(,]\s*)\(([^()]*)\)', '\1\2', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('Lambda expression parameters cannot be parenthesized', '\blambda\s*\(\s*([^\W\d]\w*)\s*\)\s*:', 'lambda \1:', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('expected comma between / and \*', '/\s*\*', '/, *', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('var-positional argument cannot have default value', '(?<!\*)(\*\s*\w+)\s*=\s*[^,)]+', '\1', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('var-keyword argument cannot have default value', '(\*\*\s*\w+)\s*=\s*[^,)]+', '\1', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('named arguments must follow bare \*', ',\s*\*\s*(?=\))', '', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('arguments cannot follow var-keyword argument', '(\*\*\s*\w+)(\s*,\s*)([^,()]+?)(\s*\))', '\3\2\1\4', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('can''t use starred expression here|cannot use starred expression here', '(?<![\w)\]}*])\*\s*(?=[\w(\[{])', '', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('cannot use double starred expression here', '\(\s*\*\*\s*(\w+)\s*\)', '\1', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('cannot use a starred expression in a dictionary value', ':(\s*)\*(?=\w)', ':\1', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('iterable unpacking cannot be used in comprehension', '([\[{(]\s*)\*(?=\w)', '\1', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('starred assignment target must be in a list or tuple', '^(\s*)\*\s*(\w+)(\s*=)', '\1\2\3', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('multiple starred expressions in assignment', '(?<![\w)\]}*])\*(?=\w)', '', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('positional argument follows keyword argument unpacking|iterable argument unpacking follows keyword argument unpacking', '\((\s*)(\*\*[^,()]+?)(\s*,\s*)([^,()]+?)(\s*)\)', '(\1\4\3\2\5)', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('unexpected character after line continuation character', '\\[ \t]*(?=\S)', '', 0);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('cannot mix bytes and nonbytes literals', '(?<![\w''\"])([''\"])(?=[^''\"]*\1)', 'b\1', 0);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('leading zeros in decimal integer literals are not permitted.*', '(?<![\w.])0+(?=[1-9]\d*(?![\w.]))', '', 1);
INSERT INTO messageEdit (message, line, replacement, code) VALUES ('cannot delete function call', '^(\s*)del\s+', '\1', 1);

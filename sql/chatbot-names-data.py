# The answers on single names, read by chatbot-names.py. Each example runs on its own.
# f: a built-in; kw: a keyword; err: an error class; meth: a method (with the words of its
# types); mod: a module's function or constant.
# Names that a hand-written row mentions but does not answer when asked alone: their rows here
# answer the name at the start of a message ("bin nedir"), and leave it elsewhere to that row.
AT_START = {'bin', 'help', 'callable', 'object', 'add', 'index', 'list', 'rfind', 'format', 'zip', 'del', 'from',
            'clear', 'extend', 'isalpha'}
LIST = r'(list|liste)'
DICT = r'(dict|s[oö]zl[uü]k)'
SET = r'(set|k[uü]me)'
STR = r'(str|string|metin|metn|yaz[ıi])'
TUPLE = r'(tuple|demet)'

# ---- built-in functions, types and constants
f('abs', 'bir sayının mutlak değerini, yani işaretsiz büyüklüğünü verir.',
  'sicaklik = -7', 'print(abs(sicaklik))  # 7')
f('aiter', 'bir <b>async for</b> döngüsünün gezeceği eşzamansız (async) yineleyiciyi verir; başlangıçta pek gerekmez.',
  'import asyncio', 'async def sayilar():', '    yield 1', 'print(aiter(sayilar()))', loose=True)
f('all', 'bir dizinin <b>bütün</b> elemanları doğruysa True, biri bile yanlışsa False verir; en az birinin doğru olması yetecekse <code>any()</code> kullanılır.',
  'notlar = [70, 85, 90]', 'print(all(n >= 50 for n in notlar))  # True')
f('anext', 'eşzamansız (async) bir yineleyicinin sıradaki elemanını bekleyerek alır; başlangıçta pek gerekmez.',
  'import asyncio', 'async def sayilar():', '    yield 1',
  'print(asyncio.run(anext(sayilar())))  # 1', loose=True)
f('any', 'bir dizinin elemanlarından <b>en az biri</b> doğruysa True verir; hepsinin doğru olması gerekiyorsa <code>all()</code> kullanılır.',
  'notlar = [40, 85, 30]', 'print(any(n >= 80 for n in notlar))  # True')
f('ascii', 'bir değerin yazılışını verir; Türkçe harfler gibi ASCII dışı harfleri kaçış kodlarıyla yazar.',
  'sehir = "İzmir"', 'print(ascii(sehir))  # \'\\u0130zmir\'')
f('bin', 'bir tam sayıyı ikilik (binary) yazılışıyla metne çevirir; başına 0b koyar.',
  'sayi = 10', 'print(bin(sayi))  # 0b1010')
f('breakpoint', 'programı o satırda durdurup hata ayıklayıcıyı (pdb) açar; değişkenlere bakıp adım adım ilerleyebilirsin.',
  'x = 5', 'print("breakpoint() yazılan satırda program durur, x =", x)', loose=True)
f('bytearray', 'değiştirilebilen bir bayt dizisi oluşturur; dosya ve ağ işlerinde kullanılır.',
  'veri = bytearray(b"kedi")', 'veri[0] = ord("K"); print(veri)  # bytearray(b\'Kedi\')', loose=True)
f('bytes', 'değiştirilemeyen bir bayt dizisi oluşturur; bir metni baytlara metnin <code>encode()</code> metodu çevirir.',
  'veri = "çay".encode("utf-8")', 'print(type(veri), len(veri))  # bytes, 4')
f('callable', 'bir değer çağrılabiliyorsa (fonksiyon gibi, sonuna () yazılabiliyorsa) True verir.',
  'print(callable(print))  # True', 'print(callable(42))  # False', loose=True)
f('chr', 'bir sayıyı o kod numarasındaki karaktere çevirir; <code>ord()</code> işin tersini yapar.',
  'print(chr(65))  # A', 'print(chr(351))  # ş')
f('classmethod', 'bir metodu sınıfın kendisine bağlar; metot ilk parametre olarak nesneyi değil sınıfı (<code>cls</code>) alır.',
  'class Ogrenci:', '    sayi = 0', '    @classmethod', '    def kac_tane(cls): return cls.sayi',
  'print(Ogrenci.kac_tane())  # 0', loose=True)
f('compile', 'metin olarak yazılmış Python kodunu çalıştırılabilir bir kod nesnesine çevirir; <code>exec()</code> ya da <code>eval()</code> onu çalıştırır.',
  'kod = compile("print(2 + 3)", "<metin>", "exec")', 'exec(kod)  # 5')
f('complex', 'karmaşık sayı oluşturur: gerçek ve sanal kısmı olan, sanal kısmı <code>j</code> ile yazılan bir sayı.',
  'z = complex(3, 4)', 'print(z, abs(z))  # (3+4j) 5.0', loose=True)
f('copyright', 'Python\'ın telif hakkı bilgisini ekrana yazar; etkileşimli kabukta kullanılır.',
  'print(copyright)', 'print("Etkileşimli kabukta yalnızca copyright yazmak yeter")', loose=True)
f('credits', 'Python\'ı geliştirenlere teşekkür metnini ekrana yazar; etkileşimli kabukta kullanılır.',
  'print(credits)', 'print("Etkileşimli kabukta yalnızca credits yazmak yeter")', loose=True)
f('delattr', 'bir nesnenin adı verilen özelliğini siler; <code>del nesne.ad</code> ile aynı işi yapar.',
  'class Kedi: pass', 'k = Kedi(); k.ad = "Tekir"; delattr(k, "ad"); print(hasattr(k, "ad"))  # False', loose=True)
f('dir', 'bir nesnenin kullanabileceğin özelliklerini ve metotlarını liste olarak verir.',
  'metotlar = dir("merhaba")', 'print("upper" in metotlar)  # True')
f('divmod', 'bölümü ve kalanı birlikte verir: <code>divmod(a, b)</code> = <code>(a // b, a % b)</code>.',
  'dakika, saniye = divmod(135, 60)', 'print(dakika, saniye)  # 2 15', loose=True)
f('eval', 'metin olarak yazılmış bir Python ifadesini hesaplar. Kullanıcıdan gelen metinle kullanma: her kodu çalıştırabilir.',
  'sonuc = eval("2 * (3 + 4)")', 'print(sonuc)  # 14', loose=True)
f('exec', 'metin olarak yazılmış Python kodunu çalıştırır. Kullanıcıdan gelen metinle kullanma: her kodu çalıştırabilir.',
  'kod = "for i in range(3): print(i)"', 'exec(kod)', loose=True)
f('exit', 'programı o anda bitirir; etkileşimli kabuktan çıkmak için de yazılır. Programın içinde aynı işi <code>sys.exit()</code> yapar:',
  'import sys', 'try: sys.exit("Güle güle")\nexcept SystemExit as e: print("Program burada biterdi:", e)')
f('filter', 'bir dizinin koşulu sağlayan elemanlarını seçer; sonucu listeye çevirmek için <code>list()</code> kullanılır.',
  'sayilar = [3, 8, 12, 5]', 'print(list(filter(lambda x: x > 4, sayilar)))  # [8, 12, 5]')
f('format', 'bir değeri istediğin biçimde metne çevirir: basamak sayısı, hizalama, binlik ayırıcı. Metinlerin <code>.format()</code> metodu da <code>{}</code> yerlerini doldurur.',
  'fiyat = 1234.5', 'print(format(fiyat, ".2f"))  # 1234.50')
f('frozenset', 'değiştirilemeyen bir küme oluşturur; eleman eklenip çıkarılamaz, sözlüğe anahtar olabilir.',
  'renkler = frozenset(["mavi", "sarı", "mavi"])', 'print(len(renkler))  # 2', loose=True)
f('getattr', 'bir nesnenin adı metin olarak verilen özelliğini okur; yoksa üçüncü değeri döndürür.',
  'metin = "selam"', 'print(getattr(metin, "upper")())  # SELAM', loose=True)
f('list', 'liste oluşturur ya da bir diziyi (metin, range, demet) listeye çevirir; listeler sıralıdır ve değiştirilebilir.',
  'harfler = list("kedi")', 'print(harfler)  # [\'k\', \'e\', \'d\', \'i\']')
f('zip', 'birkaç listeyi yan yana dolaşır: her adımda her listeden sıradaki elemanı bir demet (tuple) olarak verir; en kısa liste bitince durur.',
  'isimler = ["Ali", "Ece"]; notlar = [90, 85]', 'for isim, puan in zip(isimler, notlar): print(isim, puan)')
f('globals', 'programın genel (global) değişkenlerini bir sözlük olarak verir.',
  'puan = 10', 'print(globals()["puan"])  # 10')
f('hasattr', 'bir nesnenin adı verilen bir özelliği ya da metodu varsa True verir.',
  'liste = [1, 2]', 'print(hasattr(liste, "append"))  # True', loose=True)
f('hash', 'bir değerin özet (hash) sayısını verir; sözlük ve kümeler anahtarları bununla bulur. Liste gibi değişebilen değerlerin özeti yoktur.',
  'print(hash(42))  # 42', 'print(hash("elma") == hash("elma"))  # True')
f('help', 'bir fonksiyonun ya da modülün yardım metnini gösterir.',
  'help(len)', 'help(str.upper)')
f('hex', 'bir tam sayıyı on altılık (hexadecimal) yazılışıyla metne çevirir; başına 0x koyar.',
  'renk = 255', 'print(hex(renk))  # 0xff')
f('id', 'bir nesnenin kimlik numarasını verir; iki ad aynı nesneyi mi gösteriyor, bununla anlaşılır.',
  'a = [1, 2]; b = a', 'print(id(a) == id(b))  # True')
f('issubclass', 'bir sınıf başka bir sınıftan türemişse True verir.',
  'print(issubclass(bool, int))  # True', 'print(issubclass(str, int))  # False', loose=True)
f('isinstance', 'bir değerin verilen türden olup olmadığını True ya da False olarak söyler.',
  'yas = 15', 'print(isinstance(yas, int))  # True', loose=True)
f('iter', 'bir listeden ya da metinden, elemanlarını teker teker veren bir yineleyici oluşturur; <code>next()</code> ile ilerlenir.',
  'harfler = iter("abc")', 'print(next(harfler), next(harfler))  # a b')
f('license', 'Python\'ın lisans metnini ekrana yazar; etkileşimli kabukta kullanılır.',
  'print(license)', 'print("license() tam metni sayfa sayfa gösterir")')
f('locals', 'bulunduğun yerin (örneğin fonksiyonun içinin) yerel değişkenlerini bir sözlük olarak verir.',
  'def hesapla(a, b): return locals()', 'print(hesapla(2, 3))  # {\'a\': 2, \'b\': 3}')
f('map', 'bir fonksiyonu bir dizinin her elemanına uygular; sonucu listeye çevirmek için <code>list()</code> kullanılır.',
  'metinler = ["3", "7", "10"]', 'print(list(map(int, metinler)))  # [3, 7, 10]')
f('memoryview', 'bir bayt dizisinin içine, kopyalamadan bakmayı sağlar; büyük verilerde kullanılır.',
  'veri = bytearray(b"abc")', 'print(memoryview(veri)[0])  # 97', loose=True)
f('next', 'bir yineleyiciden sıradaki elemanı alır; eleman kalmadıysa StopIteration verir (ya da ikinci değeri döndürür).',
  'sayilar = iter([10, 20])', 'print(next(sayilar), next(sayilar), next(sayilar, "bitti"))')
f('object', 'bütün sınıfların en temeldeki ortak atasıdır; her sınıf ondan türer.',
  'class Kedi: pass', 'print(issubclass(Kedi, object))  # True')
f('oct', 'bir tam sayıyı sekizlik (octal) yazılışıyla metne çevirir; başına 0o koyar.',
  'sayi = 8', 'print(oct(sayi))  # 0o10')
f('ord', 'bir karakterin kod numarasını verir; <code>chr()</code> işin tersini yapar.',
  'print(ord("A"))  # 65', 'print(ord("ş"))  # 351')
f('pow', 'üs alır: <code>pow(2, 3)</code> 2 üssü 3, yani 8\'dir; <code>2 ** 3</code> ile aynıdır. Üçüncü değer verilirse kalanı alır.',
  'print(pow(2, 10))  # 1024', 'print(pow(2, 10, 7))  # 1024 % 7 = 2')
f('property', 'bir metodu özellik gibi okunur yapar: parantezsiz <code>nesne.alan</code> yazınca metot çalışır.',
  'class Kare:', '    def __init__(self, k): self.k = k', '    @property', '    def alan(self): return self.k ** 2',
  'print(Kare(3).alan)  # 9')
f('quit', 'etkileşimli kabuktan çıkar, programı bitirir; <code>exit()</code> ile aynıdır. Programın içinde aynı işi <code>sys.exit()</code> yapar:',
  'import sys', 'try: sys.exit(0)\nexcept SystemExit as e: print("Çıkış kodu", e.code)')
f('repr', 'bir değerin Python\'da yazıldığı hâlini verir: metinleri tırnaklarıyla gösterir, hata ayıklarken işe yarar.',
  'isim = "Ali"', 'print(repr(isim))  # \'Ali\'', loose=True)
f('reversed', 'bir dizinin elemanlarını sondan başa veren bir yineleyici döndürür; listeye çevirmek için <code>list()</code>.',
  'sayilar = [1, 2, 3]', 'print(list(reversed(sayilar)))  # [3, 2, 1]')
f('setattr', 'bir nesnenin adı metin olarak verilen özelliğine değer atar; <code>nesne.ad = değer</code> ile aynıdır.',
  'class Kedi: pass', 'k = Kedi(); setattr(k, "ad", "Tekir"); print(k.ad)  # Tekir', loose=True)
f('slice', 'bir dilimleme (başlangıç, bitiş, adım) tarifini saklar; <code>liste[1:3]</code> yazmanın bir başka yolu.',
  'ilk_iki = slice(0, 2)', 'print("Python"[ilk_iki])  # Py')
f('staticmethod', 'sınıfın içinde, ne nesneyi (self) ne sınıfı alan sıradan bir fonksiyon tanımlar.',
  'class Hesap:', '    @staticmethod', '    def topla(a, b): return a + b', 'print(Hesap.topla(2, 3))  # 5', loose=True)
f('super', 'alt sınıfın içinden üst sınıfın metotlarını çağırır; çoğunlukla <code>super().__init__()</code> olarak görülür.',
  'class Hayvan:', '    def ses(self): return "..."', 'class Kedi(Hayvan):',
  '    def ses(self): return super().ses() + " miyav"', 'print(Kedi().ses())')
f('vars', 'bir nesnenin özelliklerini adlarıyla bir sözlük olarak verir.',
  'class Nokta:', '    def __init__(self): self.x = 1; self.y = 2', 'print(vars(Nokta()))  # {\'x\': 1, \'y\': 2}')
f('Ellipsis', 'üç noktayla (<code>...</code>) yazılan özel değerdir; çoğunlukla "burası sonra yazılacak" yerine geçer.',
  'def yapilacak(): ...', 'print(... is Ellipsis)  # True', loose=True, shown='<code>Ellipsis</code>')
f('NotImplemented', 'karşılaştırma ya da işlem metotlarının "bu türle bu işi yapamam" demek için döndürdüğü özel değerdir (NotImplementedError ile karıştırma).',
  'print(type(NotImplemented).__name__)', 'print(int.__add__(1, "a") is NotImplemented)  # True', loose=True,
  shown='<code>NotImplemented</code>')

# ---- keywords
kw('as', 'bir şeye başka bir ad verir: <code>import</code>, <code>with</code> ve <code>except</code> satırlarında kullanılır.',
   'import math as m', 'print(m.sqrt(25))  # 5.0')
kw('assert', 'bir koşulun doğru olduğunu denetler; yanlışsa program AssertionError ile durur. Kendi kodunu sınamak için kullanılır.',
   'yas = 12', 'assert yas > 0, "yaş pozitif olmalı"')
kw('async', 'eşzamansız (async) bir fonksiyon tanımlar; böyle bir fonksiyon <code>await</code> ile beklenir, <code>asyncio.run()</code> ile çalıştırılır.',
   'import asyncio', 'async def selam(): return "merhaba"', 'print(asyncio.run(selam()))')
kw('await', 'bir <code>async</code> fonksiyonun içinde, başka bir eşzamansız işin bitmesini bekler.',
   'import asyncio', 'async def bekle(): await asyncio.sleep(0.1); return "bitti"', 'print(asyncio.run(bekle()))')
kw('del', 'bir değişkeni ya da listenin, sözlüğün bir elemanını siler.',
   'sayilar = [10, 20, 30]', 'del sayilar[0]; print(sayilar)  # [20, 30]')
kw('from', 'bir modülün yalnızca istediğin parçalarını programa alır; sonra onları modül adı yazmadan kullanırsın.',
   'from math import sqrt, pi', 'print(sqrt(16), round(pi, 2))  # 4.0 3.14')
kw('nonlocal', 'iç içe fonksiyonlarda, içteki fonksiyonun dıştaki fonksiyonun değişkenini değiştirmesini sağlar.',
   'def sayac():', '    n = 0', '    def artir():', '        nonlocal n', '        n += 1', '    artir(); return n',
   'print(sayac())  # 1')
kw('with', 'bir kaynağı (çoğunlukla bir dosyayı) açar ve blok bitince kendiliğinden kapatır.',
   'with open("notlar.txt", "w") as dosya: dosya.write("merhaba")', 'with open("notlar.txt") as dosya: print(dosya.read())')
kw('yield', 'bir fonksiyonu üretece (generator) çevirir: fonksiyon değerleri <code>return</code> gibi bir kerede değil, teker teker verir.',
   'def ucer(): yield 3; yield 6; yield 9', 'print(list(ucer()))  # [3, 6, 9]')
kw('is', 'iki adın <b>aynı nesneyi</b> gösterip göstermediğine bakar; değerlerin eşitliği için <code>==</code> kullanılır. En çok <code>x is None</code> biçiminde görülür.',
   'sonuc = None', 'print(sonuc is None)  # True')

# ---- error classes
err('ArithmeticError', 'sayılarla yapılan işlem hatalarının ortak atasıdır: ZeroDivisionError ve OverflowError bunun alt türleridir.',
    'try: print(5 / 0)', 'except ArithmeticError as e: print("İşlem hatası:", e)')
err('AssertionError', '<code>assert</code> satırındaki koşul yanlış çıktığında verilir.',
    'try: assert 2 + 2 == 5, "hesap yanlış"', 'except AssertionError as e: print("AssertionError:", e)')
err('AttributeError', 'bir değerde olmayan bir özellik ya da metot kullanıldığında verilir, örneğin bir sayıda <code>.append</code>.',
    'try: (5).append(1)', 'except AttributeError as e: print(e)')
err('BaseException', 'bütün hata sınıflarının en üstteki atasıdır; kendi hatalarını <code>Exception</code>\'dan türet.',
    'print(issubclass(Exception, BaseException))  # True', 'print(issubclass(KeyboardInterrupt, BaseException))  # True')
err('BaseExceptionGroup', 'birkaç hatayı bir arada taşıyan hata grubunun temel sınıfıdır; <code>except*</code> ile yakalanır.',
    'grup = BaseExceptionGroup("iki hata", [ValueError(1), KeyError(2)])', 'print(len(grup.exceptions))  # 2')
err('BlockingIOError', 'beklemeden çalışması istenen bir giriş-çıkış işlemi o an yapılamadığında verilir; ağ ve dosya işlerinde görülür.',
    'print(issubclass(BlockingIOError, OSError))  # True', 'print(BlockingIOError("şimdi okunamadı"))')
err('BrokenPipeError', 'veri yazılan boru ya da bağlantının öbür ucu kapandığında verilir.',
    'print(issubclass(BrokenPipeError, ConnectionError))  # True', 'print(BrokenPipeError("öbür uç kapandı"))')
err('BufferError', 'bir bellek tamponu (buffer) üzerinde yapılamayacak bir işlem istendiğinde verilir.',
    'veri = bytearray(b"ab"); bakis = memoryview(veri)', 'try: veri.append(99)\nexcept BufferError as e: print(e)')
err('BytesWarning', 'baytlar ile metnin karıştırıldığı işlemler için verilen uyarıdır (Python -b ile çalıştırılınca).',
    'print(issubclass(BytesWarning, Warning))  # True', 'print(b"a" == "a")  # False: bayt ile metin eşit değil')
err('ChildProcessError', 'alt süreçlerle (child process) ilgili bir işlem başarısız olduğunda verilir.',
    'print(issubclass(ChildProcessError, OSError))  # True', 'print(ChildProcessError("alt süreç yok"))')
err('ConnectionAbortedError', 'bir bağlantı karşı taraf ya da sistem tarafından yarıda kesildiğinde verilir.',
    'print(issubclass(ConnectionAbortedError, ConnectionError))  # True', 'print(ConnectionAbortedError("bağlantı kesildi"))')
err('ConnectionError', 'ağ bağlantısı hatalarının ortak atasıdır (reddedilen, kesilen, sıfırlanan bağlantılar).',
    'try: raise ConnectionRefusedError("sunucu yanıt vermedi")', 'except ConnectionError as e: print("Bağlantı hatası:", e)')
err('ConnectionRefusedError', 'bağlanılmak istenen adreste dinleyen bir sunucu olmadığında, bağlantı reddedilince verilir.',
    'print(issubclass(ConnectionRefusedError, ConnectionError))  # True', 'print(ConnectionRefusedError("bağlantı reddedildi"))')
err('ConnectionResetError', 'açık bir bağlantı karşı tarafça aniden sıfırlandığında verilir.',
    'print(issubclass(ConnectionResetError, ConnectionError))  # True', 'print(ConnectionResetError("bağlantı sıfırlandı"))')
err('DeprecationWarning', 'kullandığın bir özelliğin eskidiğini ve ileride kaldırılacağını haber veren uyarıdır.',
    'import warnings', 'warnings.warn("bu fonksiyon eskidi", DeprecationWarning)')
err('EOFError', '<code>input()</code> okuyacak bir satır bulamadan girdi bittiğinde verilir (örneğin Ctrl+D ya da boş girdi dosyası).',
    'try: raise EOFError("EOF when reading a line")', 'except EOFError: print("Okunacak girdi kalmadı")')
err('EncodingWarning', 'bir dosya karakter kodlaması (encoding) belirtilmeden açıldığında verilebilen uyarıdır; <code>encoding="utf-8"</code> yazmak iyidir.',
    'print(issubclass(EncodingWarning, Warning))  # True', 'print(EncodingWarning("encoding belirtilmedi"))')
err('EnvironmentError', '<code>OSError</code>\'ın eski adıdır; bugün doğrudan OSError yazılır.',
    'print(EnvironmentError is OSError)  # True', 'print(EnvironmentError("eski ad"))')
err('Exception', 'sıradan hata sınıflarının ortak atasıdır: <code>except Exception</code> neredeyse her hatayı yakalar. Kendi hatalarını da bundan türetirsin.',
    'try: int("abc")', 'except Exception as e: print(type(e).__name__, e)')
err('ExceptionGroup', 'birkaç hatayı bir arada taşır; <code>except*</code> ile içindeki türler ayrı ayrı yakalanır.',
    'grup = ExceptionGroup("iki hata", [ValueError("a"), TypeError("b")])', 'print(len(grup.exceptions))  # 2')
err('FileExistsError', 'oluşturulmak istenen dosya ya da klasör zaten varsa verilir, örneğin <code>open(ad, "x")</code> ile.',
    'open("var.txt", "w").close()', 'try: open("var.txt", "x")\nexcept FileExistsError: print("Bu dosya zaten var")')
err('FloatingPointError', 'ondalıklı sayı işlemi başarısız olduğunda verilir; sıradan programlarda neredeyse hiç görülmez.',
    'print(issubclass(FloatingPointError, ArithmeticError))  # True', 'print(FloatingPointError("kayan nokta hatası"))')
err('FutureWarning', 'bir özelliğin davranışının ileride değişeceğini haber veren uyarıdır.',
    'import warnings', 'warnings.warn("bu davranış değişecek", FutureWarning)')
err('GeneratorExit', 'bir üreteç (generator) kapatılırken içinde verilir; kendiliğinden olur, çoğunlukla yakalanmaz.',
    'def sayilar():', '    try: yield 1', '    except GeneratorExit: print("GeneratorExit: üreteç kapatılıyor"); raise',
    'g = sayilar(); next(g); g.close()')
err('IOError', '<code>OSError</code>\'ın eski adıdır; dosya açma ve okuma hataları bugün OSError ya da alt türleriyle gelir.',
    'print(IOError is OSError)  # True', 'try: open("olmayan.txt")\nexcept IOError as e: print(type(e).__name__)')
err('ImportError', 'bir modülden istenen ad içe aktarılamadığında verilir, örneğin <code>from math import kok</code>.',
    'try: from math import kok', 'except ImportError as e: print(e)')
err('ImportWarning', 'modüllerin içe aktarılmasıyla ilgili bir uyarıdır; varsayılan olarak gösterilmez.',
    'print(issubclass(ImportWarning, Warning))  # True', 'print(ImportWarning("içe aktarma uyarısı"))')
err('InterruptedError', 'bekleyen bir sistem işlemi bir sinyalle kesildiğinde verilir.',
    'print(issubclass(InterruptedError, OSError))  # True', 'print(InterruptedError("işlem kesildi"))')
err('IsADirectoryError', 'dosya beklenen bir yerde klasör verildiğinde verilir, örneğin bir klasörü <code>open()</code> ile açmaya çalışınca.',
    'import os; os.makedirs("klasor", exist_ok=True)', 'try: open("klasor")\nexcept IsADirectoryError: print("Bu bir klasör, dosya değil")')
err('KeyboardInterrupt', 'program çalışırken Ctrl+C\'ye basılıp durdurulduğunda verilir.',
    'try: raise KeyboardInterrupt', 'except KeyboardInterrupt: print("Program kullanıcı tarafından durduruldu")')
err('LookupError', 'bulunamayan sıra ya da anahtar hatalarının ortak atasıdır: IndexError ve KeyError bunun alt türleridir.',
    'try: [1, 2][5]', 'except LookupError as e: print(type(e).__name__, e)')
err('MemoryError', 'program bilgisayarın belleğini tüketecek kadar büyük bir şey oluşturmaya çalıştığında verilir.',
    'print(issubclass(MemoryError, Exception))  # True', 'print(MemoryError("bellek yetmedi"))')
err('NotADirectoryError', 'klasör beklenen bir yerde dosya verildiğinde verilir, örneğin bir dosyanın içini <code>os.listdir()</code> ile listelemeye çalışınca.',
    'import os; open("tek.txt", "w").close()', 'try: os.listdir("tek.txt")\nexcept NotADirectoryError: print("Bu bir dosya, klasör değil")')
err('NotImplementedError', 'bir metodun henüz yazılmadığını ya da alt sınıfta yazılması gerektiğini söylemek için fırlatılır.',
    'def alan(): raise NotImplementedError("alt sınıf yazmalı")', 'try: alan()\nexcept NotImplementedError as e: print(e)')
err('OSError', 'işletim sistemiyle ilgili hataların (dosya, klasör, izin, ağ) ortak atasıdır.',
    'try: open("olmayan_klasor/dosya.txt")', 'except OSError as e: print(type(e).__name__, e.strerror)')
err('OverflowError', 'bir sayı işlem için fazla büyük olduğunda verilir, örneğin <code>math.exp(1000)</code>.',
    'import math', 'try: math.exp(1000)\nexcept OverflowError as e: print(e)')
err('PendingDeprecationWarning', 'bir özelliğin ileride eskimiş sayılacağını önceden haber veren uyarıdır.',
    'import warnings', 'warnings.warn("yakında eskiyecek", PendingDeprecationWarning)')
err('PermissionError', 'izin olmayan bir dosyayı ya da klasörü okumak veya yazmak istenince verilir.',
    'try: raise PermissionError("Permission denied: \'/root/a.txt\'")', 'except PermissionError as e: print("İzin yok:", e)')
err('ProcessLookupError', 'verilen numarada çalışan bir süreç bulunamadığında verilir.',
    'print(issubclass(ProcessLookupError, OSError))  # True', 'print(ProcessLookupError("süreç yok"))')
err('ReferenceError', 'zayıf başvurunun (weakref) gösterdiği nesne silindikten sonra kullanılınca verilir.',
    'print(issubclass(ReferenceError, Exception))  # True', 'print(ReferenceError("nesne artık yok"))')
err('ResourceWarning', 'açık bırakılan bir dosya gibi kapatılmamış kaynaklar için verilen uyarıdır; <code>with</code> kullanmak bunu önler.',
    'print(issubclass(ResourceWarning, Warning))  # True', 'with open("a.txt", "w") as d: d.write("kapanır")')
err('RuntimeError', 'başka bir türe uymayan, çalışma sırasında ortaya çıkan genel hatadır.',
    'try: raise RuntimeError("bir şeyler ters gitti")', 'except RuntimeError as e: print(e)')
err('RuntimeWarning', 'çalışma sırasında şüpheli bir durum için verilen uyarıdır.',
    'import warnings', 'warnings.warn("şüpheli bir durum", RuntimeWarning)')
err('StopAsyncIteration', 'eşzamansız (async) bir yineleyicinin elemanları bitince verilir.',
    'print(issubclass(StopAsyncIteration, Exception))  # True', 'print(StopAsyncIteration())')
err('StopIteration', 'bir yineleyicide sıradaki eleman kalmadığında <code>next()</code> tarafından verilir; <code>for</code> döngüsü bunu kendisi yakalar.',
    'harfler = iter("a"); next(harfler)', 'try: next(harfler)\nexcept StopIteration: print("Eleman kalmadı")')
err('SyntaxError', 'yazdığın satırın Python kurallarına uymadığını söyler: unutulan iki nokta (<code>:</code>), kapanmamış parantez ya da tırnak, <code>=</code> yerine <code>==</code> en sık sebeplerdir.',
    'kod = "if 3 > 2 print(1)"', 'try: compile(kod, "a.py", "exec")\nexcept SyntaxError as e: print("SyntaxError, satır", e.lineno)')
err('IndentationError', 'satır başındaki boşlukların (girintinin) tutarsız olduğunu söyler: <code>if</code>, <code>for</code>, <code>def</code> gibi iki noktayla biten satırdan sonraki satırlar 4 boşluk içeride yazılır.',
    'kod = "if True:\\nprint(1)"', 'try: compile(kod, "a.py", "exec")\nexcept IndentationError as e: print("IndentationError:", e.msg)')
err('SyntaxWarning', 'kod çalışsa da şüpheli bir yazılış için verilen uyarıdır, örneğin <code>x is 5</code>.',
    'print(issubclass(SyntaxWarning, Warning))  # True', 'print(5 == 5)  # sayı karşılaştırmak için is değil == kullan')
err('SystemError', 'Python\'ın kendi içinde bir hata olduğunda verilir; senin kodundan kaynaklanmaz.',
    'print(issubclass(SystemError, Exception))  # True', 'print(SystemError("yorumlayıcının iç hatası"))')
err('SystemExit', '<code>sys.exit()</code> çağrıldığında verilir ve programı bitirir.',
    'import sys', 'try: sys.exit(3)\nexcept SystemExit as e: print("Çıkış kodu:", e.code)')
err('TabError', 'girintide sekme (Tab) ile boşluk karıştırıldığında verilir; hep dört boşluk kullan.',
    'kod = "if True:\\n\\tx = 1\\n        y = 2"', 'try: compile(kod, "a.py", "exec")\nexcept TabError as e: print("TabError:", e.msg)')
err('TimeoutError', 'bir işlem ayrılan süre içinde bitmediğinde verilir.',
    'try: raise TimeoutError("süre doldu")', 'except TimeoutError as e: print(e)')
err('UnicodeDecodeError', 'baytlar metne çevrilirken yanlış karakter kodlaması (encoding) kullanıldığında verilir; dosyayı <code>encoding="utf-8"</code> ile açmak çoğu zaman çözer.',
    'veri = "ş".encode("utf-8")', 'try: veri.decode("ascii")\nexcept UnicodeDecodeError as e: print(e.reason)')
err('UnicodeEncodeError', 'bir metin, o karakterleri içermeyen bir kodlamaya (encoding) çevrilmek istenince verilir.',
    'try: "çay".encode("ascii")', 'except UnicodeEncodeError as e: print(e.reason)')
err('UnicodeError', 'karakter kodlaması hatalarının ortak atasıdır: UnicodeDecodeError ve UnicodeEncodeError bunun alt türleridir.',
    'try: "ğ".encode("ascii")', 'except UnicodeError as e: print(type(e).__name__)')
err('UnicodeTranslateError', 'bir metnin karakterleri dönüştürülürken yapılamayan bir çeviri olduğunda verilir; nadiren görülür.',
    'print(issubclass(UnicodeTranslateError, UnicodeError))  # True', 'print(UnicodeTranslateError("ç", 0, 1, "çevrilemedi"))')
err('UnicodeWarning', 'karakter kodlamasıyla ilgili uyarıların sınıfıdır.',
    'print(issubclass(UnicodeWarning, Warning))  # True', 'print(UnicodeWarning("kodlama uyarısı"))')
err('UserWarning', '<code>warnings.warn()</code> ile kendi verdiğin uyarıların varsayılan sınıfıdır.',
    'import warnings', 'warnings.warn("dikkat: liste boş", UserWarning)')
err('Warning', 'bütün uyarı sınıflarının ortak atasıdır; uyarılar programı durdurmaz.',
    'import warnings', 'warnings.warn("bu bir uyarı", Warning)')

# ---- methods of str
meth('capitalize', (STR,), 'metnin ilk harfini büyük, gerisini küçük yapar ve yeni bir metin verir.',
     'isim = "aHMET"', 'print(isim.capitalize())  # Ahmet', loose=True)
meth('casefold', (STR,), 'metni büyük-küçük harf farkı gözetmeden karşılaştırmak için küçük harfe çevirir; <code>lower()</code>\'dan daha kapsamlıdır.',
     'a = "Straße"; b = "STRASSE"', 'print(a.casefold() == b.casefold())  # True', loose=True)
meth('center', (STR,), 'metni verilen genişlikte ortalar; iki yanı boşluk ya da verdiğin karakterle doldurulur.',
     'baslik = "Menü"', 'print(baslik.center(10, "*"))  # ***Menü***')
meth('encode', (STR,), 'metni verilen karakter kodlamasıyla (çoğunlukla utf-8) baytlara çevirir.',
     'veri = "çay".encode("utf-8")', 'print(veri)  # b\'\\xc3\\xa7ay\'', loose=True)
meth('expandtabs', (STR,), 'metindeki sekme (Tab) karakterlerini boşluklara çevirir.',
     'satir = "ad\\tyaş"', 'print(satir.expandtabs(8))', loose=True)
meth('format_map', (STR,), 'metindeki <code>{ad}</code> yerlerini bir sözlükteki değerlerle doldurur.',
     'bilgi = {"ad": "Ece", "yas": 12}', 'print("{ad} {yas} yaşında".format_map(bilgi))', loose=True)
meth('isalnum', (STR,), 'metnin bütün karakterleri harf ya da rakamsa (boşluk, noktalama yoksa) True verir.',
     'print("ali123".isalnum())  # True', 'print("ali 123".isalnum())  # False', loose=True)
meth('isalpha', (STR,), 'metnin bütün karakterleri harfse True verir; rakam ya da boşluk varsa False.',
     'print("Ayşe".isalpha())  # True', 'print("Ayşe1".isalpha())  # False', loose=True)
meth('isascii', (STR,), 'metindeki bütün karakterler ASCII ise (Türkçe harf gibi karakterler yoksa) True verir.',
     'print("kedi".isascii())  # True', 'print("kedicik ğ".isascii())  # False', loose=True)
meth('isdecimal', (STR,), 'metin yalnızca onluk rakamlardan (0-9) oluşuyorsa True verir.',
     'print("2024".isdecimal())  # True', 'print("3.5".isdecimal())  # False', loose=True)
meth('isdigit', (STR,), 'metin yalnızca rakamlardan oluşuyorsa True verir; <code>input()</code>\'tan gelen metin sayıya çevrilebilir mi diye bakmak için kullanılır.',
     'giris = "42"', 'print(giris.isdigit())  # True', loose=True)
meth('isidentifier', (STR,), 'metin geçerli bir değişken adı olabiliyorsa True verir.',
     'print("ogrenci_sayisi".isidentifier())  # True', 'print("2sayi".isidentifier())  # False', loose=True)
meth('islower', (STR,), 'metindeki bütün harfler küçükse True verir.',
     'print("merhaba".islower())  # True', 'print("Merhaba".islower())  # False', loose=True)
meth('isnumeric', (STR,), 'metin yalnızca sayı karakterlerinden oluşuyorsa True verir (½ gibi karakterleri de sayar).',
     'print("123".isnumeric())  # True', 'print("-5".isnumeric())  # False', loose=True)
meth('isprintable', (STR,), 'metinde ekrana basılamayan karakter (satır sonu, sekme gibi) yoksa True verir.',
     'print("merhaba".isprintable())  # True', 'print("a\\nb".isprintable())  # False', loose=True)
meth('isspace', (STR,), 'metin yalnızca boşluk karakterlerinden (boşluk, sekme, satır sonu) oluşuyorsa True verir.',
     'print("   ".isspace())  # True', 'print(" a ".isspace())  # False', loose=True)
meth('istitle', (STR,), 'metindeki her kelime büyük harfle başlayıp küçük harfle devam ediyorsa True verir.',
     'print("Ali Veli".istitle())  # True', 'print("ali Veli".istitle())  # False', loose=True)
meth('isupper', (STR,), 'metindeki bütün harfler büyükse True verir.',
     'print("ANKARA".isupper())  # True', 'print("Ankara".isupper())  # False', loose=True)
meth('ljust', (STR,), 'metni verilen genişlikte sola yaslar, sağını boşlukla ya da verdiğin karakterle doldurur.',
     'ad = "Ali"', 'print(ad.ljust(6, ".") + "|")  # Ali...|', loose=True)
meth('lstrip', (STR,), 'metnin yalnızca <b>başındaki</b> boşlukları (ya da verdiğin karakterleri) siler.',
     'metin = "   merhaba  "', 'print(metin.lstrip() + "|")  # merhaba  |', loose=True)
meth('maketrans', (STR,), '<code>translate()</code> için bir karakter çeviri tablosu hazırlar.',
     'tablo = str.maketrans("ae", "43")', 'print("merhaba".translate(tablo))  # m3rh4b4', loose=True)
meth('partition', (STR,), 'metni verilen ayıracın ilk geçtiği yerden üçe böler: öncesi, ayıraç, sonrası.',
     'eposta = "ali@okul.com"', 'print(eposta.partition("@"))  # (\'ali\', \'@\', \'okul.com\')', loose=True)
meth('removeprefix', (STR,), 'metin verilen parçayla başlıyorsa o parçayı baştan siler; başlamıyorsa metni olduğu gibi verir.',
     'dosya = "taslak_odev.py"', 'print(dosya.removeprefix("taslak_"))  # odev.py', loose=True)
meth('removesuffix', (STR,), 'metin verilen parçayla bitiyorsa o parçayı sondan siler.',
     'dosya = "odev.py"', 'print(dosya.removesuffix(".py"))  # odev', loose=True)
meth('rfind', (STR,), 'aranan parçanın <b>son</b> geçtiği sırayı verir; bulamazsa -1 döndürür.',
     'yol = "belgeler/odev/ana.py"', 'print(yol.rfind("/"))  # 13', loose=True)
meth('rindex', (STR,), 'aranan parçanın son geçtiği sırayı verir; bulamazsa ValueError verir.',
     'metin = "elma armut elma"', 'print(metin.rindex("elma"))  # 11', loose=True)
meth('rjust', (STR,), 'metni verilen genişlikte sağa yaslar, solunu boşlukla ya da verdiğin karakterle doldurur.',
     'fiyat = "25"', 'print(fiyat.rjust(6) + " TL")  #     25 TL', loose=True)
meth('rpartition', (STR,), 'metni verilen ayıracın <b>son</b> geçtiği yerden üçe böler.',
     'dosya = "yedek.odev.py"', 'print(dosya.rpartition("."))  # (\'yedek.odev\', \'.\', \'py\')', loose=True)
meth('rsplit', (STR,), 'metni sağdan başlayarak böler; kaç kez bölüneceği verilebilir.',
     'tarih = "17.12.2026"', 'print(tarih.rsplit(".", 1))  # [\'17.12\', \'2026\']', loose=True)
meth('rstrip', (STR,), 'metnin yalnızca <b>sonundaki</b> boşlukları (satır sonu dahil) ya da verdiğin karakterleri siler.',
     'satir = "merhaba\\n"', 'print(satir.rstrip() + "|")  # merhaba|', loose=True)
meth('splitlines', (STR,), 'metni satırlarına böler ve satırları liste olarak verir.',
     'metin = "bir\\niki\\nüç"', 'print(metin.splitlines())  # [\'bir\', \'iki\', \'üç\']', loose=True)
meth('swapcase', (STR,), 'büyük harfleri küçük, küçük harfleri büyük yapar.',
     'metin = "PyThOn"', 'print(metin.swapcase())  # pYtHoN', loose=True)
meth('translate', (STR,), 'metnin karakterlerini <code>str.maketrans()</code> ile hazırlanan tabloya göre değiştirir.',
     'tablo = str.maketrans("çşğ", "csg")', 'print("çiçekşeker".translate(tablo))  # cicekseker')
meth('zfill', (STR,), 'metnin soluna, verilen uzunluğa ulaşana kadar sıfır ekler.',
     'numara = "7"', 'print(numara.zfill(3))  # 007', loose=True)
meth('title', (STR,), 'her kelimenin ilk harfini büyük, gerisini küçük yapar.',
     'kitap = "küçük prens"', 'print(kitap.title())  # Küçük Prens')
meth('strip', (STR,), 'metnin başındaki ve sonundaki boşlukları (ya da verdiğin karakterleri) siler.',
     'isim = "  Ali  "', 'print(isim.strip() + "|")  # Ali|')
meth('lower', (STR,), 'metnin bütün harflerini küçük yapar.',
     'sehir = "ANKARA"', 'print(sehir.lower())  # ankara')
meth('upper', (STR,), 'metnin bütün harflerini büyük yapar.',
     'sehir = "ankara"', 'print(sehir.upper())  # ANKARA')
meth('replace', (STR,), 'metindeki bir parçanın geçtiği her yeri başka bir parçayla değiştirip yeni bir metin verir.',
     'cumle = "kedi kedi"', 'print(cumle.replace("kedi", "köpek"))  # köpek köpek')
meth('startswith', (STR,), 'metin verilen parçayla başlıyorsa True verir.',
     'dosya = "odev1.py"', 'print(dosya.startswith("odev"))  # True', loose=True)
meth('endswith', (STR,), 'metin verilen parçayla bitiyorsa True verir.',
     'dosya = "odev1.py"', 'print(dosya.endswith(".py"))  # True', loose=True)
meth('find', (STR,), 'aranan parçanın ilk geçtiği sırayı verir; bulamazsa -1 döndürür.',
     'metin = "merhaba"', 'print(metin.find("h"))  # 3')
meth('format', (STR,), 'metindeki <code>{}</code> yerlerini verilen değerlerle doldurur.',
     'ad, yas = "Ece", 12', 'print("{} {} yaşında".format(ad, yas))')
meth('join', (STR,), 'bir listedeki metinleri, araya bu metni koyarak tek bir metinde birleştirir.',
     'kelimeler = ["bir", "iki", "üç"]', 'print(", ".join(kelimeler))  # bir, iki, üç')
meth('split', (STR,), 'metni boşluklardan (ya da verdiğin ayıraçtan) bölüp parçaları liste olarak verir.',
     'cumle = "elma armut kiraz"', 'print(cumle.split())  # [\'elma\', \'armut\', \'kiraz\']')

# ---- methods of several types
meth('count', (STR, LIST, TUPLE), 'bir değerin kaç kez geçtiğini sayar: metinde (str) bir parçayı, listede (list) ve demette (tuple) bir elemanı.',
     'print("elmalar".count("a"))  # 2', 'print([1, 2, 2, 3].count(2), (5, 5).count(5))  # 2 2')
meth('index', (STR, LIST, TUPLE), 'bir değerin ilk geçtiği sırayı (indeksi) verir; metinde (str), listede (list) ve demette (tuple) çalışır, bulamazsa ValueError verir.',
     'renkler = ["mavi", "sarı", "yeşil"]', 'print(renkler.index("sarı"), "kedi".index("d"), (4, 9).index(9))  # 1 2 1')
meth('pop', (LIST, DICT, SET), 'bir elemanı çıkarır ve onu geri verir: listede (list) son elemanı ya da verilen sıradakini, sözlükte (dict) verilen anahtarınkini, kümede (set) herhangi birini.',
     'sayilar = [1, 2, 3]; print(sayilar.pop())  # 3', 'notlar = {"Ali": 90}; print(notlar.pop("Ali"))  # 90')
meth('copy', (LIST, DICT, SET), 'listenin (list), sözlüğün (dict) ya da kümenin (set) bir kopyasını verir; kopyayı değiştirmek aslını değiştirmez.',
     'a = [1, 2]; b = a.copy(); b.append(3)', 'print(a, b)  # [1, 2] [1, 2, 3]')
meth('clear', (LIST, DICT, SET), 'listenin (list), sözlüğün (dict) ya da kümenin (set) bütün elemanlarını siler, kendisini boş bırakır.',
     'sepet = ["elma", "armut"]; sepet.clear()', 'print(sepet)  # []')
meth('update', (DICT, SET), 'sözlüğe (dict) başka bir sözlüğün anahtar-değer çiftlerini, kümeye (set) başka bir dizinin elemanlarını ekler.',
     'notlar = {"Ali": 80}; notlar.update({"Ece": 95})', 'harfler = {"a"}; harfler.update("bc"); print(notlar, harfler)')
meth('remove', (LIST, SET), 'verilen değeri siler: listede (list) ilk geçtiği yerden, kümeden (set) doğrudan; değer yoksa listede ValueError, kümede KeyError verir.',
     'renkler = ["mavi", "sarı"]; renkler.remove("mavi")', 'harfler = {"a", "b"}; harfler.remove("a"); print(renkler, harfler)')

# ---- methods of list
meth('append', (LIST,), 'listenin sonuna bir eleman ekler.',
     'sepet = ["elma"]; sepet.append("armut")', 'print(sepet)  # [\'elma\', \'armut\']', loose=True)
meth('extend', (LIST,), 'listenin sonuna başka bir listenin bütün elemanlarını ekler.',
     'a = [1, 2]; a.extend([3, 4])', 'print(a)  # [1, 2, 3, 4]', loose=True)
meth('insert', (LIST,), 'listede verilen sıraya bir eleman ekler; ötekiler bir sıra kayar.',
     'sira = ["Ali", "Can"]; sira.insert(1, "Ece")', 'print(sira)  # [\'Ali\', \'Ece\', \'Can\']', loose=True)
meth('reverse', (LIST,), 'listenin sırasını yerinde ters çevirir; yeni bir liste vermez, None döndürür.',
     'sayilar = [1, 2, 3]; sayilar.reverse()', 'print(sayilar)  # [3, 2, 1]')
meth('sort', (LIST,), 'listenin kendisini küçükten büyüğe sıralar; tersi için <code>reverse=True</code>.',
     'notlar = [70, 95, 60]; notlar.sort()', 'print(notlar)  # [60, 70, 95]')

# ---- methods of dict
meth('fromkeys', (DICT,), 'verilen anahtarlarla, hepsinin değeri aynı olan yeni bir sözlük oluşturur.',
     'yoklama = dict.fromkeys(["Ali", "Ece"], False)', 'print(yoklama)  # {\'Ali\': False, \'Ece\': False}', loose=True)
meth('get', (DICT,), 'sözlükten bir anahtarın değerini okur; anahtar yoksa KeyError vermek yerine None ya da verdiğin değeri döndürür.',
     'notlar = {"Ali": 90}', 'print(notlar.get("Ali"), notlar.get("Can", 0))  # 90 0')
meth('items', (DICT,), 'sözlüğün anahtar-değer çiftlerini verir; <code>for</code> ile ikisini birlikte gezmek için kullanılır.',
     'notlar = {"Ali": 90, "Ece": 85}', 'for ad, puan in notlar.items(): print(ad, puan)', loose=True)
meth('keys', (DICT,), 'sözlüğün anahtarlarını verir.',
     'notlar = {"Ali": 90, "Ece": 85}', 'print(list(notlar.keys()))  # [\'Ali\', \'Ece\']', loose=True)
meth('values', (DICT,), 'sözlüğün değerlerini verir.',
     'notlar = {"Ali": 90, "Ece": 85}', 'print(sum(notlar.values()))  # 175', loose=True)
meth('popitem', (DICT,), 'sözlüğe en son eklenen anahtar-değer çiftini çıkarır ve geri verir.',
     'notlar = {"Ali": 90, "Ece": 85}', 'print(notlar.popitem())  # (\'Ece\', 85)', loose=True)
meth('setdefault', (DICT,), 'anahtar sözlükte varsa değerini verir; yoksa anahtarı verdiğin değerle ekler ve o değeri verir.',
     'gruplar = {}; gruplar.setdefault("A", []).append("Ali")', 'print(gruplar)  # {\'A\': [\'Ali\']}', loose=True)

# ---- methods of set
meth('add', (SET,), 'kümeye bir eleman ekler; eleman zaten varsa bir şey değişmez.',
     'harfler = {"a", "b"}; harfler.add("c")', 'print(sorted(harfler))  # [\'a\', \'b\', \'c\']')
meth('difference', (SET,), 'birinci kümede olup ikincide olmayan elemanları yeni bir küme olarak verir (fark, <code>a - b</code>).',
     'a = {1, 2, 3}; b = {2, 3, 4}', 'print(a.difference(b))  # {1}', loose=True)
meth('difference_update', (SET,), 'kümeden, öbür kümede de olan elemanları siler (<code>a -= b</code>).',
     'a = {1, 2, 3}; a.difference_update({2, 3})', 'print(a)  # {1}', loose=True)
meth('discard', (SET,), 'kümeden bir elemanı siler; eleman yoksa <code>remove()</code> gibi hata vermez.',
     'harfler = {"a", "b"}; harfler.discard("z")', 'print(sorted(harfler))  # [\'a\', \'b\']', loose=True)
meth('intersection', (SET,), 'iki kümede de olan elemanları yeni bir küme olarak verir (kesişim, <code>a &amp; b</code>).',
     'a = {1, 2, 3}; b = {2, 3, 4}', 'print(a.intersection(b))  # {2, 3}', loose=True)
meth('intersection_update', (SET,), 'kümede yalnızca öbür kümede de olan elemanları bırakır (<code>a &amp;= b</code>).',
     'a = {1, 2, 3}; a.intersection_update({2, 3, 4})', 'print(a)  # {2, 3}', loose=True)
meth('isdisjoint', (SET,), 'iki kümenin hiç ortak elemanı yoksa True verir.',
     'a = {1, 2}; b = {3, 4}', 'print(a.isdisjoint(b))  # True', loose=True)
meth('issubset', (SET,), 'kümenin bütün elemanları öbür kümede de varsa (alt kümeyse) True verir.',
     'a = {1, 2}; b = {1, 2, 3}', 'print(a.issubset(b))  # True', loose=True)
meth('issuperset', (SET,), 'öbür kümenin bütün elemanları bu kümede varsa (üst kümeyse) True verir.',
     'a = {1, 2, 3}; b = {1, 2}', 'print(a.issuperset(b))  # True', loose=True)
meth('symmetric_difference', (SET,), 'iki kümeden yalnızca birinde olan elemanları verir (<code>a ^ b</code>).',
     'a = {1, 2, 3}; b = {2, 3, 4}', 'print(a.symmetric_difference(b))  # {1, 4}', loose=True)
meth('symmetric_difference_update', (SET,), 'kümeyi, iki kümeden yalnızca birinde olan elemanlarla değiştirir (<code>a ^= b</code>).',
     'a = {1, 2, 3}; a.symmetric_difference_update({2, 3, 4})', 'print(a)  # {1, 4}', loose=True)
meth('union', (SET,), 'iki kümenin bütün elemanlarını, tekrarsız, yeni bir küme olarak verir (birleşim, <code>a | b</code>).',
     'a = {1, 2}; b = {2, 3}', 'print(a.union(b))  # {1, 2, 3}', loose=True)

# ---- module math
M = 'import math'
mod('math', 'sqrt', 'bir sayının karekökünü verir.', M, 'print(math.sqrt(49))  # 7.0')
mod('math', 'pow', 'üs alır ve sonucu ondalıklı sayı (float) olarak verir.', M, 'print(math.pow(2, 5))  # 32.0')
mod('math', 'floor', 'bir sayıyı aşağı yuvarlar: kendisinden küçük ya da ona eşit en büyük tam sayıyı verir.',
    M, 'print(math.floor(3.7), math.floor(-3.2))  # 3 -4', aliases=(r'a[sş]a[gğ][ıi] yuvarla',))
mod('math', 'ceil', 'bir sayıyı yukarı yuvarlar: kendisinden büyük ya da ona eşit en küçük tam sayıyı verir.',
    M, 'print(math.ceil(3.2), math.ceil(-3.7))  # 4 -3', aliases=(r'yukar[ıi] yuvarla',))
mod('math', 'trunc', 'sayının ondalık kısmını atar, sıfıra doğru keser.', M, 'print(math.trunc(3.9), math.trunc(-3.9))  # 3 -3')
mod('math', 'fabs', 'mutlak değeri her zaman ondalıklı sayı (float) olarak verir.', M, 'print(math.fabs(-4))  # 4.0')
mod('math', 'factorial', 'bir tam sayının faktöriyelini verir: <code>5! = 5·4·3·2·1</code>.', M, 'print(math.factorial(5))  # 120')
mod('math', 'gcd', 'sayıların en büyük ortak bölenini (EBOB) verir.', M, 'print(math.gcd(12, 18))  # 6',
    aliases=(r'\bebob\b', r'en b[uü]y[uü]k ortak b[oö]len'))
mod('math', 'lcm', 'sayıların en küçük ortak katını (EKOK) verir.', M, 'print(math.lcm(4, 6))  # 12',
    aliases=(r'\bekok\b', r'en k[uü][cç][uü]k ortak kat'))
mod('math', 'log', 'logaritma alır: tek değerle doğal logaritma (e tabanında), ikinci değerle o tabanda.',
    M, 'print(math.log(8, 2))  # 3.0', aliases=(r'logaritma',))
mod('math', 'log10', '10 tabanında logaritma alır.', M, 'print(math.log10(1000))  # 3.0')
mod('math', 'log2', '2 tabanında logaritma alır.', M, 'print(math.log2(1024))  # 10.0')
mod('math', 'exp', '<code>e</code> sayısının verilen üssünü verir.', M, 'print(math.exp(1))  # 2.718281828459045')
mod('math', 'sin', 'bir açının sinüsünü verir; açı radyan olarak verilir, dereceyi önce <code>math.radians()</code> ile çevir.',
    M, 'print(round(math.sin(math.radians(30)), 2))  # 0.5', aliases=(r'\bsin[uü]s',))
mod('math', 'cos', 'bir açının kosinüsünü verir; açı radyan olarak verilir.', M,
    'print(round(math.cos(math.radians(60)), 2))  # 0.5', aliases=(r'\bkosin[uü]s',))
mod('math', 'tan', 'bir açının tanjantını verir; açı radyan olarak verilir.', M,
    'print(round(math.tan(math.radians(45)), 2))  # 1.0', aliases=(r'\btanjant',))
mod('math', 'radians', 'dereceyi radyana çevirir.', M, 'print(math.radians(180))  # 3.141592653589793',
    aliases=(r'derece\w* radyan',))
mod('math', 'degrees', 'radyanı dereceye çevirir.', M, 'print(math.degrees(math.pi))  # 180.0', aliases=(r'radyan\w* derece',))
mod('math', 'hypot', 'dik kenarları verilen bir dik üçgenin hipotenüsünü verir.', M, 'print(math.hypot(3, 4))  # 5.0',
    aliases=(r'hipoten[uü]s',))
mod('math', 'isqrt', 'karekökün tam sayı kısmını verir.', M, 'print(math.isqrt(20))  # 4')
mod('math', 'prod', 'bir dizinin bütün elemanlarının çarpımını verir.', M, 'print(math.prod([2, 3, 4]))  # 24')
mod('math', 'fsum', 'ondalıklı sayıları toplarken yuvarlama kayıplarını önler.', M, 'print(math.fsum([0.1] * 10))  # 1.0')
mod('math', 'comb', 'n elemandan k tanesinin kaç farklı şekilde seçilebileceğini (kombinasyon) verir.', M,
    'print(math.comb(5, 2))  # 10', aliases=(r'kombinasyon',))
mod('math', 'perm', 'n elemandan k tanesinin kaç farklı sırayla dizilebileceğini (permütasyon) verir.', M,
    'print(math.perm(5, 2))  # 20', aliases=(r'perm[uü]tasyon',))
mod('math', 'isclose', 'iki ondalıklı sayı birbirine çok yakınsa True verir; <code>0.1 + 0.2 == 0.3</code> False olduğu için kullanılır.',
    M, 'print(math.isclose(0.1 + 0.2, 0.3))  # True')
mod('math', 'pi', 'pi sayısıdır (3.14159...); çember ve daire hesaplarında kullanılır.', M,
    'print(round(math.pi * 2 ** 2, 2))  # yarıçapı 2 olan dairenin alanı', call=False)
mod('math', 'e', 'doğal logaritmanın tabanı olan e sayısıdır (2.71828...).', M, 'print(math.e)  # 2.718281828459045', call=False)
mod('math', 'inf', 'sonsuzu gösteren ondalıklı sayıdır; en küçüğü ararken başlangıç değeri olarak kullanılır.', M,
    'en_kucuk = math.inf; print(min(en_kucuk, 42))  # 42', call=False)

# ---- module random
R = 'import random'
mod('random', 'random', '0 ile 1 arasında (1 hariç) rastgele bir ondalıklı sayı verir.', R, 'print(random.random())')
mod('random', 'randint', 'iki sınır <b>dahil</b>, aralarında rastgele bir tam sayı verir.', R, 'zar = random.randint(1, 6); print(zar)',
    aliases=(r'zar at',))
mod('random', 'randrange', '<code>range()</code> gibi çalışır: bitiş <b>hariç</b>, istersen adımla, rastgele bir tam sayı verir.',
    R, 'print(random.randrange(0, 100, 10))  # 0, 10, ..., 90')
mod('random', 'choice', 'bir listeden ya da metinden rastgele bir eleman seçer.', R,
    'renkler = ["kırmızı", "mavi", "yeşil"]; print(random.choice(renkler))')
mod('random', 'choices', 'bir listeden, aynı eleman birden çok kez gelebilecek şekilde, k tane rastgele eleman seçer.', R,
    'print(random.choices(["yazı", "tura"], k=5))')
mod('random', 'shuffle', 'bir listenin sırasını yerinde karıştırır; yeni liste vermez, None döndürür.', R,
    'kartlar = [1, 2, 3, 4]; random.shuffle(kartlar); print(kartlar)', aliases=(r'liste\w* kar[ıi][sş]t[ıi]r',))
mod('random', 'sample', 'bir listeden, tekrarsız, k tane rastgele eleman seçip yeni bir liste verir.', R,
    'print(random.sample(range(1, 50), 6))  # 6 farklı sayı')
mod('random', 'uniform', 'iki sınır arasında rastgele bir ondalıklı sayı verir.', R, 'print(random.uniform(1.5, 3.5))')
mod('random', 'seed', 'rastgele sayı üreticisini başlatır: aynı tohum (seed) her seferinde aynı "rastgele" sayıları verir.', R,
    'random.seed(42); print(random.randint(1, 100))  # her çalıştırmada aynı sayı')
mod('random', 'gauss', 'verilen ortalama ve standart sapmayla normal dağılımdan rastgele bir sayı verir.', R,
    'print(round(random.gauss(170, 10), 1))  # ortalama 170 boy')

# ---- modules datetime, time and string
D = 'import datetime'
mod('datetime', 'datetime', 'tarih ve saati birlikte tutan sınıftır.', D,
    'dogum = datetime.datetime(2012, 5, 19, 9, 30); print(dogum.year, dogum.hour)  # 2012 9', call=False)
mod('datetime', 'date', 'yalnızca tarihi (yıl, ay, gün) tutan sınıftır.', D,
    'tarih = datetime.date(2026, 12, 17); print(tarih.weekday())  # 3: perşembe', call=False)
mod('datetime', 'timedelta', 'iki tarih arasındaki süreyi tutar; bir tarihe gün, saat eklemek için kullanılır.', D,
    'fark = datetime.date(2026, 12, 31) - datetime.date(2026, 12, 17); print(fark.days)  # 14', call=False,
    aliases=(r'(iki )?tarih\w* (aras[ıi]ndaki )?(g[uü]n )?fark',))
mod('datetime', 'now', 'şu anki tarihi ve saati verir.', D,
    'simdi = datetime.datetime.now(); print(simdi.hour, simdi.minute)', aliases=(r'\bnow\(\)',),
    shown='<code>datetime.datetime.now()</code>')
mod('datetime', 'today', 'bugünün tarihini verir.', D,
    'bugun = datetime.date.today(); print(bugun.year)', aliases=(r'\bdate\W*\s*\.?\s*today\b',),
    shown='<code>datetime.date.today()</code>')
mod('datetime', 'strftime', 'bir tarihi istediğin biçimde metne çevirir: <code>%d</code> gün, <code>%m</code> ay, <code>%Y</code> yıl, <code>%H:%M</code> saat.',
    D, 'tarih = datetime.date(2026, 12, 17); print(tarih.strftime("%d.%m.%Y"))  # 17.12.2026', loose=True,
    shown='<code>tarih.strftime()</code>')
mod('datetime', 'strptime', 'metin olarak yazılmış bir tarihi, biçimini vererek tarih nesnesine çevirir.', D,
    'tarih = datetime.datetime.strptime("17.12.2026", "%d.%m.%Y"); print(tarih.month)  # 12', loose=True,
    shown='<code>datetime.datetime.strptime()</code>')
T = 'import time'
mod('time', 'time', '1970\'ten bu yana geçen saniyeyi verir: <code>time.time()</code>; iki ölçümün farkı geçen süredir.', T,
    'basla = time.time(); print(round(time.time() - basla, 3), "saniye")')
mod('time', 'sleep', 'programı verilen saniye kadar bekletir.', T, 'time.sleep(0.5); print("yarım saniye sonra")')
mod('time', 'perf_counter', 'süre ölçmek için en hassas saati verir; bir kodun ne kadar sürdüğünü ölçmek için kullanılır.', T,
    'basla = time.perf_counter(); toplam = sum(range(100000)); print(time.perf_counter() - basla)', loose=True)
mod('time', 'localtime', 'saniyeyi yerel saatle yıl, ay, gün, saat parçalarına ayırır.', T,
    'simdi = time.localtime(); print(simdi.tm_year, simdi.tm_hour)', loose=True)
mod('time', 'strftime', 'şu anki saati ya da bir zamanı istediğin biçimde metne çevirir.', T,
    'print(time.strftime("%H:%M:%S"))  # saat:dakika:saniye', loose=True)
mod('time', 'ctime', 'saniyeyi okunabilir bir tarih-saat metnine çevirir; değer verilmezse şu anı yazar.', T,
    'print(time.ctime())', loose=True)
mod('time', 'monotonic', 'hiç geri gitmeyen bir saat verir; bekleme ve süre ölçmede güvenlidir.', T,
    'basla = time.monotonic(); print(time.monotonic() - basla >= 0)  # True', loose=True)
S = 'import string'
mod('string', 'ascii_letters', 'İngiliz alfabesinin bütün küçük ve büyük harflerini tutan metindir.', S,
    'print(string.ascii_letters)  # abc...zABC...Z', call=False, loose=True)
mod('string', 'ascii_lowercase', 'İngiliz alfabesinin küçük harflerini tutan metindir (Türkçe harfler yoktur).', S,
    'print(string.ascii_lowercase)  # abcdefghijklmnopqrstuvwxyz', call=False, loose=True)
mod('string', 'ascii_uppercase', 'İngiliz alfabesinin büyük harflerini tutan metindir.', S,
    'print(string.ascii_uppercase)  # ABCDEFGHIJKLMNOPQRSTUVWXYZ', call=False, loose=True)
mod('string', 'digits', 'rakamları tutan metindir: "0123456789".', S,
    'sifre = "abc123"; print(any(k in string.digits for k in sifre))  # True', call=False)
mod('string', 'punctuation', 'noktalama işaretlerini tutan metindir; metinden noktalamayı silmek için kullanılır.', S,
    'cumle = "Merhaba, dünya!"; print("".join(k for k in cumle if k not in string.punctuation))', call=False, loose=True)
mod('string', 'whitespace', 'boşluk sayılan karakterleri (boşluk, sekme, satır sonu...) tutan metindir.', S,
    'print(" " in string.whitespace, "\\n" in string.whitespace)  # True True', call=False, loose=True)
mod('string', 'printable', 'ekrana basılabilen ASCII karakterlerini tutan metindir.', S,
    'print(len(string.printable))  # 100', call=False)
mod('string', 'hexdigits', 'on altılık sayı sisteminin rakamlarını tutan metindir: "0123456789abcdefABCDEF".', S,
    'print(all(k in string.hexdigits for k in "ff00aa"))  # True', call=False, loose=True)
mod('string', 'capwords', 'metindeki her kelimenin ilk harfini büyütür.', S,
    'print(string.capwords("küçük prens"))  # Küçük Prens', loose=True)

#!/usr/bin/env python3
"""Writes the development cases of the interpreter's messages (gelistirme/<kind>/NAME.*).

Each case is a learner's program with one slip, its mended program and the inputs it reads.
The report line and its place are asked of the interpreter itself (compile for a syntax slip,
a run for a run-time one), so that a case always says what the pinned interpreter reports:
    python3 write_cases.py [folder]
"""
import json
import os
import subprocess
import sys

# kind, name, slip, mended, inputs (a list of input sets; each a list of lines)
S, G, C = "sozdizimi", "girinti", "calisma"
CASES = [
 # --- the grammar's own messages -----------------------------------------------------------
 (S, "iki_nokta_if", "not_ = int(input())\nif not_ >= 50\n    print('geçti')\n", "not_ = int(input())\nif not_ >= 50:\n    print('geçti')\n", [["60"], ["40"]]),
 (S, "iki_nokta_for", "for i in range(3)\n    print(i)\n", "for i in range(3):\n    print(i)\n", []),
 (S, "iki_nokta_def", "def selam(ad)\n    print('Merhaba', ad)\nselam('Ali')\n", "def selam(ad):\n    print('Merhaba', ad)\nselam('Ali')\n", []),
 (S, "iki_nokta_else", "x = 3\nif x > 5:\n    print('büyük')\nelse\n    print('küçük')\n", "x = 3\nif x > 5:\n    print('büyük')\nelse:\n    print('küçük')\n", []),
 (S, "iki_nokta_class", "class Ogrenci\n    ad = 'Ayşe'\nprint(Ogrenci.ad)\n", "class Ogrenci:\n    ad = 'Ayşe'\nprint(Ogrenci.ad)\n", []),
 (S, "iki_nokta_with", "with open('veri.txt', 'w') as dosya\n    dosya.write('a')\nprint('tamam')\n", "with open('veri.txt', 'w') as dosya:\n    dosya.write('a')\nprint('tamam')\n", []),
 (S, "iki_nokta_except", "try:\n    s = int(input())\nexcept ValueError\n    s = 0\nprint(s)\n", "try:\n    s = int(input())\nexcept ValueError:\n    s = 0\nprint(s)\n", [["5"], ["a"]]),
 (S, "virgul_unuttu", "sayilar = [1, 2 3, 4]\nprint(sum(sayilar))\n", "sayilar = [1, 2, 3, 4]\nprint(sum(sayilar))\n", []),
 (S, "esittir_kosul", "sayi = int(input())\nif sayi = 10:\n    print('on')\n", "sayi = int(input())\nif sayi == 10:\n    print('on')\n", [["10"], ["3"]]),
 (S, "esittir_nitelik", "class K:\n    deger = 1\nif K.deger = 1:\n    print('bir')\n", "class K:\n    deger = 1\nif K.deger == 1:\n    print('bir')\n", []),
 (S, "atama_cagri", "def kare(x):\n    return x * x\nkare(3) = sonuc\nprint(sonuc)\n", "def kare(x):\n    return x * x\nsonuc = kare(3)\nprint(sonuc)\n", []),
 (S, "atama_sayi", "5 = adet\nprint(adet)\n", "adet = 5\nprint(adet)\n", []),
 (S, "atama_karsilastirma", "a = 1\nb = 2\na < b = True\nprint(a)\n", "a = 1\nb = 2\nsonuc = a < b\nprint(a)\n", []),
 (S, "atama_true", "True = 1\nprint(True)\n", "dogru = 1\nprint(dogru)\n", []),
 (S, "atama_arguman", "print(sep='-', True=1)\n", "print(sep='-')\n", []),
 (S, "silme_cagri", "liste = [1, 2]\ndel liste.pop()\nprint(liste)\n", "liste = [1, 2]\nliste.pop()\nprint(liste)\n", []),
 (S, "silme_sayi", "a = 1\ndel 1\nprint('bitti')\n", "a = 1\ndel a\nprint('bitti')\n", []),
 (S, "artirma_demet", "a, b = 1, 2\na, b += 1\nprint(a, b)\n", "a, b = 1, 2\na += 1\nprint(a, b)\n", []),
 (S, "not_tek_hedef", "a, b: int = 1, 2\nprint(a)\n", "a: int = 1\nprint(a)\n", []),
 (S, "not_gecersiz", "def f():\n    return 1\nf(): int\nprint(f())\n", "def f():\n    return 1\nx: int\nprint(f())\n", []),
 (S, "yield_atama", "def sayac():\n    (yield) = 1\nprint('a')\n", "def sayac():\n    yield 1\nprint('a')\n", []),
 (S, "ifade_else_yok", "yas = int(input())\ndurum = 'yetişkin' if yas >= 18\nprint(durum)\n", "yas = int(input())\ndurum = 'yetişkin' if yas >= 18 else 'çocuk'\nprint(durum)\n", [["20"], ["10"]]),
 (S, "walrus_nitelik", "class K:\n    pass\nif (K.x := 5) > 3:\n    print(K)\n", "class K:\n    pass\nif (x := 5) > 3:\n    print(K)\n", []),
 (S, "liste_us_parantez", "ciftler = [(1, 2), (3, 4)]\ntoplam = [a, b for a, b in ciftler]\nprint(toplam)\n", "ciftler = [(1, 2), (3, 4)]\ntoplam = [(a, b) for a, b in ciftler]\nprint(toplam)\n", []),
 (S, "us_yildiz_liste", "gruplar = [[1], [2]]\nhepsi = [*g for g in gruplar]\nprint(hepsi)\n", "gruplar = [[1], [2]]\nhepsi = [g for g in gruplar]\nprint(hepsi)\n", []),
 (S, "sozluk_yildiz_us", "parcalar = [{'a': 1}]\nbirlesik = {**p for p in parcalar}\nprint(birlesik)\n", "parcalar = [{'a': 1}]\nbirlesik = {k: v for p in parcalar for k, v in p.items()}\nprint(birlesik)\n", []),
 (S, "sozluk_deger_yildiz", "a = [1, 2]\nd = {'x': *a}\nprint(d)\n", "a = [1, 2]\nd = {'x': a}\nprint(d)\n", []),
 (S, "sozluk_deger_yok", "notlar = {'ali': }\nprint(notlar)\n", "notlar = {'ali': 0}\nprint(notlar)\n", []),
 (S, "sozluk_iki_nokta_yok", "fiyat = {'elma' 5, 'armut': 7}\nprint(fiyat)\n", "fiyat = {'elma': 5, 'armut': 7}\nprint(fiyat)\n", []),
 (S, "yildiz_burada", "a = [1, 2]\nb = *a\nprint(b)\n", "a = [1, 2]\nb = a\nprint(b)\n", []),
 (S, "yildiz_hedef", "*kalan = [1, 2, 3]\nprint(kalan)\n", "kalan = [1, 2, 3]\nprint(kalan)\n", []),
 (S, "yildiz_iki_kez", "*bas, *son = [1, 2, 3]\nprint(bas)\n", "bas, *son = [1, 2, 3]\nprint(bas)\n", []),
 (S, "cift_yildiz_grup", "d = {'a': 1}\nprint((**d))\n", "d = {'a': 1}\nprint(d)\n", []),
 (S, "yildiz_grup", "a = [1, 2]\nprint((*a))\n", "a = [1, 2]\nprint((a))\n", []),
 (S, "parametre_parantez", "def topla((a, b)):\n    return a + b\nprint(topla((1, 2)))\n", "def topla(a, b):\n    return a + b\nprint(topla(1, 2))\n", []),
 (S, "lambda_parantez", "kare = lambda (x): x * x\nprint(kare(3))\n", "kare = lambda x: x * x\nprint(kare(3))\n", []),
 (S, "varsayilan_sonra", "def selam(ad='Ali', soyad):\n    print(ad, soyad)\nselam('Ayşe', 'Kaya')\n", "def selam(soyad, ad='Ali'):\n    print(ad, soyad)\nselam('Ayşe', 'Kaya')\n", []),
 (S, "varsayilan_deger_yok", "def us(taban, kuvvet=):\n    return taban ** kuvvet\nprint(us(2, 3))\n", "def us(taban, kuvvet=2):\n    return taban ** kuvvet\nprint(us(2, 3))\n", []),
 (S, "bolu_once", "def f(/, a):\n    return a\nprint(f(1))\n", "def f(a, /):\n    return a\nprint(f(1))\n", []),
 (S, "bolu_iki_kez", "def f(a, /, b, /):\n    return a + b\nprint(f(1, 2))\n", "def f(a, /, b):\n    return a + b\nprint(f(1, 2))\n", []),
 (S, "bolu_yildiz_sonra", "def f(*, a, /):\n    return a\nprint(f(a=1))\n", "def f(*, a):\n    return a\nprint(f(a=1))\n", []),
 (S, "bolu_yildiz_virgul", "def f(a, /*, b):\n    return a + b\nprint(f(1, b=2))\n", "def f(a, /, *, b):\n    return a + b\nprint(f(1, b=2))\n", []),
 (S, "yalniz_yildiz", "def f(a, *):\n    return a\nprint(f(1))\n", "def f(a):\n    return a\nprint(f(1))\n", []),
 (S, "yildiz_varsayilan", "def topla(*sayilar=0):\n    return sum(sayilar)\nprint(topla(1, 2))\n", "def topla(*sayilar):\n    return sum(sayilar)\nprint(topla(1, 2))\n", []),
 (S, "yildiz_iki", "def f(*a, *b):\n    return a\nprint(f(1))\n", "def f(*a):\n    return a\nprint(f(1))\n", []),
 (S, "cift_yildiz_varsayilan", "def f(**secenek={}):\n    return secenek\nprint(f(a=1))\n", "def f(**secenek):\n    return secenek\nprint(f(a=1))\n", []),
 (S, "cift_yildiz_sonra", "def f(**secenek, ad):\n    return ad\nprint(f(ad=1))\n", "def f(ad, **secenek):\n    return ad\nprint(f(ad=1))\n", []),
 (S, "ayni_parametre", "def alan(x, x):\n    return x * x\nprint(alan(2, 3))\n", "def alan(x, y):\n    return x * y\nprint(alan(2, 3))\n", []),
 (S, "parantez_bekleniyor", "def selam:\n    print('Merhaba')\nselam()\n", "def selam():\n    print('Merhaba')\nselam()\n", []),
 (S, "sondaki_virgul", "from math import sqrt, pi,\nprint(sqrt(4), pi)\n", "from math import sqrt, pi\nprint(sqrt(4), pi)\n", []),
 (S, "istisna_parantez", "try:\n    s = int(input())\nexcept ValueError, TypeError:\n    s = 0\nprint(s)\n", "try:\n    s = int(input())\nexcept (ValueError, TypeError):\n    s = 0\nprint(s)\n", [["3"], ["x"]]),
 (S, "istisna_yildiz_tur", "try:\n    x = 1\nexcept* :\n    x = 0\nprint(x)\n", "try:\n    x = 1\nexcept* Exception:\n    x = 0\nprint(x)\n", []),
 (S, "istisna_ikisi", "try:\n    x = 1\nexcept ValueError:\n    x = 0\nexcept* TypeError:\n    x = 2\nprint(x)\n", "try:\n    x = 1\nexcept ValueError:\n    x = 0\nexcept TypeError:\n    x = 2\nprint(x)\n", []),
 (S, "try_except_yok", "try:\n    s = int(input())\nprint(s)\n", "try:\n    s = int(input())\nexcept ValueError:\n    s = 0\nprint(s)\n", [["4"]]),
 (S, "bos_except_sonda", "try:\n    s = int(input())\nexcept:\n    s = -1\nexcept ValueError:\n    s = 0\nprint(s)\n", "try:\n    s = int(input())\nexcept ValueError:\n    s = 0\nexcept:\n    s = -1\nprint(s)\n", [["4"], ["x"]]),
 (S, "kalip_alt_cizgi", "komut = input()\nmatch komut:\n    case 'dur' as _:\n        print('durdu')\n", "komut = input()\nmatch komut:\n    case 'dur' as k:\n        print('durdu')\n", [["dur"], ["git"]]),
 (S, "kalip_sira", "class Nokta:\n    __match_args__ = ('x', 'y')\n    def __init__(self, x, y):\n        self.x, self.y = x, y\nmatch Nokta(1, 2):\n    case Nokta(x=1, y):\n        print(y)\n", "class Nokta:\n    __match_args__ = ('x', 'y')\n    def __init__(self, x, y):\n        self.x, self.y = x, y\nmatch Nokta(1, 2):\n    case Nokta(1, y):\n        print(y)\n", []),
 (S, "uretec_parantez", "sayilar = [1, 2, 3]\nprint(sum(x * x for x in sayilar, 0))\n", "sayilar = [1, 2, 3]\nprint(sum((x * x for x in sayilar), 0))\n", []),
 (S, "konumsal_sonra_anahtar", "def f(a, b):\n    return a - b\nprint(f(a=5, 3))\n", "def f(a, b):\n    return a - b\nprint(f(5, 3))\n", []),
 (S, "konumsal_sonra_cift_yildiz", "def f(a, b):\n    return a - b\nd = {'b': 5}\nprint(f(**d, 3))\n", "def f(a, b):\n    return a - b\nd = {'b': 5}\nprint(f(3, **d))\n", []),
 (S, "yildiz_sonra_cift_yildiz", "def f(a, b):\n    return a - b\nd = {'b': 5}\nl = [1]\nprint(f(**d, *l))\n", "def f(a, b):\n    return a - b\nd = {'b': 5}\nl = [1]\nprint(f(*l, **d))\n", []),
 (S, "arguman_atama", "x = 3\nprint(x + 1 = 4)\n", "x = 3\nprint(x + 1 == 4)\n", []),
 (S, "arguman_tekrar", "print('a', sep='-', sep='+')\n", "print('a', sep='-')\n", []),
 (S, "print_parantez", "ad = 'Ali'\nprint 'Merhaba', ad\n", "ad = 'Ali'\nprint('Merhaba', ad)\n", []),
 (S, "elif_eslesmez", "x = int(input())\nprint(x)\nelif x > 0:\n    print('artı')\n", "x = int(input())\nprint(x)\nif x > 0:\n    print('artı')\n", [["3"], ["-1"]]),
 (S, "kapanmamis_parantez", "toplam = (3 + 4\nprint(toplam)\n", "toplam = (3 + 4)\nprint(toplam)\n", []),
 (S, "fazla_parantez", "print(len('abc')))\n", "print(len('abc'))\n", []),
 (S, "parantez_uyumsuz", "liste = [1, 2, 3)\nprint(liste)\n", "liste = [1, 2, 3]\nprint(liste)\n", []),
 (S, "cok_ic_ice_parantez", "x = " + "(" * 201 + "1" + ")" * 201 + "\nprint(x)\n", "x = 1\nprint(x)\n", []),
 # --- the tokenizer's ----------------------------------------------------------------------
 (S, "metin_bitmedi", "ad = input()\nprint('Merhaba, ad)\n", "ad = input()\nprint('Merhaba', ad)\n", [["Ali"]]),
 (S, "uc_tirnak_bitmedi", "yazi = '''ilk satır\nprint(yazi)\n", "yazi = '''ilk satır'''\nprint(yazi)\n", []),
 (S, "ondalik_gecersiz", "2kat = 4\nprint(2kat)\n", "kat2 = 4\nprint(kat2)\n", []),
 (S, "onaltilik_gecersiz", "renk = 0xZZ\nprint(renk)\n", "renk = 0xFF\nprint(renk)\n", []),
 (S, "sekizlik_rakam", "izin = 0o789\nprint(izin)\n", "izin = 0o755\nprint(izin)\n", []),
 (S, "ikilik_rakam", "bayrak = 0b102\nprint(bayrak)\n", "bayrak = 0b101\nprint(bayrak)\n", []),
 (S, "bas_sifir", "kod = 007\nprint(kod)\n", "kod = 7\nprint(kod)\n", []),
 (S, "gecersiz_karakter", "fark = 10 – 3\nprint(fark)\n", "fark = 10 - 3\nprint(fark)\n", []),
 (S, "akilli_tirnak", "print(“Merhaba”)\n", "print(\"Merhaba\")\n", []),
 (S, "gorunmez_karakter", "toplam =\u00a01 + 2\nprint(toplam)\n", "toplam = 1 + 2\nprint(toplam)\n", []),
 (S, "ters_bolu_sonra", "toplam = 1 + \\ 2\nprint(toplam)\n", "toplam = 1 + 2\nprint(toplam)\n", []),
 (S, "unicode_kacis", "yol = 'C:\\Users\\ali'\nprint(yol)\n", "yol = r'C:\\Users\\ali'\nprint(yol)\n", []),
 (S, "deger_kacis", "veri = b'\\x4'\nprint(veri)\n", "veri = b'\\x04'\nprint(veri)\n", []),
 (S, "bayt_karisik", "veri = b'ab' 'cd'\nprint(veri)\n", "veri = b'ab' b'cd'\nprint(veri)\n", []),
 (S, "bayt_ascii", "veri = b'çay'\nprint(veri)\n", "veri = 'çay'.encode()\nprint(veri)\n", []),
 # --- f-strings (3.11's own reader) ---------------------------------------------------------
 (S, "fmetin_bos", "ad = 'Ali'\nprint(f'Merhaba {}')\n", "ad = 'Ali'\nprint(f'Merhaba {ad}')\n", []),
 (S, "fmetin_tek_kapama", "ad = 'Ali'\nprint(f'Merhaba {ad}}')\n", "ad = 'Ali'\nprint(f'Merhaba {ad}')\n", []),
 (S, "fmetin_kapanmadi", "ad = 'Ali'\nprint(f'Merhaba {ad')\n", "ad = 'Ali'\nprint(f'Merhaba {ad}')\n", []),
 (S, "fmetin_ters_bolu", "adlar = ['a', 'b']\nprint(f'{\"\\n\".join(adlar)}')\n", "adlar = ['a', 'b']\nprint('\\n'.join(adlar))\n", []),
 (S, "fmetin_diyez", "x = 3\nprint(f'{x #sayı}')\n", "x = 3\nprint(f'{x}')\n", []),
 (S, "fmetin_donusum", "x = 3\nprint(f'{x!d}')\n", "x = 3\nprint(f'{x!r}')\n", []),
 (S, "fmetin_parantez", "x = 3\nprint(f'{x)}')\n", "x = 3\nprint(f'{x}')\n", []),
 (S, "fmetin_metin_bitmedi", "ad = 'Ali'\nprint(f'{ad + \"!}')\n", "ad = 'Ali'\nprint(f'{ad + \"!\"}')\n", []),
 # --- the compiler's and the symbol table's ------------------------------------------------
 (S, "return_disari", "sayi = int(input())\nif sayi < 0:\n    return\nprint(sayi)\n", "sayi = int(input())\nif sayi < 0:\n    exit()\nprint(sayi)\n", [["4"]]),
 (S, "yield_disari", "for i in range(3):\n    yield i\n", "for i in range(3):\n    print(i)\n", []),
 (S, "await_disari", "import asyncio\nawait asyncio.sleep(0)\nprint('a')\n", "import asyncio\nasyncio.run(asyncio.sleep(0))\nprint('a')\n", []),
 (S, "break_disari", "sayi = int(input())\nif sayi > 3:\n    break\nprint(sayi)\n", "sayi = int(input())\nwhile sayi > 3:\n    break\nprint(sayi)\n", [["5"], ["1"]]),
 (S, "continue_disari", "sayi = int(input())\nif sayi > 3:\n    continue\nprint(sayi)\n", "sayi = int(input())\nif sayi > 3:\n    pass\nprint(sayi)\n", [["5"], ["1"]]),
 (S, "await_async_disari", "import asyncio\ndef bekle():\n    await asyncio.sleep(0)\nprint('a')\n", "import asyncio\nasync def bekle():\n    await asyncio.sleep(0)\nprint('a')\n", []),
 (S, "async_kavrama", "def topla(akis):\n    return [x async for x in akis]\nprint('a')\n", "async def topla(akis):\n    return [x async for x in akis]\nprint('a')\n", []),
 (S, "yield_kavrama", "def f(y):\n    return [(yield x) for x in y]\nprint('a')\n", "def f(y):\n    return [x for x in y]\nprint('a')\n", []),
 (S, "except_yildiz_break", "for i in range(2):\n    try:\n        raise ValueError\n    except* ValueError:\n        break\nprint(i)\n", "for i in range(2):\n    try:\n        raise ValueError\n    except* ValueError:\n        pass\nprint(i)\n", []),
 (S, "debug_atama", "__debug__ = False\nprint('a')\n", "hata_ayikla = False\nprint('a')\n", []),
 (S, "future_sonra", "import math\nfrom __future__ import annotations\nprint(math.pi)\n", "from __future__ import annotations\nimport math\nprint(math.pi)\n", []),
 (S, "future_yok", "from __future__ import hizli\nprint('a')\n", "print('a')\n", []),
 (S, "future_suslu", "from __future__ import braces\nprint('a')\n", "print('a')\n", []),
 (S, "global_parametre", "toplam = 0\ndef ekle(toplam):\n    global toplam\n    toplam += 1\nekle(1)\n", "toplam = 0\ndef ekle(x):\n    global toplam\n    toplam += 1\nekle(1)\n", []),
 (S, "global_once_kullanildi", "sayac = 0\ndef artir():\n    print(sayac)\n    global sayac\n    sayac += 1\nartir()\n", "sayac = 0\ndef artir():\n    global sayac\n    print(sayac)\n    sayac += 1\nartir()\n", []),
 (S, "global_once_atandi", "sayac = 0\ndef artir():\n    sayac = 1\n    global sayac\n    sayac += 1\nartir()\n", "sayac = 0\ndef artir():\n    global sayac\n    sayac = 1\n    sayac += 1\nartir()\n", []),
 (S, "nonlocal_modul", "nonlocal sayac\nsayac = 0\nprint(sayac)\n", "global sayac\nsayac = 0\nprint(sayac)\n", []),
 (S, "nonlocal_yok", "def dis():\n    def ic():\n        nonlocal toplam\n        toplam = 1\n    ic()\ndis()\n", "def dis():\n    toplam = 0\n    def ic():\n        nonlocal toplam\n        toplam = 1\n    ic()\ndis()\n", []),
 (S, "nonlocal_parametre", "def dis():\n    x = 0\n    def ic(x):\n        nonlocal x\n    ic(1)\ndis()\n", "def dis():\n    x = 0\n    def ic(y):\n        nonlocal x\n    ic(1)\ndis()\n", []),
 (S, "import_yildiz_ic", "def hesap():\n    from math import *\n    return sqrt(4)\nprint(hesap())\n", "from math import *\ndef hesap():\n    return sqrt(4)\nprint(hesap())\n", []),
 (S, "not_global", "def f():\n    global a\n    a: int = 1\nf()\n", "def f():\n    global a\n    a = 1\nf()\n", []),
 (S, "walrus_kavrama_degisken", "sonuc = [i := i + 1 for i in range(3)]\nprint(sonuc)\n", "sonuc = [j := i + 1 for i in range(3)]\nprint(sonuc)\n", []),
 (S, "walrus_kavrama_kaynak", "kareler = [x * x for x in (liste := [1, 2])]\nprint(kareler)\n", "liste = [1, 2]\nkareler = [x * x for x in liste]\nprint(kareler)\n", []),
 (S, "walrus_sinif", "class K:\n    degerler = [y := i for i in range(3)]\nprint(K.degerler)\n", "class K:\n    degerler = [i for i in range(3)]\nprint(K.degerler)\n", []),
 (S, "for_hedef_sayi", "for 1 in range(3):\n    print('a')\n", "for i in range(3):\n    print('a')\n", []),
 (S, "with_hedef_sayi", "with open('v.txt', 'w') as 1:\n    pass\nprint('a')\n", "with open('v.txt', 'w') as d:\n    pass\nprint('a')\n", []),
 (S, "atama_fmetin", "ad = 'a'\nf'{ad}' = 1\nprint(ad)\n", "ad = 'a'\nad = 1\nprint(ad)\n", []),
 (S, "walrus_ifadeyle", "sayilar = [1, 2]\nif (sayilar[0] := 5) > 3:\n    print(sayilar)\n", "sayilar = [1, 2]\nif (ilk := 5) > 3:\n    print(sayilar)\n", []),
 # --- the bare report: what stands on the line ----------------------------------------------
 (S, "buyuk_esit_ters", "not_ = int(input())\nif not_ => 50:\n    print('geçti')\n", "not_ = int(input())\nif not_ >= 50:\n    print('geçti')\n", [["60"], ["40"]]),
 (S, "ve_isareti", "a = int(input())\nif a > 1 && a < 5:\n    print('arada')\n", "a = int(input())\nif a > 1 and a < 5:\n    print('arada')\n", [["3"], ["7"]]),
 (S, "arti_arti", "sayac = 0\nsayac++\nprint(sayac)\n", "sayac = 0\nsayac += 1\nprint(sayac)\n", []),
 (S, "else_if", "x = int(input())\nif x > 0:\n    print('artı')\nelse if x < 0:\n    print('eksi')\n", "x = int(input())\nif x > 0:\n    print('artı')\nelif x < 0:\n    print('eksi')\n", [["1"], ["-1"], ["0"]]),
 (S, "anahtar_yanlis", "i = 0\nwhiel i < 3:\n    i += 1\nprint(i)\n", "i = 0\nwhile i < 3:\n    i += 1\nprint(i)\n", []),
 (S, "in_yok", "for harf 'abc':\n    print(harf)\n", "for harf in 'abc':\n    print(harf)\n", []),
 (S, "import_from_ters", "import sqrt from math\nprint(sqrt(9))\n", "from math import sqrt\nprint(sqrt(9))\n", []),
 (S, "turkce_eger", "x = int(input())\neğer x > 0:\n    print('artı')\n", "x = int(input())\nif x > 0:\n    print('artı')\n", [["1"], ["-1"]]),
 (S, "nokta_virgul_yerine", "print('a'; 'b')\n", "print('a', 'b')\n", []),
 (S, "else_kosul", "x = int(input())\nif x > 0:\n    print('artı')\nelse x < 0:\n    print('eksi')\n", "x = int(input())\nif x > 0:\n    print('artı')\nelif x < 0:\n    print('eksi')\n", [["1"], ["-1"], ["0"]]),
 (S, "islem_eksik", "a = 3\nb = 4\nprint(a b)\n", "a = 3\nb = 4\nprint(a, b)\n", []),
 (S, "deger_eksik", "a = 3\ntoplam = a +\nprint(toplam)\n", "a = 3\ntoplam = a + 1\nprint(toplam)\n", []),
 (S, "async_with_disari", "import asyncio\ndef oku(kilit):\n    async with kilit:\n        pass\nprint('a')\n", "import asyncio\nasync def oku(kilit):\n    async with kilit:\n        pass\nprint('a')\n", []),
 (S, "async_for_disari", "def topla(akis):\n    async for x in akis:\n        print(x)\nprint('a')\n", "async def topla(akis):\n    async for x in akis:\n        print(x)\nprint('a')\n", []),
 (S, "async_uretec_return", "async def sayilar():\n    yield 1\n    return 2\nprint('a')\n", "async def sayilar():\n    yield 1\n    return\nprint('a')\n", []),
 (S, "yield_kume", "def f(y):\n    return {(yield x) for x in y}\nprint('a')\n", "def f(y):\n    return {x for x in y}\nprint('a')\n", []),
 (S, "artirma_sayi", "toplam = 0\n5 += toplam\nprint(toplam)\n", "toplam = 0\ntoplam += 5\nprint(toplam)\n", []),
 (S, "walrus_ic_dongu", "sonuc = [[j := i for i in range(2)] for j in range(2)]\nprint(sonuc)\n", "sonuc = [[k := i for i in range(2)] for j in range(2)]\nprint(sonuc)\n", []),
 (S, "kalip_hedef", "sayi = 1\nmatch sayi:\n    case 1 as 5:\n        print(sayi)\n", "sayi = 1\nmatch sayi:\n    case 1 as b:\n        print(sayi)\n", []),
 (S, "kalip_her_sey", "renk = input()\nmatch renk:\n    case kirmizi:\n        print('dur')\n    case 'yesil':\n        print('geç')\n", "renk = input()\nmatch renk:\n    case 'kirmizi':\n        print('dur')\n    case 'yesil':\n        print('geç')\n", [["yesil"], ["kirmizi"]]),
 (S, "kalip_joker", "komut = input()\nmatch komut:\n    case _:\n        print('bilinmiyor')\n    case 'dur':\n        print('durdu')\n", "komut = input()\nmatch komut:\n    case 'dur':\n        print('durdu')\n    case _:\n        print('bilinmiyor')\n", [["dur"], ["git"]]),
 (S, "kalip_ad_iki", "nokta = (1, 2)\nmatch nokta:\n    case (x, x):\n        print(x)\n", "nokta = (1, 2)\nmatch nokta:\n    case (x, y):\n        print(x)\n", []),
 (S, "kalip_farkli_ad", "nokta = [1]\nmatch nokta:\n    case [x] | y:\n        print(x)\n", "nokta = [1]\nmatch nokta:\n    case [x]:\n        print(x)\n", []),
 (S, "kalip_karmasik_gercek", "z = 1 + 2j\nmatch z:\n    case 2j + 1:\n        print('eşit')\n", "z = 1 + 2j\nmatch z:\n    case 1 + 2j:\n        print('eşit')\n", []),
 (S, "kalip_karmasik_sanal", "x = 2\nmatch x:\n    case 1 + 1:\n        print('iki')\n", "x = 2\nmatch x:\n    case 2:\n        print('iki')\n", []),
 (S, "global_nonlocal", "def dis():\n    x = 1\n    def ic():\n        global x\n        nonlocal x\n    ic()\ndis()\n", "def dis():\n    x = 1\n    def ic():\n        nonlocal x\n    ic()\ndis()\n", []),
 (S, "nonlocal_once_kullanildi", "def dis():\n    x = 1\n    def ic():\n        print(x)\n        nonlocal x\n    ic()\ndis()\n", "def dis():\n    x = 1\n    def ic():\n        nonlocal x\n        print(x)\n    ic()\ndis()\n", []),
 (S, "not_nonlocal", "def dis():\n    x = 0\n    def ic():\n        nonlocal x\n        x: int = 1\n    ic()\ndis()\n", "def dis():\n    x = 0\n    def ic():\n        nonlocal x\n        x = 1\n    ic()\ndis()\n", []),
 (S, "silme_islem", "x = 1\ndel x + 1\nprint('a')\n", "x = 1\ndel x\nprint('a')\n", []),
 (S, "walrus_sayi", "if (5 := 5) > 3:\n    print('a')\n", "if (x := 5) > 3:\n    print('a')\n", []),
 (S, "atama_kosullu", "y = 1\n1 if y else 2 = x\nprint(y)\n", "y = 1\nx = 1 if y else 2\nprint(y)\n", []),
 (S, "sekizlik_bos", "izin = 0o\nprint(izin)\n", "izin = 0o7\nprint(izin)\n", []),
 (S, "ikilik_bos", "bayrak = 0b\nprint(bayrak)\n", "bayrak = 0b1\nprint(bayrak)\n", []),
 (S, "sanal_gecersiz", "z = 5j_\nprint(z)\n", "z = 5j\nprint(z)\n", []),
 (S, "fmetin_uyumsuz", "a = [1]\nprint(f'{a(}')\n", "a = [1]\nprint(f'{a}')\n", []),
 (S, "fmetin_ic_ice", "x = 3.14159\nprint(f'{x:{1:{2:{3}}}}')\n", "x = 3.14159\nprint(f'{x:.2f}')\n", []),
 (S, "cok_blok", "".join("    " * i + "for a%d in [1]:\n" % i for i in range(21)) + "    " * 21 + "print('a')\n", "print('a')\n", []),
 (S, "yildiz_cok_ad", "a, " + ", ".join("v%d" % i for i in range(300)) + ", *b = range(400)\nprint(a)\n", "a, *b = range(400)\nprint(a)\n", []),
 (C, "bicim_kodu_int", "adet = 5\nprint('{:s}'.format(adet))\n", "adet = 5\nprint('{}'.format(adet))\n", []),
 # --- indentation ---------------------------------------------------------------------------
 (G, "blok_yok_if", "x = 5\nif x > 3:\nprint('büyük')\n", "x = 5\nif x > 3:\n    print('büyük')\n", []),
 (G, "blok_yok_for", "for i in range(3):\nprint(i)\n", "for i in range(3):\n    print(i)\n", []),
 (G, "blok_yok_while", "i = 0\nwhile i < 2:\ni += 1\nprint(i)\n", "i = 0\nwhile i < 2:\n    i += 1\nprint(i)\n", []),
 (G, "blok_yok_def", "def selam():\nprint('Merhaba')\nselam()\n", "def selam():\n    print('Merhaba')\nselam()\n", []),
 (G, "blok_yok_class", "class Kedi:\nad = 'Tekir'\nprint(Kedi.ad)\n", "class Kedi:\n    ad = 'Tekir'\nprint(Kedi.ad)\n", []),
 (G, "blok_yok_elif", "x = 0\nif x > 0:\n    print('artı')\nelif x < 0:\nprint('eksi')\n", "x = 0\nif x > 0:\n    print('artı')\nelif x < 0:\n    print('eksi')\n", []),
 (G, "blok_yok_else", "x = 0\nif x > 0:\n    print('artı')\nelse:\nprint('değil')\n", "x = 0\nif x > 0:\n    print('artı')\nelse:\n    print('değil')\n", []),
 (G, "blok_yok_try", "try:\ns = int(input())\nexcept ValueError:\n    s = 0\nprint(s)\n", "try:\n    s = int(input())\nexcept ValueError:\n    s = 0\nprint(s)\n", [["4"], ["x"]]),
 (G, "blok_yok_except", "try:\n    s = int(input())\nexcept ValueError:\ns = 0\nprint(s)\n", "try:\n    s = int(input())\nexcept ValueError:\n    s = 0\nprint(s)\n", [["4"], ["x"]]),
 (G, "blok_yok_finally", "try:\n    s = 1\nfinally:\nprint('son')\n", "try:\n    s = 1\nfinally:\n    print('son')\n", []),
 (G, "blok_yok_with", "with open('v.txt', 'w') as d:\nd.write('a')\nprint('tamam')\n", "with open('v.txt', 'w') as d:\n    d.write('a')\nprint('tamam')\n", []),
 (G, "blok_yok_match", "k = input()\nmatch k:\ncase 'a':\n    print('a')\n", "k = input()\nmatch k:\n    case 'a':\n        print('a')\n", [["a"]]),
 (G, "blok_yok_case", "k = input()\nmatch k:\n    case 'a':\n    print('a')\n", "k = input()\nmatch k:\n    case 'a':\n        print('a')\n", [["a"], ["b"]]),
 (G, "blok_yok_except_yildiz", "try:\n    raise ValueError\nexcept* ValueError:\nprint('yakalandı')\n", "try:\n    raise ValueError\nexcept* ValueError:\n    print('yakalandı')\n", []),
 (G, "blok_yok_son", "def bos():\n", "def bos():\n    pass\n", []),
 (G, "beklenmeyen_girinti", "ad = 'Ali'\n    print(ad)\n", "ad = 'Ali'\nprint(ad)\n", []),
 (G, "girinti_uyusmuyor", "x = 5\nif x > 3:\n        print('büyük')\n    print('bitti')\n", "x = 5\nif x > 3:\n        print('büyük')\nprint('bitti')\n", []),
 (G, "sekme_bosluk", "x = 5\nif x > 3:\n        print('büyük')\n\tprint('bitti')\n", "x = 5\nif x > 3:\n        print('büyük')\n        print('bitti')\n", []),
 (G, "cok_girinti", "".join("    " * i + "if True:\n" for i in range(101)) + "    " * 101 + "print('a')\n", "print('a')\n", []),
 # --- run-time: the built-in types' messages ------------------------------------------------
 (C, "int_donusum", "yas = int(input('Yaş: '))\nprint(yas + 1)\n", "yas = float(input('Yaş: '))\nprint(yas + 1)\n", [["12.5"]]),
 (C, "float_donusum", "boy = float(input())\nprint(boy * 2)\n", "boy = float(input().replace(',', '.'))\nprint(boy * 2)\n", [["1,75"]]),
 (C, "metin_arti_sayi", "yas = input()\nprint('Yaşınız ' + yas + 1)\n", "yas = input()\nprint('Yaşınız ' + str(int(yas) + 1))\n", [["12"]]),
 (C, "sayi_arti_metin", "yas = 12\nprint(yas + ' yaş')\n", "yas = 12\nprint(str(yas) + ' yaş')\n", []),
 (C, "sifira_bolme", "a = int(input())\nb = int(input())\nprint(a / b)\n", "a = int(input())\nb = int(input())\nprint(a / b if b != 0 else 'tanımsız')\n", [["4", "0"]]),
 (C, "liste_sinir", "notlar = [70, 80, 90]\nprint(notlar[3])\n", "notlar = [70, 80, 90]\nprint(notlar[2])\n", []),
 (C, "metin_sinir", "ad = 'Ali'\nprint(ad[3])\n", "ad = 'Ali'\nprint(ad[2])\n", []),
 (C, "anahtar_yok", "fiyat = {'elma': 5}\nprint(fiyat['armut'])\n", "fiyat = {'elma': 5}\nprint(fiyat.get('armut'))\n", []),
 (C, "fazla_deger_ac", "a, b = [1, 2, 3]\nprint(a, b)\n", "a, b, c = [1, 2, 3]\nprint(a, b)\n", []),
 (C, "az_deger_ac", "a, b, c = [1, 2]\nprint(a, b)\n", "a, b = [1, 2]\nprint(a, b)\n", []),
 (C, "acilamaz", "a, b = 5\nprint(a, b)\n", "a, b = 5, 5\nprint(a, b)\n", []),
 (C, "len_sayi", "sayi = 12345\nprint(len(sayi))\n", "sayi = 12345\nprint(len(str(sayi)))\n", []),
 (C, "range_metin", "n = input()\nfor i in range(n):\n    print(i)\n", "n = input()\nfor i in range(int(n)):\n    print(i)\n", [["2"]]),
 (C, "carpim_ondalik", "cizgi = '-' * 2.5\nprint(cizgi)\n", "cizgi = '-' * 2\nprint(cizgi)\n", []),
 (C, "metin_degistir", "ad = 'ali'\nad[0] = 'A'\nprint(ad)\n", "ad = 'ali'\nad = 'A' + ad[1:]\nprint(ad)\n", []),
 (C, "sayi_yinelenemez", "toplam = 0\nfor x in 5:\n    toplam += x\nprint(toplam)\n", "toplam = 0\nfor x in range(5):\n    toplam += x\nprint(toplam)\n", []),
 (C, "sayi_cagrilamaz", "a = 3\nprint(a(2 + 1))\n", "a = 3\nprint(a * (2 + 1))\n", []),
 (C, "none_indeks", "liste = [3, 1]\nsirali = liste.sort()\nprint(sirali[0])\n", "liste = [3, 1]\nsirali = sorted(liste)\nprint(sirali[0])\n", []),
 (C, "karsilastirma_tur", "yas = input()\nif yas > 18:\n    print('yetişkin')\n", "yas = input()\nif int(yas) > 18:\n    print('yetişkin')\n", [["20"], ["10"]]),
 (C, "eksik_arguman", "def alan(en, boy):\n    return en * boy\nprint(alan(3))\n", "def alan(en, boy):\n    return en * boy\nprint(alan(3, 3))\n", []),
 (C, "fazla_arguman", "def kare(x):\n    return x * x\nprint(kare(2, 3))\n", "def kare(x):\n    return x * x\nprint(kare(2))\n", []),
 (C, "bilinmeyen_anahtar", "def selam(ad):\n    print('Merhaba', ad)\nselam(isim='Ali')\n", "def selam(ad):\n    print('Merhaba', ad)\nselam(ad='Ali')\n", []),
 (C, "hashlenemez", "kume = {[1, 2]}\nprint(kume)\n", "kume = {(1, 2)}\nprint(kume)\n", []),
 (C, "join_sayi", "sayilar = [1, 2, 3]\nprint(', '.join(sayilar))\n", "sayilar = [1, 2, 3]\nprint(', '.join(map(str, sayilar)))\n", []),
 (C, "remove_yok", "liste = [1, 2]\nliste.remove(3)\nprint(liste)\n", "liste = [1, 2]\nif 3 in liste:\n    liste.remove(3)\nprint(liste)\n", []),
 (C, "index_yok", "liste = ['a', 'b']\nprint(liste.index('c'))\n", "liste = ['a', 'b']\nprint(liste.index('b'))\n", []),
 (C, "bos_max", "notlar = []\nprint(max(notlar))\n", "notlar = []\nprint(max(notlar, default=0))\n", []),
 (C, "bos_pop", "yigin = []\nprint(yigin.pop())\n", "yigin = []\nprint(yigin.pop() if yigin else None)\n", []),
 (C, "kume_pop", "kume = set()\nprint(kume.pop())\n", "kume = set()\nprint(kume.pop() if kume else None)\n", []),
 (C, "bicim_kodu", "ad = 'Ali'\nprint(f'{ad:d}')\n", "ad = 'Ali'\nprint(f'{ad}')\n", []),
 (C, "bicim_ondalik_d", "ort = 7.5\nprint('{:d}'.format(ort))\n", "ort = 7.5\nprint('{:.0f}'.format(ort))\n", []),
 (C, "bicim_yer_yok", "print('{} {}'.format('a'))\n", "print('{} {}'.format('a', 'b'))\n", []),
 (C, "yuzde_bicim", "ad = 'Ali'\nprint('Ad: ' % ad)\n", "ad = 'Ali'\nprint('Ad: %s' % ad)\n", []),
 (C, "chr_aralik", "print(chr(-1))\n", "print(chr(65))\n", []),
 (C, "ord_uzun", "print(ord('ab'))\n", "print(ord('a'))\n", []),
 (C, "matematik_tanim", "import math\nprint(math.sqrt(-4))\n", "import math\nprint(math.sqrt(4))\n", []),
 (C, "basamak_sinir", "print(int('9' * 5000))\n", "print(len('9' * 5000))\n", []),
 (C, "ozyineleme", "def say(n):\n    return say(n + 1)\nprint(say(0))\n", "def say(n):\n    return n if n > 5 else say(n + 1)\nprint(say(0))\n", []),
 (C, "sozluk_degisti", "d = {'a': 1, 'b': 2}\nfor k in d:\n    d['c' + k] = 0\nprint(d)\n", "d = {'a': 1, 'b': 2}\nfor k in list(d):\n    d['c' + k] = 0\nprint(d)\n", []),
 (C, "nitelik_yok", "ad = 'ali'\nprint(ad.buyuk())\n", "ad = 'ali'\nprint(ad.upper())\n", []),
 (C, "bos_ayirici", "metin = 'a b'\nprint(metin.split(''))\n", "metin = 'a b'\nprint(metin.split(' '))\n", []),
 (C, "range_adim_sifir", "for i in range(0, 10, 0):\n    print(i)\n", "for i in range(0, 10, 1):\n    print(i)\n", []),
 (C, "int_taban", "print(int(12, 2))\n", "print(int('12', 10))\n", []),
 (C, "tanimsiz_ad", "print(hesaplanan_deger)\n", "print(0)\n", []),
 (C, "round_metin", "sayi = input()\nprint(round(sayi, 1))\n", "sayi = input()\nprint(round(float(sayi), 1))\n", [["2.34"]]),
 (C, "sum_metin", "print(sum(['a', 'b'], ''))\n", "print(''.join(['a', 'b']))\n", []),
 (C, "pow_ucuncu", "print(pow(2.0, 3, 5))\n", "print(pow(2, 3, 5))\n", []),
 (C, "bayt_aralik", "print(bytes([300]))\n", "print(bytes([30]))\n", []),
 (C, "ondalik_tasma", "print(float(10 ** 400))\n", "print(10 ** 400 > 0)\n", []),
 (C, "nan_tamsayi", "print(int(float('nan')))\n", "print(float('nan'))\n", []),
 # --- more learner slips ---------------------------------------------------------------------
 (S, "ek_ortalama_parantez", "a = int(input('1. not: '))\nb = int(input('2. not: '))\nc = int(input('3. not: '))\nortalama = (a + b + c / 3\nprint('Ortalama:', ortalama)\n", "a = int(input('1. not: '))\nb = int(input('2. not: '))\nc = int(input('3. not: '))\nortalama = (a + b + c) / 3\nprint('Ortalama:', ortalama)\n", [["70", "80", "90"], ["45", "60", "100"]]),
 (S, "ek_print_cift_parantez", "x = int(input('x: '))\ny = int(input('y: '))\nprint((x + y * 2)\n", "x = int(input('x: '))\ny = int(input('y: '))\nprint((x + y) * 2)\n", [["3", "4"], ["-1", "5"]]),
 (S, "ek_int_input_carpi", "sayi = int(input('Sayı: ') * 2\nprint('İki katı:', sayi)\n", "sayi = int(input('Sayı: ')) * 2\nprint('İki katı:', sayi)\n", [["5"], ["12"]]),
 (S, "ek_boy_kitle_endeksi", "kilo = float(input('Kilonuz: '))\nboy = float(input('Boyunuz (m): ')\nendeks = kilo / (boy * boy)\nprint('Vücut kitle endeksiniz:', round(endeks, 1))\n", "kilo = float(input('Kilonuz: '))\nboy = float(input('Boyunuz (m): '))\nendeks = kilo / (boy * boy)\nprint('Vücut kitle endeksiniz:', round(endeks, 1))\n", [["60", "1.70"], ["85", "1.82"]]),
 (S, "ek_len_isim", "isim = input('Adın nedir? ')\nprint(len(isim)\nprint('Güle güle', isim)\n", "isim = input('Adın nedir? ')\nprint(len(isim))\nprint('Güle güle', isim)\n", [["Şule"], ["İbrahim"]]),
 (S, "ek_round_ortalama", "toplam = 0\nadet = int(input('Kaç not? '))\nfor i in range(adet):\n    toplam += int(input('Not: '))\nprint('Ortalama:', round(toplam / adet, 2)\n", "toplam = 0\nadet = int(input('Kaç not? '))\nfor i in range(adet):\n    toplam += int(input('Not: '))\nprint('Ortalama:', round(toplam / adet, 2))\n", [["2", "70", "85"], ["3", "50", "60", "67"]]),
 (S, "ek_liste_satirlar_acik", "sehirler = ['Ankara', 'İzmir',\n            'Bursa', 'Konya'\nfor sehir in sehirler:\n    print(sehir)\n", "sehirler = ['Ankara', 'İzmir',\n            'Bursa', 'Konya']\nfor sehir in sehirler:\n    print(sehir)\n", []),
 (S, "ek_kose_yuvarlak", "sayilar = [4, 8, 15, 16]\nprint('İlk sayı:', sayilar[0)\n", "sayilar = [4, 8, 15, 16]\nprint('İlk sayı:', sayilar[0])\n", []),
 (S, "ek_toplam_bosluk", "a = int(input('Birinci sayı: '))\nb = int(input('İkinci sayı: '))\ntoplam = a b\nprint('Toplam:', toplam)\n", "a = int(input('Birinci sayı: '))\nb = int(input('İkinci sayı: '))\ntoplam = a + b\nprint('Toplam:', toplam)\n", [["3", "4"], ["10", "-2"]]),
 (S, "ek_print_metin_sonuc", "sayi = int(input('Bir sayı gir: '))\nsonuc = sayi ** 2\nprint('Sonuç' sonuc)\n", "sayi = int(input('Bir sayı gir: '))\nsonuc = sayi ** 2\nprint('Sonuç', sonuc)\n", [["5"], ["12"]]),
 (S, "ek_def_virgul", "def dikdortgen_alan(en boy):\n    return en * boy\nprint(dikdortgen_alan(3, 5))\n", "def dikdortgen_alan(en, boy):\n    return en * boy\nprint(dikdortgen_alan(3, 5))\n", []),
 (S, "ek_sozluk_virgul", "ogrenci = {'ad': 'Elif' 'yas': 16}\nprint(ogrenci['ad'], ogrenci['yas'])\n", "ogrenci = {'ad': 'Elif', 'yas': 16}\nprint(ogrenci['ad'], ogrenci['yas'])\n", []),
 (S, "ek_iki_deyim", "ad = input('Adın: ') print('Merhaba', ad)\nprint('Hoş geldin!')\n", "ad = input('Adın: ')\nprint('Merhaba', ad)\nprint('Hoş geldin!')\n", [["Gökhan"]]),
 (S, "ek_tirnak_kesme_ek", "not_ = int(input('Notu gir: '))\nprint('Ali'nin notu:', not_)\n", "not_ = int(input('Notu gir: '))\nprint(\"Ali'nin notu:\", not_)\n", [["85"]]),
 (S, "ek_tirnak_acilis_yok", "print(Hoş geldiniz')\nad = input('Adınız: ')\nprint(ad)\n", "print('Hoş geldiniz')\nad = input('Adınız: ')\nprint(ad)\n", [["Nur"]]),
 (S, "ek_input_tirnak_bitmedi", "yas = int(input('Yaşını yaz: ))\nprint('Gelecek yıl', yas + 1, 'yaşında olacaksın')\n", "yas = int(input('Yaşını yaz: '))\nprint('Gelecek yıl', yas + 1, 'yaşında olacaksın')\n", [["15"]]),
 (S, "ek_fmetin_acilis_yok", "toplam = 0\nfor i in range(1, 6):\n    toplam += i\nprint(f'Toplam: toplam}')\n", "toplam = 0\nfor i in range(1, 6):\n    toplam += i\nprint(f'Toplam: {toplam}')\n", []),
 (S, "ek_fmetin_ic_tirnak", "ogrenci = {\"ad\": \"Zeynep\", \"not\": 92}\nprint(f\"Öğrencinin adı: {ogrenci[\"ad\"]}\")\n", "ogrenci = {\"ad\": \"Zeynep\", \"not\": 92}\nprint(f\"Öğrencinin adı: {ogrenci['ad']}\")\n", []),
 (S, "ek_birlestirme_arti", "ad = input('Adın: ')\nmesaj = 'Sayın ' + ad ' hoş geldiniz'\nprint(mesaj)\n", "ad = input('Adın: ')\nmesaj = 'Sayın ' + ad + ' hoş geldiniz'\nprint(mesaj)\n", [["Kemal"]]),
 (S, "ek_sozluk_esittir", "fiyatlar = {'çay': 5, 'simit' = 10, 'poğaça': 15}\nprint(fiyatlar['simit'])\n", "fiyatlar = {'çay': 5, 'simit': 10, 'poğaça': 15}\nprint(fiyatlar['simit'])\n", []),
 (S, "ek_dilim_bosluk", "kelime = input('Bir kelime: ')\nprint('İlk üç harf:', kelime[0 3])\n", "kelime = input('Bir kelime: ')\nprint('İlk üç harf:', kelime[0:3])\n", [["kalem"], ["ağaç"]]),
 (S, "ek_while_esit", "cevap = 'e'\nwhile cevap = 'e':\n    cevap = input('Devam edilsin mi? (e/h) ')\nprint('Bitti')\n", "cevap = 'e'\nwhile cevap == 'e':\n    cevap = input('Devam edilsin mi? (e/h) ')\nprint('Bitti')\n", [["e", "h"], ["h"]]),
 (S, "ek_elif_esit", "secim = int(input('1) Topla 2) Çarp: '))\nif secim == 1:\n    print(3 + 4)\nelif secim = 2:\n    print(3 * 4)\n", "secim = int(input('1) Topla 2) Çarp: '))\nif secim == 1:\n    print(3 + 4)\nelif secim == 2:\n    print(3 * 4)\n", [["1"], ["2"], ["3"]]),
 (S, "ek_kucuk_esit_ters", "yas = int(input('Yaşın: '))\nif yas =< 12:\n    print('Çocuk bileti')\nelse:\n    print('Tam bilet')\n", "yas = int(input('Yaşın: '))\nif yas <= 12:\n    print('Çocuk bileti')\nelse:\n    print('Tam bilet')\n", [["10"], ["30"]]),
 (S, "ek_esit_degil_eski", "sifre = input('Şifre: ')\nif sifre <> '1234':\n    print('Hatalı şifre')\n", "sifre = input('Şifre: ')\nif sifre != '1234':\n    print('Hatalı şifre')\n", [["1111"], ["1234"]]),
 (S, "ek_esit_degil_js", "cevap = input('5 + 3 = ')\nif cevap !== '8':\n    print('Yanlış')\nelse:\n    print('Doğru')\n", "cevap = input('5 + 3 = ')\nif cevap != '8':\n    print('Yanlış')\nelse:\n    print('Doğru')\n", [["8"], ["7"]]),
 (S, "ek_turkce_degilse", "sayi = int(input('Sayı: '))\nif sayi % 2 == 0:\n    print('Çift')\ndeğilse:\n    print('Tek')\n", "sayi = int(input('Sayı: '))\nif sayi % 2 == 0:\n    print('Çift')\nelse:\n    print('Tek')\n", [["4"], ["7"]]),
 (S, "ek_turkce_icin", "isim = input('İsmin: ')\niçin harf in isim:\n    print(harf)\n", "isim = input('İsmin: ')\nfor harf in isim:\n    print(harf)\n", [["Çağla"]]),
 (S, "ek_turkce_ve", "not_ = int(input('Sınav notu: '))\ndevam = int(input('Devam yüzdesi: '))\nif not_ >= 50 ve devam >= 70:\n    print('Geçti')\n", "not_ = int(input('Sınav notu: '))\ndevam = int(input('Devam yüzdesi: '))\nif not_ >= 50 and devam >= 70:\n    print('Geçti')\n", [["60", "80"], ["40", "90"]]),
 (S, "ek_turkce_veya", "gun = input('Bugün hangi gün? ')\nif gun == 'Cumartesi' veya gun == 'Pazar':\n    print('Hafta sonu')\nelse:\n    print('Hafta içi')\n", "gun = input('Bugün hangi gün? ')\nif gun == 'Cumartesi' or gun == 'Pazar':\n    print('Hafta sonu')\nelse:\n    print('Hafta içi')\n", [["Pazar"], ["Salı"]]),
 (S, "ek_esle", "yas = int(input())\nif yas >= 18:\n    print('Ehliyet alabilirsin')\nesle:\n    print('Henüz alamazsın')\n", "yas = int(input())\nif yas >= 18:\n    print('Ehliyet alabilirsin')\nelse:\n    print('Henüz alamazsın')\n", [["20"], ["15"]]),
 (S, "ek_elfi", "puan = int(input('Puan: '))\nif puan >= 85:\n    print('Pekiyi')\nelfi puan >= 70:\n    print('İyi')\nelse:\n    print('Geliştirilmeli')\n", "puan = int(input('Puan: '))\nif puan >= 85:\n    print('Pekiyi')\nelif puan >= 70:\n    print('İyi')\nelse:\n    print('Geliştirilmeli')\n", [["90"], ["75"], ["40"]]),
 (S, "ek_retrun", "def kare(x):\n    retrun x * x\nsayi = int(input('Sayı: '))\nprint(kare(sayi))\n", "def kare(x):\n    return x * x\nsayi = int(input('Sayı: '))\nprint(kare(sayi))\n", [["6"], ["-3"]]),
 (S, "ek_deff", "deff selamla(ad):\n    print('Merhaba', ad)\nselamla('Deniz')\n", "def selamla(ad):\n    print('Merhaba', ad)\nselamla('Deniz')\n", []),
 (S, "ek_buyuk_noktali_if", "sayi = int(input())\nİf sayi > 0:\n    print('Pozitif')\n", "sayi = int(input())\nif sayi > 0:\n    print('Pozitif')\n", [["3"], ["-2"]]),
 (S, "ek_noktasiz_import", "ımport math\nr = float(input('Yarıçap: '))\nprint('Alan:', math.pi * r ** 2)\n", "import math\nr = float(input('Yarıçap: '))\nprint('Alan:', math.pi * r ** 2)\n", [["2"]]),
 (S, "ek_borular_veya", "a = int(input('Not: '))\nif a < 0 || a > 100:\n    print('Geçersiz not')\n", "a = int(input('Not: '))\nif a < 0 or a > 100:\n    print('Geçersiz not')\n", [["120"], ["50"]]),
 (S, "ek_unlem_degil", "bitti = False\nsayac = 0\nwhile !bitti:\n    sayac += 1\n    bitti = sayac == 3\nprint(sayac)\n", "bitti = False\nsayac = 0\nwhile not bitti:\n    sayac += 1\n    bitti = sayac == 3\nprint(sayac)\n", []),
 (S, "ek_cift_bolu_yorum", "// iki sayının toplamı\na = int(input())\nb = int(input())\nprint(a + b)\n", "# iki sayının toplamı\na = int(input())\nb = int(input())\nprint(a + b)\n", [["1", "2"]]),
 (S, "ek_cift_bolu_satir_sonu", "pi = 3.14 // yaklaşık değer\nr = float(input('Yarıçap: '))\nprint('Çevre:', 2 * pi * r)\n", "pi = 3.14  # yaklaşık değer\nr = float(input('Yarıçap: '))\nprint('Çevre:', 2 * pi * r)\n", [["5"]]),
 (S, "ek_c_dongusu", "for (i = 0; i < 5; i++):\n    print(i)\n", "for i in range(5):\n    print(i)\n", []),
 (S, "ek_suslu_blok", "x = int(input())\nif x > 0 {\n    print('Pozitif')\n}\n", "x = int(input())\nif x > 0:\n    print('Pozitif')\n", [["5"], ["-5"]]),
 (S, "ek_var", "var sayi = int(input('Sayı: '))\nprint(sayi * sayi)\n", "sayi = int(input('Sayı: '))\nprint(sayi * sayi)\n", [["7"]]),
 (S, "ek_function", "function topla(a, b):\n    return a + b\nprint(topla(2, 3))\n", "def topla(a, b):\n    return a + b\nprint(topla(2, 3))\n", []),
 (S, "ek_pascal_for", "for i = 1 to 10:\n    print(i * i)\n", "for i in range(1, 11):\n    print(i * i)\n", []),
 (S, "ek_aralik_iki_nokta", "for i in range(1..10):\n    print(i)\n", "for i in range(1, 11):\n    print(i)\n", []),
 (S, "ek_print_acilis_yok", "ad = input('Adın: ')\nprint'Merhaba', ad)\n", "ad = input('Adın: ')\nprint('Merhaba', ad)\n", [["Ahu"]]),
 (S, "ek_print_esittir", "a = int(input())\nsonuc = a * 3\nprint('Sonuç' = sonuc)\n", "a = int(input())\nsonuc = a * 3\nprint('Sonuç', sonuc)\n", [["4"]]),
 (S, "ek_atama_ters", "a = int(input())\nb = int(input())\na + b = toplam\nprint(toplam)\n", "a = int(input())\nb = int(input())\ntoplam = a + b\nprint(toplam)\n", [["2", "9"]]),
 (S, "ek_tek_satir_if_else", "x = int(input())\nif x > 0: print('artı') else: print('artı değil')\n", "x = int(input())\nif x > 0:\n    print('artı')\nelse:\n    print('artı değil')\n", [["2"], ["-2"]]),
 (S, "ek_kosul_yarim", "x = int(input('1-10 arası sayı: '))\nif x >= 1 and <= 10:\n    print('Tamam')\n", "x = int(input('1-10 arası sayı: '))\nif x >= 1 and x <= 10:\n    print('Tamam')\n", [["5"], ["11"]]),
 (S, "ek_elif_kosulsuz", "x = int(input())\nif x > 0:\n    print('artı')\nelif:\n    print('artı değil')\n", "x = int(input())\nif x > 0:\n    print('artı')\nelse:\n    print('artı değil')\n", [["1"], ["-1"]]),
 (S, "ek_for_noktali_virgul", "for i in range(3);\n    print('Merhaba')\n", "for i in range(3):\n    print('Merhaba')\n", []),
 (S, "ek_if_nokta", "sayi = int(input())\nif sayi > 0.\n    print('Pozitif')\n", "sayi = int(input())\nif sayi > 0:\n    print('Pozitif')\n", [["1"], ["-1"]]),
 (S, "ek_ondalik_virgul", "boy = float(input('Boy (m): '))\nif boy > 1,80:\n    print('Uzun boylu')\n", "boy = float(input('Boy (m): '))\nif boy > 1.80:\n    print('Uzun boylu')\n", [["1.85"], ["1.60"]]),
 (S, "ek_return_def_disari", "def topla(a, b):\n    sonuc = a + b\nreturn sonuc\nprint(topla(2, 3))\n", "def topla(a, b):\n    sonuc = a + b\n    return sonuc\nprint(topla(2, 3))\n", []),
 (S, "ek_return_dongu", "while True:\n    sayi = int(input('Sayı (0 çıkış): '))\n    if sayi == 0:\n        return\n    print(sayi * 2)\n", "while True:\n    sayi = int(input('Sayı (0 çıkış): '))\n    if sayi == 0:\n        break\n    print(sayi * 2)\n", [["4", "0"], ["0"]]),
 (S, "ek_break_girintisiz", "while True:\n    cevap = input('Çıkmak için h yaz: ')\nif cevap == 'h':\n    break\nprint('Güle güle')\n", "while True:\n    cevap = input('Çıkmak için h yaz: ')\n    if cevap == 'h':\n        break\nprint('Güle güle')\n", [["e", "h"], ["h"]]),
 (S, "ek_not_ad", "not = int(input('Notun: '))\nif not >= 50:\n    print('Geçtin')\n", "not_ = int(input('Notun: '))\nif not_ >= 50:\n    print('Geçtin')\n", [["70"], ["30"]]),
 (S, "ek_class_ad", "class = input('Sınıfın: ')\nprint(class, 'sınıfı')\n", "sinif = input('Sınıfın: ')\nprint(sinif, 'sınıfı')\n", [["9-A"]]),
 (S, "ek_is_ad", "is = input('Mesleğiniz: ')\nprint('Mesleğiniz:', is)\n", "meslek = input('Mesleğiniz: ')\nprint('Mesleğiniz:', meslek)\n", [["öğretmen"]]),
 (S, "ek_bosluklu_ad", "ogrenci sayisi = int(input('Öğrenci sayısı: '))\nprint('Grup sayısı:', ogrenci sayisi // 4)\n", "ogrenci_sayisi = int(input('Öğrenci sayısı: '))\nprint('Grup sayısı:', ogrenci_sayisi // 4)\n", [["25"]]),
 (S, "ek_tireli_ad", "ogrenci-sayisi = 30\nprint(ogrenci-sayisi)\n", "ogrenci_sayisi = 30\nprint(ogrenci_sayisi)\n", []),
 (S, "ek_akilli_tek_tirnak", "print(‘Günaydın’)\nprint('Bugün hava güzel')\n", "print('Günaydın')\nprint('Bugün hava güzel')\n", []),
 (S, "ek_nbsp_girinti", "x = int(input())\nif x > 0:\n\u00a0\u00a0\u00a0\u00a0print('Pozitif')\n", "x = int(input())\nif x > 0:\n    print('Pozitif')\n", [["1"], ["-1"]]),
 (S, "ek_carpi_isareti", "en = float(input('En: '))\nboy = float(input('Boy: '))\nprint('Alan:', en × boy)\n", "en = float(input('En: '))\nboy = float(input('Boy: '))\nprint('Alan:', en * boy)\n", [["3", "4"]]),
 (S, "ek_ust_simge", "r = float(input('Yarıçap: '))\nalan = 3.14 * r²\nprint('Alan:', alan)\n", "r = float(input('Yarıçap: '))\nalan = 3.14 * r ** 2\nprint('Alan:', alan)\n", [["2"]]),
 (S, "ek_uc_tirnak_menu", "menu = '''1- Toplama\n2- Çıkarma\nSeçiminiz: \nsecim = input(menu)\nprint('Seçilen:', secim)\n", "menu = '''1- Toplama\n2- Çıkarma\nSeçiminiz: '''\nsecim = input(menu)\nprint('Seçilen:', secim)\n", [["1"]]),
 (S, "ek_uc_tirnak_belge", "def alan(r):\n    \"\"\"Dairenin alanını verir.\n    return 3.14 * r * r\nprint(alan(2))\n", "def alan(r):\n    \"\"\"Dairenin alanını verir.\"\"\"\n    return 3.14 * r * r\nprint(alan(2))\n", []),
 (S, "ek_except_kayik", "try:\n    sayi = int(input('Sayı: '))\n    except ValueError:\n    sayi = 0\nprint(sayi)\n", "try:\n    sayi = int(input('Sayı: '))\nexcept ValueError:\n    sayi = 0\nprint(sayi)\n", [["8"], ["sekiz"]]),
 (S, "ek_else_kayik", "not_ = int(input())\nif not_ >= 50:\n    print('Geçti')\n    else:\n        print('Kaldı')\n", "not_ = int(input())\nif not_ >= 50:\n    print('Geçti')\nelse:\n        print('Kaldı')\n", [["70"], ["20"]]),
 (G, "ek_girinti_bir_bosluk", "toplam = 0\nfor i in range(1, 6):\n    toplam += i\n     print('Ara toplam:', toplam)\nprint(toplam)\n", "toplam = 0\nfor i in range(1, 6):\n    toplam += i\n    print('Ara toplam:', toplam)\nprint(toplam)\n", []),
 (G, "ek_girinti_return_az", "def selamla(ad):\n    mesaj = 'Merhaba ' + ad\n  return mesaj\nprint(selamla('Can'))\n", "def selamla(ad):\n    mesaj = 'Merhaba ' + ad\n    return mesaj\nprint(selamla('Can'))\n", []),
 (G, "ek_girinti_yorumlu_govde", "def hesapla():\n    # sonra yazacağım\nprint('Program bitti')\n", "def hesapla():\n    pass  # sonra yazacağım\nprint('Program bitti')\n", []),
 (G, "ek_girinti_bos_if", "sayi = int(input())\nif sayi < 0:\nelse:\n    print('Negatif değil')\n", "sayi = int(input())\nif sayi < 0:\n    pass\nelse:\n    print('Negatif değil')\n", [["3"], ["-3"]]),
 (G, "ek_girinti_sekme_def", "def kare(x):\n    y = x * x\n\treturn y\nprint(kare(4))\n", "def kare(x):\n    y = x * x\n    return y\nprint(kare(4))\n", []),
 (G, "ek_girinti_sekme_bosluk_esit", "for i in range(3):\n\tkare = i * i\n        print(kare)\n", "for i in range(3):\n\tkare = i * i\n\tprint(kare)\n", []),
 (G, "ek_girinti_elif_kayik", "puan = int(input('Puan: '))\nif puan >= 85:\n    print('Pekiyi')\n  elif puan >= 70:\n    print('İyi')\n", "puan = int(input('Puan: '))\nif puan >= 85:\n    print('Pekiyi')\nelif puan >= 70:\n    print('İyi')\n", [["90"], ["75"], ["10"]]),
 (G, "ek_girinti_ic_dongu", "for i in range(1, 4):\n    for j in range(1, 4):\n    print(i * j)\n", "for i in range(1, 4):\n    for j in range(1, 4):\n        print(i * j)\n", []),
 (G, "ek_girinti_def_karisik", "def kup(x):\n  y = x * x * x\n    return y\nprint(kup(3))\n", "def kup(x):\n  y = x * x * x\n  return y\nprint(kup(3))\n", []),
 (G, "ek_girinti_ilk_satir", " ad = input('Adın: ')\nprint('Merhaba', ad)\n", "ad = input('Adın: ')\nprint('Merhaba', ad)\n", [["Burak"]]),
 (G, "ek_girinti_while_yorum", "sayac = 0\nwhile sayac < 3:\n# sayacı artır\nsayac += 1\nprint(sayac)\n", "sayac = 0\nwhile sayac < 3:\n    # sayacı artır\n    sayac += 1\nprint(sayac)\n", []),
 (G, "ek_girinti_metot", "class Ogrenci:\n    def __init__(self, ad):\n    self.ad = ad\nogr = Ogrenci('Ayla')\nprint(ogr.ad)\n", "class Ogrenci:\n    def __init__(self, ad):\n        self.ad = ad\nogr = Ogrenci('Ayla')\nprint(ogr.ad)\n", []),
 (G, "ek_girinti_toplam_sonda", "toplam = 0\nfor i in range(int(input('Kaç sayı? '))):\n    toplam += int(input('Sayı: '))\n  print('Toplam:', toplam)\n", "toplam = 0\nfor i in range(int(input('Kaç sayı? '))):\n    toplam += int(input('Sayı: '))\nprint('Toplam:', toplam)\n", [["2", "3", "4"], ["0"]]),
 (G, "ek_girinti_sekme_if", "def isaret(x):\n    if x < 0:\n\treturn 'eksi'\n    return 'artı'\nprint(isaret(-3))\n", "def isaret(x):\n    if x < 0:\n        return 'eksi'\n    return 'artı'\nprint(isaret(-3))\n", []),
 (G, "ek_girinti_sekmeli_dosya", "def ortalama(a, b):\n\ttoplam = a + b\n    return toplam / 2\nprint(ortalama(4, 6))\n", "def ortalama(a, b):\n\ttoplam = a + b\n\treturn toplam / 2\nprint(ortalama(4, 6))\n", []),
]


def report_of(python, folder, kind, source, inputs):
    """The interpreter's last report line and its 1-based line for `source`."""
    path = os.path.join(folder, "odev.py")
    with open(path, "w", encoding="utf-8") as f:
        f.write(source)
    if kind != C:
        code = ("import sys\nsrc = open(sys.argv[1], 'rb').read()\ntry:\n    compile(src, sys.argv[1], 'exec')\n"
                "except SyntaxError as e:\n    print(type(e).__name__ + ': ' + e.msg)\n    print(e.lineno)\n")
        out = subprocess.run([python, "-I", "-c", code, path], capture_output=True, text=True).stdout.split("\n")
        return out[0], int(out[1]) if len(out) > 1 and out[1] else 0
    run = subprocess.run([python, "-I", path], input="".join(l + "\n" for l in (inputs[0] if inputs else [])),
                         capture_output=True, text=True, cwd=folder, timeout=30)
    lines = [l for l in run.stderr.split("\n") if l.strip()]
    line = 0
    for l in lines:
        if l.strip().startswith('File "') and "odev.py" in l:
            line = int(l.split("line ")[1].split(",")[0])
    return (lines[-1] if lines else ""), line


def main():
    import tempfile
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "gelistirme")
    python = "/usr/bin/python3"
    names = set()
    with tempfile.TemporaryDirectory() as work:
        for kind, name, slip, fixed, inputs in CASES:
            assert name not in names, name
            names.add(name)
            message, line = report_of(python, work, kind, slip, inputs)
            assert message and line, (name, message, line)
            # The mended program runs to its end on every input set.
            for given in inputs or [[]]:
                ran = subprocess.run([python, "-I", "-c", fixed], input="".join(l + "\n" for l in given),
                                     capture_output=True, text=True, cwd=work, timeout=30)
                assert ran.returncode == 0, (name, "the mended program fails", ran.stderr)
            fix_lines = fixed.split("\n")
            slip_lines = slip.split("\n")
            fix_line = fix_lines[line - 1].strip() if len(fix_lines) == len(slip_lines) and line <= len(fix_lines) else ""
            folder = os.path.join(root, kind)
            os.makedirs(folder, exist_ok=True)
            base = os.path.join(folder, name)
            with open(base + ".py", "w", encoding="utf-8") as f:
                f.write(slip)
            with open(base + ".fix.py", "w", encoding="utf-8") as f:
                f.write(fixed)
            meta = {"message": message, "line": line, "fix_line": fix_line, "inputs": inputs or [[]], "kind": kind}
            with open(base + ".json", "w", encoding="utf-8") as f:
                json.dump(meta, f, ensure_ascii=False, indent=1)
                f.write("\n")
            print(f"{kind}/{name}: {message} [{line}]")


if __name__ == "__main__":
    main()

# Hazır modüller
import math
import random
import time
from datetime import datetime, date

# math modülü
print(math.sqrt(81))
print(math.factorial(5))
print(math.gcd(12, 18))
print(math.pi)
print(math.sin(math.radians(30)))
print(round(math.log(100, 10)))

# random modülü
zar = random.randint(1, 6)
print("Zar:", zar)
renkler = ["kırmızı", "mavi", "yeşil", "sarı"]
print("Rastgele renk:", random.choice(renkler))
random.shuffle(renkler)
print("Karışık:", renkler)
print("Rastgele ondalık:", random.random())
print(random.sample(range(1, 50), 6))

# Zar atma oyunu
oyuncu1 = random.randint(1, 6)
oyuncu2 = random.randint(1, 6)
print("1. oyuncu:", oyuncu1, "2. oyuncu:", oyuncu2)
if oyuncu1 > oyuncu2:
    print("1. oyuncu kazandı!")
elif oyuncu2 > oyuncu1:
    print("2. oyuncu kazandı!")
else:
    print("Berabere!")

# time modülü
print("3 saniye bekleniyor...")
for i in range(3, 0, -1):
    print(i)
    time.sleep(1)
print("Başla!")
baslangic = time.time()
toplam = sum(range(1000000))
bitis = time.time()
print("Geçen süre:", round(bitis - baslangic, 3), "saniye")

# datetime modülü
simdi = datetime.now()
print("Şu an:", simdi)
print("Yıl:", simdi.year)
print("Ay:", simdi.month)
print("Gün:", simdi.day)
print(simdi.strftime("%d.%m.%Y %H:%M"))
bugun = date.today()
yilbasi = date(bugun.year + 1, 1, 1)
kalan_gun = (yilbasi - bugun).days
print("Yılbaşına", kalan_gun, "gün var.")

# Rastgele şifre üretmek
import string
karakterler = string.ascii_letters + string.digits
sifre = ""
for i in range(8):
    sifre += random.choice(karakterler)
print("Yeni şifreniz:", sifre)

# os modülü
import os
print("Çalışma klasörü:", os.getcwd())
print(os.listdir("."))

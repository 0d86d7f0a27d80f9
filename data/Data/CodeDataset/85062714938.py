import math
import random
import time
from math import sqrt
from random import randint, choice
import datetime
print(math.sqrt(16))
print(math.pi)
print(math.floor(3.7))
print(math.ceil(3.2))
print(sqrt(25))
zar = random.randint(1, 6)
print(zar)
print(randint(1, 100))
print(random.choice(["yazı", "tura"]))
print(choice([1, 2, 3]))
sayi = random.random()
liste = [1, 2, 3, 4, 5]
random.shuffle(liste)
time.sleep(1)
bugun = datetime.date.today()
print(bugun)
simdi = datetime.datetime.now()
print(simdi.year)
try:
    sayi = int(input("Bir sayı girin: "))
    print(10 / sayi)
except ValueError:
    print("Lütfen bir sayı girin")
except ZeroDivisionError:
    print("Sıfıra bölünemez")
try:
    dosya = open("notlar.txt", "r", encoding="utf-8")
    icerik = dosya.read()
    dosya.close()
except FileNotFoundError:
    print("Dosya bulunamadı")
finally:
    print("İşlem tamamlandı")
try:
    x = int("abc")
except Exception as hata:
    print("Hata:", hata)
else:
    print("Hata yok")

# Dört işlem hesap makinesi
sayi1 = float(input("Birinci sayı: "))
sayi2 = float(input("İkinci sayı: "))

toplam = sayi1 + sayi2
fark = sayi1 - sayi2
carpim = sayi1 * sayi2
print("Toplam:", toplam)
print("Fark:", fark)
print("Çarpım:", carpim)

if sayi2 != 0:
    bolum = sayi1 / sayi2
    print("Bölüm:", bolum)
else:
    print("Sıfıra bölünemez!")

# Tam bölme ve kalan
a = 17
b = 5
print("Tam bölüm:", a // b)
print("Kalan:", a % b)
print("Üs:", a ** 2)

# Ortalama hesaplama
vize = int(input("Vize notu: "))
final = int(input("Final notu: "))
ortalama = vize * 0.4 + final * 0.6
print("Ortalamanız:", ortalama)

# Daire alanı ve çevresi
import math
yaricap = float(input("Yarıçap: "))
alan = math.pi * yaricap ** 2
cevre = 2 * math.pi * yaricap
print("Alan:", round(alan, 2))
print("Çevre:", round(cevre, 2))

# Karekök ve mutlak değer
print(math.sqrt(16))
print(math.pow(2, 10))
print(abs(-15))
print(math.floor(4.7))
print(math.ceil(4.2))

# Dikdörtgen
uzun_kenar = 8
kisa_kenar = 3
dikdortgen_alani = uzun_kenar * kisa_kenar
dikdortgen_cevresi = 2 * (uzun_kenar + kisa_kenar)
print("Dikdörtgenin alanı", dikdortgen_alani)
print("Dikdörtgenin çevresi", dikdortgen_cevresi)

# Artırma ve azaltma
puan = 10
puan += 5
puan -= 2
puan *= 3
puan /= 2
print("Puan:", puan)

def istatistik(sayilar):
    en_kucuk = min(sayilar)
    en_buyuk = max(sayilar)
    ortalama = sum(sayilar) / len(sayilar)
    return en_kucuk, en_buyuk


sayilar = []
for i in range(3):
    sayilar.append(float(input(str(i + 1) + ". sayı: ")))

kucuk, buyuk, ort = istatistik(sayilar)
print("En küçük:", kucuk)
print("En büyük:", buyuk)
print("Ortalama:", ort)

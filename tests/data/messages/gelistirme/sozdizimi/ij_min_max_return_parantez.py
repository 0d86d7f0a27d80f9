def en_kucuk_buyuk(liste):
    return min(liste), max(liste

sayilar = []
for i in range(3):
    sayilar.append(int(input("Sayı: ")))
kucuk, buyuk = en_kucuk_buyuk(sayilar)
print("En küçük:", kucuk)
print("En büyük:", buyuk)

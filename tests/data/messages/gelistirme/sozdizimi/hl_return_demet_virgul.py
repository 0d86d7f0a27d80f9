def istatistik(sayilar):
    return (max(sayilar),
            min(sayilar)
            sum(sayilar) / len(sayilar))

sayilar = [int(input("Sayı: ")) for _ in range(4)]
en_buyuk, en_kucuk, ort = istatistik(sayilar)
print("En büyük:", en_buyuk)
print("En küçük:", en_kucuk)
print("Ortalama:", ort)

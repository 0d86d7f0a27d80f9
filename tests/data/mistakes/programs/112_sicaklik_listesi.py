sicakliklar = [12.5, 15.0, 9.8, 18.2, 21.4, 17.9, 14.1]
en_sicak = max(sicakliklar)
en_soguk = min(sicakliklar)
ortalama = sum(sicakliklar) / len(sicakliklar)
print("En sıcak:", en_sicak)
print("En soğuk:", en_soguk)
print("Ortalama:", round(ortalama, 1))

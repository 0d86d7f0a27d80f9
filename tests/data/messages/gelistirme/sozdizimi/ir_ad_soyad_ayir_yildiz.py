tam_ad = input("Adınız ve soyadınız: ")
*adlar, *soyad = tam_ad.split()
print("Ad(lar):", " ".join(adlar))
print("Soyad:", soyad)

tam_ad = input("Adınız ve soyadınız: ")
ad, soyad = tam_ad.rsplit(maxsplit=1)
print("Sayın", soyad)

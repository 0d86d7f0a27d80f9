tam_ad = input("Adınız ve soyadınız: ")
ad, soyad = tam_ad.split()
print("Sayın", soyad)

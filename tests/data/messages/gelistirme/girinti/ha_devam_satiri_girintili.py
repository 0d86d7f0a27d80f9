ad = input("Adınız: ")
soyad = input("Soyadınız: ")
print("Kayıt tamamlandı:")
    print(ad.title(), soyad.upper())

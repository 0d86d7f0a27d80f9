ogrenciler = ["Can", "Elif", "Deniz", "Burak"]
ad = input("Aranan öğrenci: ")
if ad in ogrenciler:
    print(ad, "listede, sırası:", ogrenciler.index(ad) + 1)
else
    print(ad, "listede bulunamadı")

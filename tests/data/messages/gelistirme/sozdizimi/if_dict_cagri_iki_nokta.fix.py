kisi = dict(ad="Mert", yas=16, sinif="10B")
yil = int(input("Kaç yıl sonra? "))
print(kisi["ad"], yil, "yıl sonra", kisi["yas"] + yil, "yaşında olacak")
if kisi["yas"] + yil >= 18:
    print(kisi["ad"], "o zaman reşit olacak")

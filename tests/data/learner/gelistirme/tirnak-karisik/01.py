print("Merhaba, dünya!")
isim = "Deniz"
yas = 15
print("Benim adım", isim)
print("Ben', yas, "yaşındayım.")
print("Gelecek yıl", yas + 1, "yaşında olacağım.")
hobiler = ["kitap okumak", "yüzmek", "satranç"]
print("Hobilerim:")
for hobi in hobiler:
    print("-", hobi)

metin = input("Bir metin yazın: ")

harf_sayisi = 0
bosluk_sayisi = 0
for karakter in metin:
    if karakter == " ":
        bosluk_sayisi += 1
    else:
        harf_sayisi += 1

print("Karakter (boşluksuz):", harf_sayisi)
print("Boşluk:", bosluk_sayisi)
print("Büyük harfle:", metin.uper())

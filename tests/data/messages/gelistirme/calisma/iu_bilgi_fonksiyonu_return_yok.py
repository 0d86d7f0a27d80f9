def bilgi_al():
    ad = input("Adınız: ")
    yas = int(input("Yaşınız: "))
    bilgi = [ad, yas]

kisi = bilgi_al()
print(f"Merhaba {kisi[0]}, {kisi[1]} yaşındasın.")

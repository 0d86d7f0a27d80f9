isimler = ["Selin", "Ahmet", "Burcu", "Kerem"]
isimler.sort()
print("Alfabetik:", isimler)
uzunluklar = []
for isim in isimler:
    uzunluklar.append(len(isim))
print("Uzunluklar:", uzunluklar)
print("Toplam harf:", sum(uzunluklar))

ogrenci_notlari = {}
for i in range(2):
    ad = input("Ad: ")
    ogrenci_notlari[ad] = int(input("Not: "))
en_iyi = max(ogrenci_notlari, key=ogrenci_notlari.get)
print("En yüksek not:", en_iyi)

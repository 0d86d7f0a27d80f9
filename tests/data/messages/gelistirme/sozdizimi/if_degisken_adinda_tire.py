ogrenci-notlari = {}
for i in range(2):
    ad = input("Ad: ")
    ogrenci-notlari[ad] = int(input("Not: "))
en_iyi = max(ogrenci-notlari, key=ogrenci-notlari.get)
print("En yüksek not:", en_iyi)

ogrenciler = {101: "Ela", 102: "Mert", 103: "Sude"}
aranan_numaralar = [102, 103, 101]
for numara in aranan_numaralar:
    isim = ogrenciler[numara]
    print(numara, "numaralı öğrenci:", isim)
print("Kayıtlı öğrenci sayısı:", len(ogrenciler))

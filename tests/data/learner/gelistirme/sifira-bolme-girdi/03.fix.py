def grup_hesapla(ogrenci, grup):
    if grup == 0:
        return 0, ogrenci
    tam = ogrenci // grup
    artan = ogrenci % grup
    return tam, artan

ogrenci_sayisi = int(input("Öğrenci sayısı: "))
grup_sayisi = int(input("Grup sayısı: "))
kisi, kalan = grup_hesapla(ogrenci_sayisi, grup_sayisi)
print("Her grupta", kisi, "öğrenci olur.")
print("Gruba giremeyen öğrenci:", kalan)

def sinif_listesi(ogrenciler):
    print("Numara  Ad")
    for numara, ad in ogrenciler:
        print(numara, "   ", ad)
    print("Toplam", len(ogrenciler), "öğrenci")

sinif = {101: "Aylin", 102: "Baran", 103: "Çağla"}
sinif_listesi(sinif)
sinif[104] = "Doruk"
sinif_listesi(sinif)

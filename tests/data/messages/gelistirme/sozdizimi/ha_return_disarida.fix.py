def ortalama_hesapla(notlar):
    toplam = sum(notlar)
    adet = len(notlar)
    return toplam / adet

sinif_notlari = [78, 92, 65, 88]
print("Ortalama:", ortalama_hesapla(sinif_notlari))

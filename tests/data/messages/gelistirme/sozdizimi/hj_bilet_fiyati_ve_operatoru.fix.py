# Yaş grubuna göre bilet fiyatı
TAM_BILET = 40

def bilet_fiyati(yas, ogrenci):
    if yas < 7:
        return 0
    elif yas >= 65:
        return TAM_BILET * 0.5
    elif ogrenci and yas < 26:
        return TAM_BILET * 0.6
    else:
        return TAM_BILET

kisi_sayisi = int(input("Kaç kişi? "))
toplam = 0
for i in range(kisi_sayisi):
    yas = int(input(f"{i + 1}. kişinin yaşı: "))
    cevap = input("Öğrenci mi? (e/h): ")
    ogrenci = cevap == "e"
    fiyat = bilet_fiyati(yas, ogrenci)
    print("Bilet fiyatı:", fiyat, "TL")
    toplam += fiyat

print("Toplam ödeme:", toplam, "TL")

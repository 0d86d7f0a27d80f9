def fiyatlari_oku(adet):
    toplam = 0
    for i in range(adet):
        fiyat = float(input("Fiyat: ").replace(",", "."))
        toplam = toplam + fiyat
    return toplam

urun_sayisi = int(input("Kaç ürün aldınız? "))
tutar = fiyatlari_oku(urun_sayisi)
print("Toplam:", round(tutar, 2), "TL")
if tutar > 200:
    print("İndirim kazandınız!")

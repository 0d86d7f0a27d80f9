def toplam_bul(sayilar):
    toplam = 0
    for i in range(len(sayilar) + 1):
        toplam = toplam + sayilar[i]
    return toplam

haftalik_harcama = [120, 85, 240, 60, 150, 90, 300]
toplam = toplam_bul(haftalik_harcama)
print("Haftalık toplam harcama:", toplam, "TL")
print("Günlük ortalama:", round(toplam / 7, 2), "TL")

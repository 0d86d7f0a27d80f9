kelimeler = ["kitap", "defter", "kalem", "silgi"]
print("Kelimelerin harf sayıları:")
toplam_harf = 0
for kelime in kelimeler:
    uzunluk = len(kelime)
    print(kelime, "kelimesi", uzunluk, "harfli")
    toplam_harf = toplam_harf + uzunluk
print("Toplam harf sayısı:", toplam_harf)

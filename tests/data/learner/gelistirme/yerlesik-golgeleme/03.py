kelimeler = ["kitap", "defter", "kalem", "silgi"]
print("Kelimelerin harf sayıları:")
toplam_harf = 0
for kelime in kelimeler:
    len = len(kelime)
    print(kelime, "kelimesi", len, "harfli")
    toplam_harf = toplam_harf + len
print("Toplam harf sayısı:", toplam_harf)

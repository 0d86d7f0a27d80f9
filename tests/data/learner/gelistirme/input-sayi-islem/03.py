ders_sayisi = 4
toplam = 0
en_yuksek = 0

for i in range(ders_sayisi):
    not_degeri = input(str(i + 1) + ". dersin notu: ")
    toplam = toplam + not_degeri
    if not_degeri > en_yuksek:
        en_yuksek = not_degeri

print("Not ortalamanız:", toplam / ders_sayisi)
print("En yüksek notunuz:", en_yuksek)

notlar = [70, 85, 90, 62, 48]
toplam = 0

for n in notlar:
    toplam = toplam + n

ortalama = toplam / len(notlar)
gecenler = 0
for n in notlar:
    if n >= 50:
        gecenler += 1

print("Geçen öğrenci sayısı:", gecenler)
return ortalama

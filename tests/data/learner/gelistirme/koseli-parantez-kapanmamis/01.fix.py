notlar = [78, 92, 64, 85, 70]
en_yuksek = notlar[0]
en_dusuk = notlar[0]
for n in notlar:
    if n > en_yuksek:
        en_yuksek = n
    if n < en_dusuk:
        en_dusuk = n
print("En yüksek not:", en_yuksek)
print("En düşük not:", en_dusuk)
print("Not sayısı:", len(notlar))

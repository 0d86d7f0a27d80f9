notlar = [85, 92, 78, 64, 90, 55]

en_yuksek = notlar[0]
en_dusuk = notlar[0]
for n in notlar:
    if n > en_yuksek:
        en_yuksek = n
    if n < en_dusuk:
        en_dusuk = n

print("En yüksek not:", en_yuksek)
print("En düşük not:", en_dusuk)
print("Fark:", en_yuksek - en_dusuk)

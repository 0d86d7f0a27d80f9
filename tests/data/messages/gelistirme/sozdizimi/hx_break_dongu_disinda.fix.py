sayilar = [5, 3, -2, 8, -7]
for sayi in sayilar:
    print("İnceleniyor:", sayi)
    if sayi < 0:
        print("İlk negatif sayı:", sayi)
        break
print("Arama bitti.")

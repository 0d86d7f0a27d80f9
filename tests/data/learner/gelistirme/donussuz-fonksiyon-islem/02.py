def vucut_kitle(kilo, boy):
    endeks = kilo / (boy * boy)


kilo = float(input("Kilonuz (kg): "))
boy = float(input("Boyunuz (m): "))
durum = vucut_kitle(kilo, boy) - 25
if durum > 0:
    print("İdeal değerin", round(durum, 1), "puan üstündesiniz.")
else:
    print("İdeal aralıktasınız.")

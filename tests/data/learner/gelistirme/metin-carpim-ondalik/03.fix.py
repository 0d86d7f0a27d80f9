fiyatlar = [120, 45.5, 80, 200]
urunler = ["Gömlek", "Çorap", "Şapka", "Ayakkabı"]
zamli = []
for i in range(len(fiyatlar)):
    zamli.append(fiyatlar[i] * 1.1)

print("Yeni fiyat listesi:")
for i in range(len(urunler)):
    print(urunler[i], ":", round(zamli[i], 2), "TL")

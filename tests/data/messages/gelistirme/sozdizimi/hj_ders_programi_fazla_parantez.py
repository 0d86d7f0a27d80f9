# Haftalık ders saati hesaplama
dersler = {
    "Matematik": [2, 2, 0, 2, 0],
    "Fizik": [0, 2, 2, 0, 0],
    "Edebiyat": [1, 0, 1, 0, 2],
    "İngilizce": [0, 1, 0, 1, 2],
}
gun_adlari = ["Pzt", "Sal", "Çar", "Per", "Cum"]

print("Ders         Haftalık saat")
for ders, saatler in dersler.items():
    print(f"{ders:<12} {sum(saatler)}")

# her günün toplam ders saati
gunluk = [0] * 5
for saatler in dersler.values():
    for i in range(5):
        gunluk[i] += saatler[i]

for gun, saat in zip(gun_adlari, gunluk):
    print(gun, ":", "|" * saat, saat)

en_yogun = gun_adlari[gunluk.index(max(gunluk))]
print("En yoğun gün:", en_yogun))
print("Toplam ders saati:", sum(gunluk))

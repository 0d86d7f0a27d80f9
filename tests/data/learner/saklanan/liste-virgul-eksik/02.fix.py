# haftalık sıcaklık ölçümleri
sicakliklar = [
    12.5, 14.0, 9.8,
    11.2, 13.7, 15.1,
    16.4,
]

gunler = ["Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"]
toplam = 0
for i in range(len(sicakliklar)):
    print(gunler[i], ":", sicakliklar[i], "derece")
    toplam = toplam + sicakliklar[i]

print("Haftalık ortalama:", round(toplam / 7, 1))

urunler = [
    {"ad": "Çay", "fiyat": 30},
    {"ad": "Kahve", "fiyat": 45},
    {"ad": "Su", "fiyat": 5},
]
kisi = int(input("Kişi sayısı: "))
toplam = 0
for urun in urunler:
    print(urun["ad"],
          urun["fiyat"])
    toplam += urun["fiyat"]
print("Kişi başı toplam:", toplam)
print("Genel toplam:", toplam * kisi)

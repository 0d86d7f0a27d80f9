ogrenciler = [
    ("Ayşe", "Yılmaz", 87),
    ("Mehmet", "Kara", 72),
    ("Zeynep", "Aksoy", 95),
    ("Can", "Öztürk", 64),
]

for ad, soyad, puan in ogrenciler:
    if puan >= 70:
        durum = "geçti"
    else:
        durum = "kaldı"
    print(ad, soyad, "-", puan, "-", durum)

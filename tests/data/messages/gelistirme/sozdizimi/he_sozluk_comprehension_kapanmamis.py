notlar = {"Ali": 45, "Ayşe": 90, "Can": 67, "Nur": 38}
gecenler = {ad: puan for ad, puan in notlar.items() if puan >= 50
print("Geçenler:", gecenler)
print("Geçen öğrenci sayısı:", len(gecenler))
print("Kalanlar:", [ad for ad in notlar if ad not in gecenler])

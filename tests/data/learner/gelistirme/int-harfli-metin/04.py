tarih = "2024-05-17"
yıl = int(tarih[0:5])
ay = int(tarih[5:7])
gün = int(tarih[8:10])
aylar = ["Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
         "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"]
print("Gün:", gün)
print("Ay:", aylar[ay - 1])
print("Yıl:", yıl)

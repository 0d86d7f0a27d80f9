aylar = ["Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
         "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"]
doğum_ayı = 08
print(f"Doğum ayınız: {aylar[doğum_ayı - 1]}")

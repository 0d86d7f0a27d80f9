# Okulların açıldığı ay
aylar = ["Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
         "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"]
okul_ayi = 9
print("Okullar", aylar[okul_ayi - 1], "ayında açılır.")

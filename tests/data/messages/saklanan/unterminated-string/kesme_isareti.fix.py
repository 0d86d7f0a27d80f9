ad = "Ali"
puan = 85
print("Öğrenci bilgisi")
print("Ali'nin notu:", puan)

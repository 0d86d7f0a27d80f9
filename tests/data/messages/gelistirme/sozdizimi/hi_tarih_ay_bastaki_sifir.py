gun = 5
ay = 09
yil = 2024
print("Tarih:", gun, "/", ay, "/", yil)
print("Yılın bitmesine", 12 - ay, "ay var")

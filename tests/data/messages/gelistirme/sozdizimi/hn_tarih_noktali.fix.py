tarih = "05.03.2024"
gun, ay, yil = tarih.split(".")
print("Tarih:", tarih)
print("Ay numarası:", int(ay))
print("Gün: " + gun + ", Ay: " + ay + ", Yıl: " + yil)

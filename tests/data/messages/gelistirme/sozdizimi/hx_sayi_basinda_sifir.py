gun = int(input("Gün: "))
ay = 09
yil = 2024
print("Tarih:", gun, "/", ay, "/", yil)
print("Yılın", ay, ". ayındayız.")

gun = int(input("Gün: "))
ay = 9
yil = 2024
print("Tarih:", gun, "/", ay, "/", yil)
print("Yılın", ay, ". ayındayız.")

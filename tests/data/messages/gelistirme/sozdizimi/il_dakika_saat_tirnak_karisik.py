dakika_toplam = int(input("Toplam dakika: "))
saat = dakika_toplam // 60
dakika = dakika_toplam % 60
print("Saat:", saat)
print('Dakika:", dakika)

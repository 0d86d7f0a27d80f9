print("Geri sayım başlıyor!")
for i in range(10, 0, -1):
    print(i)
print("Roket fırlatıldı!")
mesafe = 0
hiz = 3
for saniye in range(1, 4):
    mesafe = mesafe + hiz * saniye
    print(saniye, ". saniyede alınan yol:", mesafe, "km")

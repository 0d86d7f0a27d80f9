sayac = 10
print("Geri sayım başlıyor!")

while sayac > 0:
    if sayac <= 3:
        print(sayac, "... hazır ol!")
    else:
        print(sayac)
    sayac = sayac - 1

print("Roket fırlatıldı!")

sayac = 0
for sayi in range(1, 101):
    if sayi % 3 == 0 && sayi % 5 == 0:
        sayac += 1
print("Hem 3'e hem 5'e bölünenler:", sayac)

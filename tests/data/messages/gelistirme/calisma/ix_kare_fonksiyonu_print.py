def kare(x):
    print(x * x)

sayi = int(input("Bir sayı: "))
if kare(sayi) > 50:
    print("Karesi 50'den büyük.")
else:
    print("Karesi 50'den küçük ya da eşit.")

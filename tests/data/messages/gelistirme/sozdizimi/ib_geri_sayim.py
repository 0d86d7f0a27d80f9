sayi = int(input("Geri sayım kaçtan başlasın? "))
while sayi > 0:
    print(sayi)
    sayi -= 1
    if sayi = 0:
        print("Kalkış!")

sayac = int(input("Geri sayım kaçtan başlasın? "))
while sayac > 0:
    print(sayac)
    sayac = sayac - 1
print("Bitti!")

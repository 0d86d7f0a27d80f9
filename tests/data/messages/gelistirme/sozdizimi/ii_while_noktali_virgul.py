i = int(input("Geri sayım kaçtan başlasın? "))
while i > 0;
    print(i)
    i -= 2
print("Kalkış!")

sayi = int(input("Bir sayı gir: "))
print("Sayı:", sayi)
print("Çift" if sayi % 2 == 0 else "Tek")
print("Program bitti")

try:
    x = int(input("Sayı: "))
print("Sayı okundu:", x)
except ValueError:
    print("Hata: sayı değil")
print("Devam")

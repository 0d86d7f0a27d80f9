notlar = [45, 80, 62]
for n in notlar:
    if n >= 50:
        print(n, "geçti")
    print("İncelenen:", n)
print("Bitti")

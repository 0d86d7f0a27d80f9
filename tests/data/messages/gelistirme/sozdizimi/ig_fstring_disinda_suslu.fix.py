def topla(a, b=0, c=0):
    return a + b + c

while True:
    try:
        x = int(input("Birinci sayı: "))
        y = int(input("İkinci sayı: "))
        break
    except ValueError:
        print("İkisi de sayı olmalı.")
toplam = topla(x, y)
print(f"Toplam: {toplam}")

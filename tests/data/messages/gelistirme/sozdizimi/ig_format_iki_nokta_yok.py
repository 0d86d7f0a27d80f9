def ortalama(*sayilar):
    return sum(sayilar) / len(sayilar)

while True:
    try:
        a = int(input("a: "))
        b = int(input("b: "))
        c = int(input("c: "))
        break
    except ValueError:
        print("Üçü de tam sayı olmalı.")
ort = ortalama(a, b, c)
print(f"Ortalama: {ort.2f}")

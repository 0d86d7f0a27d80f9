def not_al(sira):
    while True:
        try:
            deger = int(input(f"{sira}. notu girin: "))
            if 0 <= deger <= 100:
                return deger
            print("Not 0 ile 100 arasında olmalı.")
        except ValueError:
            print("Lütfen sayı girin.")

def ortalama_hesapla(a, b, c):
    ortalama = (a + b + c / 3
    return ortalama

n1, n2, n3 = not_al(1), not_al(2), not_al(3)
print(f"Ortalamanız: {ortalama_hesapla(n1, n2, n3):.1f}")

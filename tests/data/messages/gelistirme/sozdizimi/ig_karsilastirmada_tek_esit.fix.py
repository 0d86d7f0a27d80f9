def cift_mi(n):
    if n % 2 == 0:
        return True
    return False

while True:
    try:
        n = int(input("Sayı: "))
        break
    except ValueError:
        print("Tam sayı girin.")
print(f"{n} çift mi? {cift_mi(n)}")

def cift_mi(n):
    return n % 2 == 0

sayi = int(input("Sayı: "))
if cift_mi(sayi):
    print("Çift")
else:
    print("Tek")

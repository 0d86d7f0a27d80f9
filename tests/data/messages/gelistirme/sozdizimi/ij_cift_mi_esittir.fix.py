def cift_mi(sayi):
    if sayi % 2 == 0:
        return True
    return False

n = int(input("Sayı: "))
if cift_mi(n):
    print(n, "çift sayıdır")
else:
    print(n, "tek sayıdır")

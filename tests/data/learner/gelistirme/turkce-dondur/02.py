def faktoriyel(n):
    if n <= 1:
        döndür 1
    return n * faktoriyel(n - 1)


sayı = int(input("Faktöriyeli hesaplanacak sayı: "))
print(sayı, "! =", faktoriyel(sayı))
print("Basamak sayısı:", len(str(faktoriyel(sayı))))

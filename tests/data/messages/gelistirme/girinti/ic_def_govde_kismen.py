def faktoriyel(n):
    sonuc = 1
    for i in range(2, n + 1):
        sonuc *= i
  return sonuc

sayı = int(input("Sayı: "))
print(sayı, "! =", faktoriyel(sayı))

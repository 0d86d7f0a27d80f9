n = int(input("Faktöriyeli alınacak sayı: "))
sonuc = 1
i = 1
while i <= n:
    sonuc = sonuc * i
    i = i + 1
print(n, "! =", sonuc)

# 2'nin kuvvetleri ve ikili gösterim
ust_sinir = 10
toplam = 0

print("n    2^n    ikili")
for n in range(ust_sinir + 1):
    deger = 2 ** n
    toplam += deger
    print(f"{n:<4} {deger:<6} {bin(deger)[2:]}")

print("Kuvvetlerin toplamı:", toplam)
print("Kontrol (2^(n+1) - 1):", 2 ** (ust_sinir + 1) - 1)

# bir sayının kaç bitle yazılacağı
sayilar = [5, 100, 1023, 1024]
for s in sayilar:
    bit = 0
    kopya = s
    while kopya > 0:
        kopya //= 2
        bit += 1
    print(s, "sayısı", bit, "bit ile yazılır.")

print("Bitti.")

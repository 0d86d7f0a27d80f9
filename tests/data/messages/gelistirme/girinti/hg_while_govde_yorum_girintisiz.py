sayi = int(input("Pozitif bir sayı: "))
basamak = 0
while sayi > 0:
# her adımda bir basamak sil
sayi //= 10
basamak += 1
print("Basamak sayısı:", basamak)

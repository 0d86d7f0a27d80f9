buyuk = int(input("Büyük sayı: "))
kucuk = int(input("Küçük sayı: "))
fark = buyuk – kucuk
print("Fark:", fark)

sayilar = [3, 8, 1, 9]
print("Sayılar:", sayilar)
en_buyuk = max(sayilar)
print("En büyük sayı:", en_buyuk)
print("En küçük sayı:", min(sayilar))

sayilar = input("Sayıları boşlukla girin: ).split()
sayilar = [int(s) for s in sayilar]
print("En büyük:", max(sayilar))
print("Adet:", len(sayilar))
print("Sıralı:", sorted(sayilar))

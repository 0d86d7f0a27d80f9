sayilar = [12, 7, 3, 25, 8]
aranan = int(input("Aranan sayı: "))
if aranan in sayilar:
    print("Bulundu, indeksi:", sayilar.index(aranan))
else if aranan > max(sayilar):
    print("Listedeki en büyük sayıdan da büyük.")
else:
    print("Listede yok.")

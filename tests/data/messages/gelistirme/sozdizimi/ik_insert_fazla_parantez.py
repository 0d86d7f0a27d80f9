liste = [3, 7, 9]
yeni = int(input("Eklenecek sayı: "))
konum = int(input("Hangi sıraya: "))
liste.insert(konum, yeni))
print("Yeni liste:", liste)
print("Eleman sayısı:", len(liste))

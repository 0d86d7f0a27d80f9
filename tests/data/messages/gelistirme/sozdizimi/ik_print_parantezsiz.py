liste = [5, 3, 9, 1]
n = int(input("Eklenecek sayı: "))
liste.append(n)
liste.sort()
print "Sıralı liste:", liste

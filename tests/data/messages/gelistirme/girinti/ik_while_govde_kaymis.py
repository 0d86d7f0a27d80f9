liste = [5, 1, 8, 3, 9]
print("Başlangıç:", liste)
silinecek = int(input("Silinecek sayı: "))
while silinecek in liste:
    liste.remove(silinecek)
     print(silinecek, "çıkarıldı")
print("Son hali:", liste)

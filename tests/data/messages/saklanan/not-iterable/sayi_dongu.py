adet = int(input("Kaç kez? "))
for i in adet:
    print("Merhaba", i)

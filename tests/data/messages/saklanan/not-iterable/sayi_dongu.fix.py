adet = int(input("Kaç kez? "))
for i in range(adet):
    print("Merhaba", i)

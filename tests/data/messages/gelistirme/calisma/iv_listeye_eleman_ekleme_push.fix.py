alisveris = []
for i in range(3):
    urun = input("Alınacak ürün: ")
    alisveris.append(urun)
print("Alışveriş listesi:", ", ".join(alisveris))

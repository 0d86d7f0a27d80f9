alisveris = []
for i in range(3):
    urun = input("Alınacak ürün: ")
    alisveris.push(urun)
print("Alışveriş listesi:", ", ".join(alisveris))

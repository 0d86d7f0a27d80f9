alisveris = []
print("Alışveriş listesine 3 ürün ekleyin.")
for i in range(3):
    urun = input("Ürün: ")
    alisveris.append(urun)

print("Listeniz:")
for urun in alisveris:
    print("-", urun)
print("Toplam", len(alisveris), "ürün.")

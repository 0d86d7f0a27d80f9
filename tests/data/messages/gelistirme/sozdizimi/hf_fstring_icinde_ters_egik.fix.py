alisveris = []
for i in range(3):
    alisveris.append(input("Ürün: "))
print("Alışveriş listesi:")
ayrac = "\n"
print(f"{ayrac.join(alisveris)}")
print(f"{len(alisveris)} ürün yazıldı.")

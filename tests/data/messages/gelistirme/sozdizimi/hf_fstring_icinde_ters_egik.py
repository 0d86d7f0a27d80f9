alisveris = []
for i in range(3):
    alisveris.append(input("Ürün: "))
print("Alışveriş listesi:")
print(f"{'\n'.join(alisveris)}")
print(f"{len(alisveris)} ürün yazıldı.")

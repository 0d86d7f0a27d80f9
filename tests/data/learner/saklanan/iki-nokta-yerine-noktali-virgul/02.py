sepet = ["kalem", "defter", "silgi", "kalem", "kalem", "defter"]
sayım = {}

for ürün in sepet;
    if ürün in sayım:
        sayım[ürün] = sayım[ürün] + 1
    else:
        sayım[ürün] = 1

print("Sepetteki ürünler:")
for ürün in sayım:
    print(ürün, "x", sayım[ürün])

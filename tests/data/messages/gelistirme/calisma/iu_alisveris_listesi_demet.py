alisveris = ("süt", "ekmek", "yumurta")
print("Liste:", alisveris)
sira = int(input("Kaçıncı ürünü değiştirmek istersiniz? "))
yeni = input("Yeni ürün: ")
alisveris[sira - 1] = yeni
print("Güncel liste:", alisveris)

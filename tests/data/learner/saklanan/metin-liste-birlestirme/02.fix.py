sepet = []
print("Sepete 3 ürün ekleyin.")
for i in range(3):
    urun = input("Ürün: ")
    sepet = sepet + [urun]
    print(urun, "eklendi.")

print("Sepetiniz:", sepet)
print("Ürün sayısı:", len(sepet))

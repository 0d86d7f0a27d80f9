sepet = ["ekmek", "süt", "yumurta", "peynir"]
print("Sepet:", sepet)
cikar = input("Çıkarılacak ürün: ")
if cikar in sepet:
    del sepet.remove(cikar)
    print(cikar, "çıkarıldı.")
print("Yeni sepet:", sepet)

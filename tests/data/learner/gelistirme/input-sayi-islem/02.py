kdv_orani = 1.20
fiyat = input("Ürünün fiyatı: ")

kdvli = fiyat * kdv_orani
print("KDV dahil fiyat:", round(kdvli, 2), "TL")

taksit = kdvli / 3
print("3 taksitle aylık:", round(taksit, 2), "TL")

toplam = 0
adet = 0
devam = "e"
while devam = "e":
    fiyat = float(input("Ürünün fiyatı: "))
    toplam = toplam + fiyat
    adet = adet + 1
    devam = input("Başka ürün var mı? (e/h): ")
print(adet, "ürün alındı.")
print("Toplam tutar:", toplam, "TL")

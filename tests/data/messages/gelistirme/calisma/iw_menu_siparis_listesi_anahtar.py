menu = {"çay": 10, "kahve": 35, "tost": 50}
siparis = input("Siparişler (virgülle): ").split(",")
toplam = 0
toplam += menu[siparis]
print("Ödenecek tutar:", toplam, "TL")

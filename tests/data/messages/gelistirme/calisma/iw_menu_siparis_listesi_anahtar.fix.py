menu = {"çay": 10, "kahve": 35, "tost": 50}
siparis = input("Siparişler (virgülle): ").split(",")
toplam = 0
for s in siparis:
    toplam += menu[s.strip()]
print("Ödenecek tutar:", toplam, "TL")

print("Manav hesabı")
kg_fiyat = 45.5
kilo = float(input("Kaç kilo kiraz alacaksınız? "))
tutar = kilo * kg_fiyat
print("Kirazın kilosu:", kg_fiyat, "TL")
print("Ödenecek tutar:", round(tutar, 2), "TL")
if tutar > 200:
    print("Size bir poşet hediye!")

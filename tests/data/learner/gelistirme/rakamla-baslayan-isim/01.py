print("Manav hesabı")
1kg_fiyat = 45.5
kilo = float(input("Kaç kilo kiraz alacaksınız? "))
tutar = kilo * 1kg_fiyat
print("Kirazın kilosu:", 1kg_fiyat, "TL")
print("Ödenecek tutar:", round(tutar, 2), "TL")
if tutar > 200:
    print("Size bir poşet hediye!")

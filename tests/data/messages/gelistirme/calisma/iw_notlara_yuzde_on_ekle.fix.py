notlar = [55, 70, 82, 64]
print("Eski notlar:", notlar)
yeni_notlar = [n * 1.1 for n in notlar]
print("Yeni notlar:", yeni_notlar)

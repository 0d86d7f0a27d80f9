notlar = [55, 70, 82, 64]
print("Eski notlar:", notlar)
yeni_notlar = notlar * 1.1
print("Yeni notlar:", yeni_notlar)

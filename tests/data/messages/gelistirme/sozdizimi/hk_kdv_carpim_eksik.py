# KDV hesaplama
fiyat = float(input("KDV'siz fiyat: "))
kdv_orani = 1.20
print("KDV'li fiyat:", fiyat kdv_orani)
print("Teşekkürler!")

def indirim_orani():
    return 15

print("Bugün tüm ürünlerde indirim var!")
fiyat = float(input("Ürünün fiyatı (TL): "))
indirim = fiyat * indirim_orani() / 100
yeni_fiyat = fiyat - indirim
print("İndirim tutarı:", indirim, "TL")
print("Yeni fiyat:", yeni_fiyat, "TL")

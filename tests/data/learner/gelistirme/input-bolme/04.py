def ortalama_hiz(yol, sure):
    return yol / sure


print("Yolculuk hız hesabı")
km = input("Gidilen yol (km): ")
saat = input("Geçen süre (saat): ")

hiz = ortalama_hiz(km, saat)
print("Ortalama hız:", hiz, "km/saat")
if hiz > 90:
    print("Hız sınırını aşmış olabilirsiniz!")

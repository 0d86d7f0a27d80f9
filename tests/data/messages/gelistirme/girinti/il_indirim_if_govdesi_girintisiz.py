fiyat = float(input("Etiket fiyatı: "))
indirim = float(input("İndirim yüzdesi: "))
if indirim > 50:
print("Bu kadar indirim olmaz, %50 uygulanıyor.")
indirim = 50
indirimli = fiyat - fiyat * indirim / 100
print("İndirimli fiyat:", indirimli, "TL")

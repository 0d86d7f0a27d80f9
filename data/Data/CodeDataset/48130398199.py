# Günlük hayattan hesaplar
# Sıcaklık dönüşümü
santigrat = float(input("Sıcaklık (°C): "))
fahrenhayt = santigrat * 9 / 5 + 32
kelvin = santigrat + 273.15
print("Fahrenhayt:", fahrenhayt)
print("Kelvin:", kelvin)

# İndirim hesabı
urun_fiyati = float(input("Ürünün fiyatı: "))
indirim_orani = float(input("İndirim yüzdesi: "))
indirim = urun_fiyati * indirim_orani / 100
yeni_fiyat = urun_fiyati - indirim
print("İndirim tutarı:", indirim)
print("Ödenecek tutar:", yeni_fiyat)

# KDV ekleme
kdv_orani = 0.20
kdvli_fiyat = yeni_fiyat * (1 + kdv_orani)
print(f"KDV dahil fiyat: {kdvli_fiyat:.2f} TL")

# Saniyeyi saate çevirme
toplam_saniye = int(input("Kaç saniye? "))
saat = toplam_saniye // 3600
dakika = (toplam_saniye % 3600) // 60
saniye = toplam_saniye % 60
print(saat, "saat", dakika, "dakika", saniye, "saniye")

# Yaş hesabı
dogum_yili = int(input("Doğum yılınız: "))
bu_yil = 2024
yasiniz = bu_yil - dogum_yili
print("Yaşınız:", yasiniz)

# Yakıt tüketimi
yol = float(input("Gidilen yol (km): "))
yakit = float(input("Harcanan yakıt (litre): "))
tuketim = yakit / yol * 100
print("100 km'de", round(tuketim, 1), "litre yakıt")

# Hız hesabı
mesafe = 150
sure = 2.5
hiz = mesafe / sure
print("Ortalama hız:", hiz, "km/saat")

# Faiz hesabı
ana_para = 10000
faiz_orani = 0.35
yil_sayisi = 2
son_para = ana_para * (1 + faiz_orani) ** yil_sayisi
print("Vade sonunda:", round(son_para, 2))

# Üçgenin alanı
taban = 10
yukseklik = 6
ucgen_alani = taban * yukseklik / 2
print("Üçgenin alanı:", ucgen_alani)

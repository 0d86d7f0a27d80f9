# Kullanıcıdan bilgi alma ve türe çevirme
ad = input("Adınız nedir? ")
soyad = input("Soyadınız nedir? ")
print("Merhaba", ad, soyad)
print("Hoş geldin " + ad + "!")

yas = int(input("Kaç yaşındasınız? "))
print("Gelecek yıl", yas + 1, "yaşında olacaksınız.")
print("On yıl sonra " + str(yas + 10) + " yaşında olacaksınız.")

boy = float(input("Boyunuz kaç metre? "))
kilo = float(input("Kilonuz kaç kilogram? "))
beden_kitle = kilo / (boy * boy)
print("Beden kitle indeksiniz:", round(beden_kitle, 2))
print(f"Beden kitle indeksiniz: {beden_kitle:.1f}")

# Sayıyı metin olarak almak
sayi_metni = input("Bir sayı yazın: ")
print("Yazdığınız metin:", sayi_metni)
print("Metnin türü:", type(sayi_metni))
sayi = int(sayi_metni)
print("Sayının türü:", type(sayi))
print("Sayının iki katı:", sayi * 2)

# Ondalıklı sayıyı tam sayıya çevirmek
ondalik = 7.8
tam = int(ondalik)
print("Ondalıklı:", ondalik, "Tam:", tam)
yuvarlak = round(ondalik)
print("Yuvarlanmış:", yuvarlak)

# Virgül yerine nokta kullanmak
fiyat_metni = input("Fiyatı girin (örnek 12,50): ")
fiyat_metni = fiyat_metni.replace(",", ".")
fiyat = float(fiyat_metni)
print("Fiyat:", fiyat, "TL")

# Birden fazla sayıyı bir satırda almak
satir = input("Boşlukla ayırarak iki sayı girin: ")
parcalar = satir.split()
birinci = int(parcalar[0])
ikinci = int(parcalar[1])
print("Toplamları:", birinci + ikinci)

# Evet hayır sorusu
cevap = input("Devam etmek istiyor musunuz? (e/h) ")
cevap = cevap.strip().lower()
if cevap == "e":
    print("Devam ediyoruz.")
else:
    print("Program bitti.")

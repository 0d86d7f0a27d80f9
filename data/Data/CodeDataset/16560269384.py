# Metin işlemleri
cumle = "Python ile programlama öğreniyorum"
print(cumle)
print(len(cumle))
print(cumle.upper())
print(cumle.lower())
print(cumle.title())
print(cumle.swapcase())

# Parçalama
print(cumle[0])
print(cumle[-1])
print(cumle[0:6])
print(cumle[7:])
print(cumle[::-1])

# Arama
print(cumle.find("programlama"))
print(cumle.count("a"))
print("Python" in cumle)
print(cumle.startswith("Python"))
print(cumle.endswith("um"))

# Değiştirme
yeni_cumle = cumle.replace("Python", "Java")
print(yeni_cumle)

# Bölme ve birleştirme
kelimeler = cumle.split()
print(kelimeler)
print("Kelime sayısı:", len(kelimeler))
birlesik = "-".join(kelimeler)
print(birlesik)

# Boşluk temizleme
kirli = "   boşluklu metin   "
print("[" + kirli.strip() + "]")
print("[" + kirli.lstrip() + "]")
print("[" + kirli.rstrip() + "]")

# Metin birleştirme
ad = "Ayşe"
soyad = "Yılmaz"
tam_ad = ad + " " + soyad
print(tam_ad)
print("Adı: " + ad + ", Soyadı: " + soyad)
yas = 15
print("Yaşı: " + str(yas))
print(f"{ad} {soyad} {yas} yaşında.")
print("{} {} {} yaşında.".format(ad, soyad, yas))

# Metin tekrarı
print("------------------------------")
print("==============================")
print("ha" * 3)

# Karakter kontrolleri
print("12345".isdigit())
print("abc".isalpha())
print("abc123".isalnum())
print("   ".isspace())
print("BÜYÜK".isupper())
print("küçük".islower())

# Ortalamak
print("başlık".center(20, "*"))
print("sol".ljust(10, "."))
print("sağ".rjust(10, "."))
print("7".zfill(3))

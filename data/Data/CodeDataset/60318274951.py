# Kullanıcıdan veri almak: input() her zaman metin verir, sayı için int() ya da float()
ad = input("Adınız: ")
ad = input("Adınız: ").strip()
soyad = input("Soyadınız: ")
sehir = input("Hangi şehirde yaşıyorsunuz? ")
yas = int(input("Yaşınız: "))
dogum_yili = int(input("Doğum yılınız: "))
sayi = int(input("Bir sayı girin: "))
sayi1 = int(input("Birinci sayı: "))
sayi2 = int(input("İkinci sayı: "))
adet = int(input("Kaç tane? "))
not_ = int(input("Notunuz: "))
boy = float(input("Boyunuz (metre): "))
kilo = float(input("Kilonuz: "))
fiyat = float(input("Fiyat: "))
derece = float(input("Sıcaklık kaç derece? "))
cevap = input("Devam etmek istiyor musunuz? (e/h) ").lower()
secim = input("Seçiminiz (1-3): ")
kelime = input("Bir kelime yazın: ").lower()
cumle = input("Bir cümle yazın: ")
sinir = int(input("Kaça kadar sayalım? "))
print("Merhaba " + ad + " " + soyad + "!")
print("Merhaba", ad)
print(f"Merhaba {ad}, {sehir} güzel bir şehir.")
print("Toplam: " + str(sayi1 + sayi2))
print("Toplam:", sayi1 + sayi2)
print("Çarpım: " + str(sayi1 * sayi2))
print("Fark: " + str(sayi1 - sayi2))
print(str(sayi) + " sayısının karesi " + str(sayi ** 2))
print("Beş yıl sonra " + str(yas + 5) + " yaşında olacaksınız.")
print("Yaklaşık yaşınız: " + str(2024 - dogum_yili))
print("Toplam tutar: " + str(fiyat * adet) + " TL")
vki = kilo / (boy * boy)
print("Vücut kitle indeksiniz: " + str(round(vki, 1)))
print("Vücut kitle indeksiniz:", round(vki, 1))
print(f"Fahrenheit: {derece * 9 / 5 + 32}")
if not_ >= 50:
    print("Geçtiniz, notunuz: " + str(not_))
else:
    print("Kaldınız, notunuz: " + str(not_))
if sayi % 2 == 0:
    print(str(sayi) + " çift bir sayıdır.")
else:
    print(str(sayi) + " tek bir sayıdır.")
if cevap == "e":
    print("Devam ediyoruz.")
elif cevap == "h":
    print("Program bitti.")
if secim == "1":
    print("Birinci seçenek")
print("Kelimede " + str(len(kelime)) + " harf var.")
print("Cümlede " + str(len(cumle.split())) + " kelime var.")
for i in range(1, sinir + 1):
    print("Sayı: " + str(i))
toplam = 0
while True:
    giris = input("Sayı girin (bitirmek için boş bırakın): ")
    if giris == "":
        break
    toplam += int(giris)
print("Girdiğiniz sayıların toplamı: " + str(toplam))

print("Hesap paylaşma programı")
hesap = float(input("Toplam hesap (TL): "))
kişi = int(input("Kaç kişi ödeyecek? "))
while kişi == 0:
    kişi = int(input("Kişi sayısı 0 olamaz, tekrar girin: "))
pay = hesap / kişi
print("Kişi başı ödenecek:", round(pay, 2), "TL")
if pay > 500:
    print("Pahalı bir yemek olmuş!")
else:
    print("Afiyet olsun!")

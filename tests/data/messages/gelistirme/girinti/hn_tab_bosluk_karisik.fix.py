kisi = int(input("Kaç kişi? "))
hesap = 0
for i in range(kisi):
    tutar = float(input("Tutar: "))
    hesap = hesap + tutar
print("Hesap:", hesap, "TL")
print("Kişi başı:", round(hesap / kisi, 2), "TL")

para = float(input("Yatırılan para (TL): "))
yıl_sayısı = int(input("Kaç yıl? "))
faiz_oranı = 0.12

print("Yıllık faiz oranı: %12")
for yıl in range(1, yıl_sayısı + 1):
    para = para + para * faiz_oranı
    print(yıl, ". yılın sonunda:", round(para, 2), "TL")

print("Toplam birikim:", round(para, 2), "TL")

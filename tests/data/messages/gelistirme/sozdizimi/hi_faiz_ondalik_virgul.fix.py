# Basit faiz hesabı
ana_para = float(input("Ana para: "))
yil = int(input("Kaç yıl: "))
faiz_orani = 0.05
faiz = ana_para * faiz_orani * yil
print("Faiz tutarı:", faiz)
print("Toplam:", ana_para + faiz)

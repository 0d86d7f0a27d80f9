baslangic = 1000
faiz_orani = 0.12
para = baslangic
for yil in range(1, 6):
    para = para * (1 + faiz_orani)
    print(yil, ". yıl sonunda:", round(para, 2), "TL")
kazanc = para - baslangic
print("Toplam faiz kazancı:", round(kazanc, 2), "TL")

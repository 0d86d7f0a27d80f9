ana_para = float(input("Ana para: "))
oran = float(input("Yıllık faiz oranı (%): "))
yil = int(input("Yıl sayısı: "))
son_tutar = ana_para * (1 + oran / 100 ** yil
print("Toplam tutar:", round(son_tutar, 2))
print("Kazanılan faiz:", round(son_tutar - ana_para, 2))

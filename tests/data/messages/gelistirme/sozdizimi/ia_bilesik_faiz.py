ana_para = float(input("Ana para: "))
oran = float(input("Yıllık faiz oranı (%): "))
yil = int(input("Kaç yıl: "))
toplam = ana_para * (1 + oran / 100 ** yil
faiz = toplam - ana_para
print("Toplam para:", round(toplam, 2))
print("Kazanılan faiz:", round(faiz, 2))

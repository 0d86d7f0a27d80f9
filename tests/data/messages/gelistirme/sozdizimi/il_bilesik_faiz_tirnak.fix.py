anapara = float(input("Anapara (TL): "))
faiz_orani = float(input("Yıllık faiz oranı (%): "))
yil = int(input("Kaç yıl: "))
toplam = anapara * (1 + faiz_orani / 100) ** yil
kazanc = toplam - anapara
print("Toplam para:", round(toplam, 2), "TL")
print("Faiz kazancı:", round(kazanc, 2), "TL")

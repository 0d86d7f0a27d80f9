anapara = float(input("Kredi tutarı: "))
oran = float(input("Yıllık faiz (%): "))
yil = int(input("Kaç yıl: "))
toplam = anapara * (1 + oran / 100) ** yil
print("Toplam geri ödeme:", round(toplam, 2))

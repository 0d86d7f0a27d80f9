maas = float(input("Maaşınız: "))
kidem = int(input("Kaç yıldır çalışıyorsunuz? "))
if kidem >= 5:
    maas * 0.10 += maas
print("Yeni maaşınız:", maas)

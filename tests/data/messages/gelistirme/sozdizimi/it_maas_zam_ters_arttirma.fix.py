maas = float(input("Maaşınız: "))
kidem = int(input("Kaç yıldır çalışıyorsunuz? "))
if kidem >= 5:
    maas += maas * 0.10
print("Yeni maaşınız:", maas)

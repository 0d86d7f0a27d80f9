def tarih_yaz(gun, ay, yil):
    parcalar = [gun, ay, yil]
    return ".".join(parcalar)


gun = int(input("Gün: "))
ay = int(input("Ay: "))
yil = int(input("Yıl: "))

if ay < 1 or ay > 12:
    print("Geçersiz ay!")
else:
    print("Tarih:", tarih_yaz(gun, ay, yil))
    print("Gelecek yıl bu gün:", tarih_yaz(gun, ay, yil + 1))

def tarih_oku():
    gun, ay, yil = input("Doğum tarihiniz (gg.aa.yyyy): ").split(".")
    return int(gun), int(ay), int(yil)


gun, ay, yil = tarih_oku()
yas = 2024 - yil
print("Doğduğunuz yıl:", yil)
print("2024 yılı sonunda yaşınız:", yas)
if ay == 4 and gun == 23:
    print("23 Nisan'da doğmuşsunuz!")

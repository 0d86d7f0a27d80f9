# girdi: 70 | 85 | 90
vize = int(input("Vize notu: "))
final = int(input("Final notu: "))
odev = int(input("Ödev notu: "))
ortalama = vize * 0.3 + final * 0.5 + odev * 0.2
print("Ortalamanız:", ortalama)
if ortalama >= 50:
    print("Geçtiniz")
else:
    print("Kaldınız")

print("Ders notu hesaplama")
vize = int(input("Vize notu: "))
final = int(input("Final notu: "))

ortalama = (vize * 0.4 + final * 0.6
print("Ortalamanız:", ortalama)

if ortalama >= 50:
    print("Geçtiniz, tebrikler!")
else:
    print("Kaldınız, bir dahaki sefere.")

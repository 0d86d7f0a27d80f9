vize = int(input("Vize notu: "))
final = int(input("Final notu: "))
ortalama = vize * 0.4 + final * 0.6
if ortalama >= 50:
    print("Geçtiniz, ortalamanız:", ortalama)
else:
    print("Kaldınız, ortalamanız:", ortalama)

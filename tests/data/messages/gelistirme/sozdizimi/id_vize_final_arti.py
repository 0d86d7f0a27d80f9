vize = int(input("Vize notunuz: "))
final = int(input("Final notunuz: "))
ortalama = vize * 0.4 final * 0.6
print("Dönem ortalamanız:", ortalama)
if ortalama >= 60:
    print("Dersi geçtiniz.")
else:
    print("Bütünlemeye kaldınız.")

vize = float(input('Vize: '))
final = float(input('Final: '))
ortalama = (vize * 0.4 +
    final * 0.6)
print('Ortalama:', ortalama)

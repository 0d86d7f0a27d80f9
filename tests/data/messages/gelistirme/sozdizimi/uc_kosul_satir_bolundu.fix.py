vize = int(input('Vize: '))
final = int(input('Final: '))
if (vize >= 50 and
   final >= 50):
    print('Geçti')

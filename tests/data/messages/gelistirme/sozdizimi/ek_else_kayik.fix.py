not_ = int(input())
if not_ >= 50:
    print('Geçti')
else:
        print('Kaldı')

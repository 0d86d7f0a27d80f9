puan = int(input("Puan: "))
print('Ali\'nin notu', puan)
if puan == 100:
    print('Tam puan!')
else:
    print('Eksik:', 100 - puan)

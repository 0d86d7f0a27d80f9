def durum(puan):
    if puan >= 50:
        return 'Geçti'
else:
    return 'Kaldı'
print(durum(int(input('Puan: '))))

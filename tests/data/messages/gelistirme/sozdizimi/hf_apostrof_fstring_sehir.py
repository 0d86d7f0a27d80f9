sehir = input("Şehir: ")
derece = int(input("Sıcaklık: "))
print(f'{sehir}'de hava {derece} derece')
if derece < 0:
    print("Dışarısı buz gibi!")

ad = input("Öğrencinin adı: ")
puan = int(input("Puanı: "))
print('Öğrenci: ' + ad)
if puan >= 85:
    print('Türkiye'nin en başarılı öğrencilerinden biri!')
else:
    print('Daha çok çalışmalı.')
print('Puan: ' + str(puan))

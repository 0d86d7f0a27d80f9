print("Sınav sonucu sorgulama")
puan = int(input("Puanınızı girin: "))

if puan >= 50:
    print("Geçtiniz.")
    if puan >= 85:
        print("Takdir belgesi almaya hak kazandınız!")
else:
    print("Kaldınız.")
    print("Bütünleme sınavına girmeniz gerekiyor.")

print("İyi günler.")

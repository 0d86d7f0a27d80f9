import random

random.seed(3)
isimler = []
while True:
    isim = input("Çekilişe katılacak kişi (bitirmek için 'bitti'): ")
    if isim == "bitti":
        break
    isimler.append(isim)

if len(isimler) == 0:
    print("Hiç katılımcı yok, çekiliş yapılamadı.")
else:
    kazanan = random.choice(isimler)
    print("Katılımcı sayısı:", len(isimler))
    print("Kazanan:", kazanan)

import random

random.seed(3)
isimler = []
while True:
    isim = input("Çekilişe katılacak kişi (bitirmek için 'bitti'): ")
    if isim == "bitti":
        break
    isimler.append(isim)

kazanan = random.choice(isimler)
print("Katılımcı sayısı:", len(isimler))
print("Kazanan:", kazanan)

import random

def liste_oluştur(adet, üst_sınır):
    sayılar = []
    for i in range(adet):
        sayılar.append(random.randint(üst_sınır))
    return sayılar

random.seed(8)
liste = liste_oluştur(6, 50)
print("Rastgele sayılar:", liste)
print("En büyük:", max(liste))
print("En küçük:", min(liste))

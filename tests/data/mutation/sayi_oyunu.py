# Sayı tahmin oyunu, puanlı
import random

puan = 100
gizli = random.randint(1, 50)
deneme = 0
print("1 ile 50 arasında bir sayı tuttum.")
while puan > 0:
    tahmin = int(input("Tahmininiz: "))
    deneme += 1
    if tahmin == gizli:
        print("Bravo! " + str(deneme) + " denemede buldunuz.")
        break
    elif tahmin < gizli:
        print("Daha büyük bir sayı deneyin.")
    else:
        print("Daha küçük bir sayı deneyin.")
    puan -= 10
    print("Kalan puanınız: " + str(puan))

if puan <= 0:
    print("Puanınız bitti, sayı " + str(gizli) + " idi.")
else:
    print("Puanınız: " + str(puan))

tekrar = input("Tekrar oynamak ister misiniz? (e/h) ")
if tekrar.lower() == "e":
    print("Programı yeniden çalıştırın.")
else:
    print("Görüşmek üzere!")

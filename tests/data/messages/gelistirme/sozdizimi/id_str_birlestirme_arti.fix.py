puanlar = [10, 25, 15, 30]
toplam = sum(puanlar)
mesaj = "Toplam " + str(toplam) + " puan topladınız."
print(mesaj)
if toplam >= 75:
    print("Tebrikler, bir sonraki seviyeye geçtiniz!")

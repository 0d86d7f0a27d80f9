gizli = 7
sonuclar = []
for deneme in range(3):
    tahmin = input("Tahmininiz: ")
    sonuclar.append(int(tahmin) = gizli)
print("Doğru/yanlış:", sonuclar)

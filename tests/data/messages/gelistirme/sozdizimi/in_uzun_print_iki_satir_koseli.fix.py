ad = input("Adın: ")
puan = int(input("Puanın: "))
print("Sevgili", ad, "bu haftaki puanın", puan,
      "ve seviyen", puan // 10)
if puan >= 50:
    print("Tebrikler!")

ad = input("Adınız: ")
puan = int(input("Puanınız: "))
print("Merhaba", ad,
      "puanınız", puan)
print("İki katı:", puan * 2)

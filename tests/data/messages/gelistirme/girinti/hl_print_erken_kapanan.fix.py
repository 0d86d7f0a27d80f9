ad = input("Adınız: ")
yas = int(input("Yaşınız: "))
print("Merhaba", ad,
      "yaşınız", yas,
      "gelecek yıl", yas + 1)
print("İyi günler!")

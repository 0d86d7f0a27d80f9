isim = input("İsminiz: ")
if isim[0] == "A":
    print("İsminiz A harfiyle başlıyor")
else:
    print("İsminiz", isim[0], "harfiyle başlıyor")

cevap = input("Kayıt olmak ister misiniz? ")
if "evet" = cevap:
    isim = input("İsminiz: ")
    print(isim, "kaydedildi")
else:
    print("Kayıt yapılmadı")

print("İsim analiz programı")
isim = input("Adınız: ")
if len(isim) > 0:
    print(len(isim) + " harften oluşan güzel bir isim!")

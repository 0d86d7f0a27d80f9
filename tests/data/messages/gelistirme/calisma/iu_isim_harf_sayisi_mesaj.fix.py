print("İsim analiz programı")
isim = input("Adınız: ")
if len(isim) > 0:
    print(str(len(isim)) + " harften oluşan güzel bir isim!")

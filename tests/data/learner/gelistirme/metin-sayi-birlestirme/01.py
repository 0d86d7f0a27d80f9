ad = input("Adın ne? ")
yas = int(input("Kaç yaşındasın? "))

print("Merhaba " + ad + ", " + yas + " yaşındasın.")
kalan = 65 - yas
if kalan > 0:
    print("Emekliliğe", kalan, "yıl var.")
else:
    print("Emeklilik yaşını geçmişsin.")

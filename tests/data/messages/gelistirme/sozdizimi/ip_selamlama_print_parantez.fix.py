isim = input("Adın ne? ")
yas = int(input("Kaç yaşındasın? "))
print("Merhaba", isim)
print("Gelecek yıl", yas + 1, "yaşında olacaksın.")

ad = input("Adın ne? ")
yas = int(input("Kaç yaşındasın? "))
print("Merhaba", ad, "!")
print("10 yıl sonra", yas + 10, "yaşında olacaksın.")
if yas < 18:
    print("Henüz ehliyet alamazsın.")

ad = input("Adın ne? ")
yas = int(input("Kaç yaşındasın? "))
print(f"Merhaba {}!".format(ad))
print(f"Gelecek yıl {yas + 1} yaşında olacaksın.")

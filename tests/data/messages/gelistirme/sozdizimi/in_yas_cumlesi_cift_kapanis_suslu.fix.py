ad = input("Adın ne? ")
yas = int(input("Kaç yaşındasın? "))
print(f"{ad}, sen {yas} yaşındasın.")
print(f"Gelecek yıl {yas + 1} yaşında olacaksın.")

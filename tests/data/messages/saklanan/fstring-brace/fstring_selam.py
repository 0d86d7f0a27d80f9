ad = input("Adınız: ")
yas = int(input("Yaşınız: "))
print(f"Merhaba {ad, {yas} yaşındasın")

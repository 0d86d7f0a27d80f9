ad = input("Adınız: ")
yas = int(input("Yaşınız: "))
print(f"Merhaba {ad}, {yas} yaşındasınız.")
print(f"10 yıl sonra {yas + 10} yaşında olacaksınız.")

ad = input("Adınız: ")
yas = int(input("Yaşınız: "))
print(f"Merhaba {}, {yas} yaşındasınız.")
print(f"10 yıl sonra {yas + 10} yaşında olacaksınız.")

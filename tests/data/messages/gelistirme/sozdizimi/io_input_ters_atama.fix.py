ad = input("Adınız nedir? ")
yas = input("Kaç yaşındasınız? ")
print("Merhaba", ad)
print("Gelecek yıl", int(yas) + 1, "yaşında olacaksın")

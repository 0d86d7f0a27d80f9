input("Adınız nedir? ") = ad
input("Kaç yaşındasınız? ") = yas
print("Merhaba", ad)
print("Gelecek yıl", int(yas) + 1, "yaşında olacaksın")

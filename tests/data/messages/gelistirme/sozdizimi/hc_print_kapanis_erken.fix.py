ad = input("Adınız: ")
yas = int(input("Yaşınız: "))
print("Sayın", ad, "gelecek yıl", yas + 1, "yaşında olacaksınız.")
print("Görüşürüz!")

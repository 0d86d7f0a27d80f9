ad = input("Adınız: ")
yas = int(input("Yaşınız: "))
print("Merhaba " + ad)
print("Yaşınız: " + str(yas))

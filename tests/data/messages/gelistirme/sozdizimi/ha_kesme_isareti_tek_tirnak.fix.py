ad = input("Adınız: ")
print('Merhaba ' + ad)
print("İstanbul'a hoş geldiniz!")
print('Güzel bir gezi dileriz.')

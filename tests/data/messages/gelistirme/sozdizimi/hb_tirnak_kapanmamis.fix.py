ad = input("Adınız: ")
print("Hoş geldin,", ad)
print("Derse başlayalım.")

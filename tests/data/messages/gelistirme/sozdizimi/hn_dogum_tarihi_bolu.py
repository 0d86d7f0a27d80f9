ad = input("Adın: ")
dogum = 15/06/2008
yil = int(dogum[-4:])
print(ad + ", doğum tarihin: " + dogum)
print("Bu yıl " + str(2024 - yil) + " yaşına giriyorsun.")

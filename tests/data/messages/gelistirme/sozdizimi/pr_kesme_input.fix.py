ad = input("Adın'ı yaz: ")
print(ad)

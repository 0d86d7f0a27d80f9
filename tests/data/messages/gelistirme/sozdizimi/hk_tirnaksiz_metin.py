# Karşılama programı
isim = input("Adınız: ")
print(Hoş geldin, isim)
print("Bugün nasılsın?")
print("İsminde", len(isim), "harf var.")

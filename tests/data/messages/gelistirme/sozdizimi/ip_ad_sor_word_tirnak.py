ad = input(“Adınızı girin: ”)
print("Merhaba", ad)
print("Adınız", len(ad), "harften oluşuyor.")
print("İlk harfiniz:", ad[0])

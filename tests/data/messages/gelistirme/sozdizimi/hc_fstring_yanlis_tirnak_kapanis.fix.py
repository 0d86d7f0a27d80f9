ad = input("Adın: ")
sehir = input("Şehrin: ")
print(f"{ad}, {sehir}'de yaşıyor.")
print("İyi günler!")

ad = input("Adınız nedir? ")
sehir = input("Nerelisiniz? ")
print(f"Merhaba {ad")
print(f"{sehir} güzel bir şehir, hoş geldin!")

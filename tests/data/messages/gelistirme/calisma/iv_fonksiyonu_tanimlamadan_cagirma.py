ad = input("Adınız: ")
selamla(ad)

def selamla(isim):
    print(f"Merhaba {isim}, programa hoş geldin!")
    print("İyi çalışmalar.")

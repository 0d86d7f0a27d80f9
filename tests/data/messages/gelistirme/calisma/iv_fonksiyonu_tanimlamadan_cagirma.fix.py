ad = input("Adınız: ")

def selamla(isim):
    print(f"Merhaba {isim}, programa hoş geldin!")
    print("İyi çalışmalar.")
selamla(ad)

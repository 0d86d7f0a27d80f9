ad = input("Ad: ")
soyad = input("Soyad: ")
print(f"Tam adınız: {ad} {soyad}")

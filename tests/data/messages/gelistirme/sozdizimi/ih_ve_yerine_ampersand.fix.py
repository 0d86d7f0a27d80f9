ad = input("Ad: ")
soyad = input("Soyad: ")
if len(ad) > 0 and len(soyad) > 0:
    print(f"Kayıt: {soyad.upper()}, {ad.capitalize()}")
else:
    print("Ad ve soyad boş bırakılamaz!")

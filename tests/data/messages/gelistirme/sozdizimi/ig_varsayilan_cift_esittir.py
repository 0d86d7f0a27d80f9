def selamla(isim == "Misafir"):
    print(f"Hoş geldin, {isim}!")

selamla()
ad = input("Adınız (boş bırakabilirsiniz): ")
if ad.strip():
    selamla(ad)
else:
    selamla()

selamla(isim):
    print(f"Merhaba {isim}, nasılsın?")

ad = input("Adını yaz: ")
selamla(ad)

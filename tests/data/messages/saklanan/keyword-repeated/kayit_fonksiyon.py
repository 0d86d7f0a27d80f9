def kaydet(ad, yas):
    print(ad, yas, "yaşında")

kaydet(ad="Ali", yas=20)
kaydet(ad="Veli", ad="Can")

isim = "Ahmet"
    print(isim)

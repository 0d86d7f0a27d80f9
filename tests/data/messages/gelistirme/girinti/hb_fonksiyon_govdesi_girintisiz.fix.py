def selamla(isim):
    print(f"Günaydın {isim}!")

selamla("Fatma")
selamla("Hüseyin")

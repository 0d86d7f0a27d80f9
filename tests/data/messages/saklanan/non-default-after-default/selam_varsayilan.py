def selamla(selam="Merhaba", ad):
    print(selam, ad)

selamla("Günaydın", "Ali")

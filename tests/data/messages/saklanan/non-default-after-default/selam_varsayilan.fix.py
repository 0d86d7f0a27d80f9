def selamla(selam, ad):
    print(selam, ad)

selamla("Günaydın", "Ali")

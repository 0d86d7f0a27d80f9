def selamla(isim, yas):
    print(f"Merhaba {isim}!")
    if yas < 18:
        print("Sen daha gençsin.")
    else:
        print("Hoş geldin.")

selamla(isim="Ayşe", 16)
selamla(isim="Mehmet", yas=40)

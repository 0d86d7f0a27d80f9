def selamla(mesaj="Merhaba", ad):
    print(mesaj + ", " + ad + "!")


selamla("Ayşe")
selamla("Mehmet", "Günaydın")
selamla("Elif", "İyi akşamlar")

misafirler = ["Can", "Deniz", "Şule"]
for m in misafirler:
    selamla(m)

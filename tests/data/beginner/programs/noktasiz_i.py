isim = "Mehmet"
print(ısım)

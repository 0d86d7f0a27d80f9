sehir = "Ankara"
nufus = 5700000
print("Şehir: " + sehir)
print("Nüfus: " + str(nufus)")

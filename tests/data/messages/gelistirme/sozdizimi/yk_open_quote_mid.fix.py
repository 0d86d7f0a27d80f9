sehir = 'Ankara'
print("Şehir: " + sehir + " güzel")

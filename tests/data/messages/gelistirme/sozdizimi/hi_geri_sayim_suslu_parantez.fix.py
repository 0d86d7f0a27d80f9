sayac = int(input("Kaçtan başlayalım? "))
while (sayac > 0):
    print("Geri sayım:", sayac)
    sayac -= 1
print("Roket kalktı!")

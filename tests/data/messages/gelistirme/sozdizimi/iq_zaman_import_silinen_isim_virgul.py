from time import sleep,
geri_sayim = int(input("Kaçtan geri sayalım? "))
while geri_sayim > 0:
    print(geri_sayim)
    sleep(0.1)
    geri_sayim -= 1
print("Roket fırlatıldı!")

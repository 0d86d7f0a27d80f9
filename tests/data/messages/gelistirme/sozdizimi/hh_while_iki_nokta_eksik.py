sayac = int(input("Kaçtan geri sayalım? "))
while sayac > 0
    print(sayac)
    sayac -= 1
print("Roket fırlatıldı!")

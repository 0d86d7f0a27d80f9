sayac = int(input("Geri sayım başlangıcı: "))
while sayac > 0;
    print(sayac)
    sayac -= 1
print("Roket fırlatıldı!")

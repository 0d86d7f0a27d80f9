isimler = ["Ali", "Ayşe", "Mehmet", "Zeynep"]
aranan = input("Aranan isim: ")
for isim in isimler:
    if isim == aranan:
        print("Bulundu:", isim)
        break
else:
    # döngü break olmadan biterse buraya gelir
    print("Listede yok")

liste = []

while True:
    print("1 - Görev ekle")
    print("2 - Görevleri göster")
    print("3 - Çıkış")
    secim = input("Seçiminiz: ")
    if secim == "1":
        liste.append("Görev " + str(len(liste) + 1))
        print("Görev eklendi.")
    elif secim == "2":
        print("Görevler:", liste)
    elif secim == "3":
        print("Güle güle!")
        break
    else:
        print("Geçersiz seçim.")

def sira_bul(liste, aranan):
    for i in range(len(liste)):
        if liste[i] == aranan:
            print("Eşleşme bulundu")
            return i
    return -1

meyveler = ["elma", "armut", "kiraz"]
m = input("Meyve: ")
print("Sırası:", sira_bul(meyveler, m))

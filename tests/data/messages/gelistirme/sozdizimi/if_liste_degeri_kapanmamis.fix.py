notlar = {
    "Ali": [70, 80, 90],
    "Ayşe": [60, 65, 100],
}
ad = input("Ad: ")
liste = notlar.get(ad, [])
print(ad, "en yüksek not:", max(liste) if liste else "yok")

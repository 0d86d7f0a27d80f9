gorevler = ["Ödev yap", "Market alışverişi", "Oda topla", "Kitap oku"]
for i, gorev in enumerate(gorevler, 1):
    print(i, "-", gorev)
sira = input("Tamamlanan görevin numarası: ")
biten = gorevler.pop(sira)
print(biten, "listeden çıkarıldı.")
print("Kalan görevler:", gorevler)

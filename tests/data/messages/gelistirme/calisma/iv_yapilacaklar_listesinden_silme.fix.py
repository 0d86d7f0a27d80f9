gorevler = ["Ödev yap", "Market alışverişi", "Oda topla", "Kitap oku"]
for i, gorev in enumerate(gorevler, 1):
    print(i, "-", gorev)
sira = input("Tamamlanan görevin numarası: ")
biten = gorevler.pop(int(sira) - 1)
print(biten, "listeden çıkarıldı.")
print("Kalan görevler:", gorevler)

gorevler = ["ödev yap", "oda topla", "kitap oku"]
gorevler.append("çöpü at")

print("Bugünkü görev sayısı:", len(gorevler))
for i in range(5):
    gorev = gorevler.pop()
    print("Tamamlandı:", gorev)

print("Kalan görev:", len(gorevler))

gorevler = ["ödev yap", "oda topla", "kitap oku"]
gorevler.append("çöpü at")

print("Bugünkü görev sayısı:", len(gorevler))
while len(gorevler) > 0:
    gorev = gorevler.pop()
    print("Tamamlandı:", gorev)

print("Kalan görev:", len(gorevler))

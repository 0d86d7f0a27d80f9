kelimeler = ["elma", "armut", "kiraz"]
with open("meyveler.txt", "w", encoding="utf-8") as dosya:
    for kelime in kelimeler:
        dosya.write(kelime + "\n")
with open("meyveler.txt", encoding="utf-8") as dosya:
    icerik = dosya.read()
print(icerik.upper())
print("Satır sayısı:", icerik.count("\n"))

ogrenciler = ["Kaan", "Nehir", "Umut"]
dosya = open("kayit.txt", "w", encoding="utf-8")
for numara, ad in enumerate(ogrenciler, start=100):
    dosya.write(str(numara) + " " + ad + "\n")
dosya.close()
dosya = open("kayit.txt", encoding="utf-8")
for satir in dosya:
    print(satir.strip())
dosya.close()

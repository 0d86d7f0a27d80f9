isim = input("Adınız: ")
with open("misafir_defteri.txt", "w", encoding="utf-8") as dosya:
dosya.write("Merhaba " + isim + "\n")
with open("misafir_defteri.txt", encoding="utf-8") as dosya:
    icerik = dosya.read()
print("Dosyada yazan:", icerik.strip())

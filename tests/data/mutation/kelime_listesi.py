# Kelime ezber kartları
kelimeler = {}
with open("kelimeler.txt", "a", encoding="utf-8") as dosya:
    pass

with open("kelimeler.txt", "r", encoding="utf-8") as dosya:
    for satir in dosya:
        parcalar = satir.strip().split("=")
        if len(parcalar) == 2:
            kelimeler[parcalar[0]] = parcalar[1]
print("Kayıtlı kelime sayısı:", len(kelimeler))

while True:
    turkce = input("Türkçe kelime (bitirmek için boş): ")
    if turkce == "":
        break
    ingilizce = input("İngilizcesi: ")
    kelimeler[turkce] = ingilizce

with open("kelimeler.txt", "w", encoding="utf-8") as dosya:
    for turkce, ingilizce in kelimeler.items():
        dosya.write(turkce + "=" + ingilizce + "\n")

dogru = 0
for turkce in kelimeler:
    cevap = input(turkce + " kelimesinin İngilizcesi nedir? ")
    if cevap.strip().lower() == kelimeler[turkce].lower():
        dogru += 1
        print("Doğru!")
    else:
        print("Yanlış, doğrusu: " + kelimeler[turkce])
print("Doğru sayısı: " + str(dogru) + "/" + str(len(kelimeler)))

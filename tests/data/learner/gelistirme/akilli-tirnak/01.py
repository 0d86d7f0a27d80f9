print(“Günün sözü:”)
soz = "Hayatta en hakiki mürşit ilimdir."
print(soz)
harf_sayisi = 0
for karakter in soz:
    if karakter != " ":
        harf_sayisi += 1
print("Sözdeki karakter sayısı (boşluksuz):", harf_sayisi)
print("Kelime sayısı:", len(soz.split()))

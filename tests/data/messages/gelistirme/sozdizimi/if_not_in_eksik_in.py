yasakli = {"ve", "ile", "bir", "bu"}
metin = input("Metin: ")
onemli = []
for kelime in metin.split():
    if kelime not yasakli:
        onemli.append(kelime)
print("Önemli kelimeler:", ", ".join(onemli))

alanlar = {("Matematik", "Fizik"): "Sayısal", ("Tarih", "Coğrafya"): "Sözel"}

ders = input("Ders adı: ")
bulundu = False

for dersler in alanlar:
    if ders in dersler:
        print(ders, "dersi", alanlar[dersler], "alanındadır.")
        bulundu = True

if not bulundu:
    print("Bu ders listede yok.")

notlar = {"Türkçe": 88, "Matematik": 73, "Fen": 91, "Sosyal": 67}

toplam = 0
for ders in notlar:
    print(ders, "dersi notu:", notlar[ders])
    toplam = toplam + notlar[ders]

ortalama = round(toplam / len(notlar) 2)
print("Karne ortalaması:", ortalama)

if ortalama >= 85:
    print("Takdir belgesi!")
elif ortalama >= 70:
    print("Teşekkür belgesi!")

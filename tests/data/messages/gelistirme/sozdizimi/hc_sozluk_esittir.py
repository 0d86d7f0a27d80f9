notlar = {"Ahmet": 78, "Büşra" = 91, "Cem": 64}
for ad, puan in notlar.items():
    print(f"{ad}: {puan}")
ort = sum(notlar.values()) / len(notlar)
print("Sınıf ortalaması:", round(ort, 2))

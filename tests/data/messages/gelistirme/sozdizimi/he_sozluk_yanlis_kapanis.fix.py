notlar = {
    "Ali": 85,
    "Ayşe": 92,
    "Mehmet": 78
}
for isim, puan in notlar.items():
    print(isim, ":", puan)
print("Sınıf ortalaması:", sum(notlar.values()) / len(notlar))

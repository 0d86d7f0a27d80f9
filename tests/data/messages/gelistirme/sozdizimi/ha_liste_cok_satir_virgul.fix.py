notlar = [
    85,
    72,
    90,
    64,
]
toplam = sum(notlar)
print("Sınıf ortalaması:", toplam / len(notlar))

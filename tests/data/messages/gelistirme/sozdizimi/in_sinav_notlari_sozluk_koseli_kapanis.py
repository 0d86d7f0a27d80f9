notlar = {
    "Ahmet": 75,
    "Elif": 92,
    "Can": 58
]
isim = input("Öğrenci adı: ")
if isim in notlar:
    print(isim, "notu:", notlar[isim])
else:
    print("Kayıt bulunamadı")

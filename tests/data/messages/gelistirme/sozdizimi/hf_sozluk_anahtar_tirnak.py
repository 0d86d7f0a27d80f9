notlar = {"Ali": 80, "Ayşe: 95, "Can": 60}
isim = input("Kimin notu? ")
if isim in notlar:
    print(isim, "notu:", notlar[isim])
else:
    print("Böyle bir öğrenci yok.")

toplam_dakika = int(input("Film kaç dakika? "))

saat = toplam_dakika // 60
dakika = toplam_dakika % 60

print("Film", saat, "saat", dakika, "dakika sürüyor.")
if saat >= 2:
    print("Uzun bir film, yanınıza atıştırmalık alın.")
else:
    print("Kısa sayılır.")

sayac = 0
cevap = "e"
while cevap = "e":
    sayac += 1
    print(sayac, ". tur tamamlandı")
    cevap = input("Devam edilsin mi? (e/h): ")
print("Toplam tur:", sayac)

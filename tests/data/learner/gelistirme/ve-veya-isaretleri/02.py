cevap = "e"
sayac = 0
while cevap == "e" || cevap == "E":
    sayac = sayac + 1
    print(sayac, ". tur tamamlandı.")
    cevap = input("Devam edilsin mi? (e/h): ")
print("Oyun", sayac, "tur sürdü.")
print("Güle güle!")

def harf_notu(puan):
    if puan >= 85:
        return "A"
    elif puan >= 70:
        return "B"
    elif puan >= 50:
        return "C"
    else:
        return "F"


ad = input("Öğrencinin adı: ")
puan = int(input("Puanı: "))
print(ad, "için harf notu:", harf_notu(puan))

def harf_notu(puan):
    if puan < 0 or puan > 100:
        print("Hatalı puan:", puan)
        break
    if puan >= 85:
        return "A"
    elif puan >= 70:
        return "B"
    elif puan >= 50:
        return "C"
    else:
        return "F"


sinif_listesi = [("Zeynep", 91), ("Emre", 105), ("Selin", 58)]
for ad, puan in sinif_listesi:
    print(ad, "harf notu:", harf_notu(puan))

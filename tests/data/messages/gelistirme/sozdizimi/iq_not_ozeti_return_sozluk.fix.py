def ozet(notlar):
    toplam = sum(notlar)
    ort = toplam / len(notlar)
    return {"toplam": toplam, "ortalama": ort, "en_yuksek": max(notlar)}

sonuc = ozet([60, 75, 90])
print(sonuc["ortalama"])

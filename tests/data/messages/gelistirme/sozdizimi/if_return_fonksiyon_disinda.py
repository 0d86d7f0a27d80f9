def ortalama(tablo):
    toplam = 0
    for puan in tablo.values():
        toplam += puan
return toplam / len(tablo)

notlar = {"mat": int(input("Mat: ")), "fizik": int(input("Fizik: "))}
print("Ortalama:", ortalama(notlar))

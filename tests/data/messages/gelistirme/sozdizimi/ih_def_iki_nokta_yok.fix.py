def bas_harf_buyut(metin):
    kelimeler = metin.split()
    sonuc = []
    for k in kelimeler:
        sonuc.append(k[0].upper() + k[1:])
    return " ".join(sonuc)

cumle = input("Cümle: ")
print(bas_harf_buyut(cumle))

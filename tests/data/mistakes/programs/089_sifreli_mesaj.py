def sifrele(metin, kaydirma):
    sonuc = ""
    for harf in metin:
        if harf.isalpha() and harf.isascii():
            yeni = (ord(harf) - ord("a") + kaydirma) % 26
            sonuc += chr(ord("a") + yeni)
        else:
            sonuc += harf
    return sonuc


print(sifrele("merhaba dunya", 3))
print(sifrele(sifrele("python", 5), 21))

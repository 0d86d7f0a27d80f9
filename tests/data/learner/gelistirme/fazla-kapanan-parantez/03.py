def kelime_say(metin):
    kelimeler = metin.split())
    sayac = {}
    for kelime in kelimeler:
        kelime = kelime.lower()
        if kelime in sayac:
            sayac[kelime] += 1
        else:
            sayac[kelime] = 1
    return sayac


siir = "Bir kedi bir köpek bir de kuş gördüm"
sonuc = kelime_say(siir)
for k in sonuc:
    print(k, ":", sonuc[k])

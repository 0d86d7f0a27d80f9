def sesli_say(metin):
    sesliler = "aeıioöuü"
    sayac = 0
    i = 0
    while i < len(metin):
        if metin[i] in sesliler:
            sayac = sayac + 1
        i = i + 1
    return sayac

for kelime in ["kitap", "öğretmen", "bilgisayar"]:
    print(kelime, "kelimesinde", sesli_say(kelime), "sesli harf var.")

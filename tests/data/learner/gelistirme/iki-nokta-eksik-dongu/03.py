def sesli_say(metin):
    sesliler = "aeıioöuüAEIİOÖUÜ"
    adet = 0
    for harf in metin
        if harf in sesliler:
            adet += 1
    return adet


cumle = "Bugün hava çok güzel"
print("Cümle:", cumle)
print("Sesli harf sayısı:", sesli_say(cumle))
print("Harf sayısı:", len(cumle.replace(" ", "")))

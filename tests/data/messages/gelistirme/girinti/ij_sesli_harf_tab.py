def sesli_harf_say(kelime):
    sayac = 0
	for harf in kelime:
        if harf in "aeıioöuüAEIİOÖUÜ":
            sayac += 1
    return sayac

metin = input("Bir kelime yazın: ")
print("Sesli harf sayısı:", sesli_harf_say(metin))

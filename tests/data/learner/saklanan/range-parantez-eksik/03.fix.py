def harfleri_numarala(kelime):
    for i in range(len(kelime)):
        print(i + 1, "->", kelime[i])


def tersini_bul(kelime):
    ters = ""
    for harf in kelime:
        ters = harf + ters
    return ters


harfleri_numarala("çiçek")
print("Tersi:", tersini_bul("çiçek"))

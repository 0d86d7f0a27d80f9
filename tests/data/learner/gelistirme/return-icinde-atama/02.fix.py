def dikdortgen_alani(kisa, uzun):
    return kisa * uzun


def dikdortgen_cevresi(kisa, uzun):
    return 2 * (kisa + uzun)


kisa = float(input("Kısa kenar (m): "))
uzun = float(input("Uzun kenar (m): "))
print("Bahçenin alanı:", dikdortgen_alani(kisa, uzun), "metrekare")
print("Çit için gereken tel:", dikdortgen_cevresi(kisa, uzun), "metre")

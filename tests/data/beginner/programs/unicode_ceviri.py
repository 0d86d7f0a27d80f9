def cevir(metin):
    raise UnicodeTranslateError(metin, 0, 1, "bu karakter çevrilemez")

cevir("ğ")

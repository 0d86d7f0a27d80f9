def denetle(deger):
    if deger is None:
        raise SystemError("İç hata: değer yok")

denetle(None)

secim = 7
if secim > 3:
    raise Exception("Geçersiz seçim")

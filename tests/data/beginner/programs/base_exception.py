secim = "q"
if secim == "q":
    raise BaseException("Program durduruldu")

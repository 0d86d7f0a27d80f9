toplam = 0

def ekle():
    toplam += 1

ekle()

toplam = 0
def ekle(toplam):
    global toplam
    toplam += 1
ekle(1)

toplam = 0
def ekle(x):
    global toplam
    toplam += 1
ekle(1)

toplam = 0

def ekle(miktar):
    global toplam
    toplam += miktar

ekle(int(input("Eklenecek miktar: ")))
print("Toplam:", toplam)

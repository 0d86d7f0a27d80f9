def hesapla():
    sonuc = 2 * 21

hesapla()
print(sonuc)

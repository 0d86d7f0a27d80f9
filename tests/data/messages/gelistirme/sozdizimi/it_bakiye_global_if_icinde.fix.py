bakiye = 1000

def para_cek(miktar):
    global bakiye
    if miktar > bakiye:
        print("Yetersiz bakiye!")
    else:
        bakiye -= miktar
        print("Kalan bakiye:", bakiye)

para_cek(int(input("Çekilecek tutar: ")))

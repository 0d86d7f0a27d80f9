bakiye = 1000

def para_cek(miktar):
    if miktar > bakiye:
        print("Yetersiz bakiye!")
    else:
        global bakiye
        bakiye -= miktar
        print("Kalan bakiye:", bakiye)

para_cek(int(input("Çekilecek tutar: ")))

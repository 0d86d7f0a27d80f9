bakiye = 1000


def para_yatir(miktar):
    global bakiye
    if miktar <= 0:
        print("Geçersiz miktar!")
    else:
        bakiye += miktar
        print(miktar, "TL yatırıldı.")


para_yatir(300)
para_yatir(-50)
para_yatir(200)
print("Kalan bakiye:", bakiye, "TL")

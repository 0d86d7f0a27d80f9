kelimeler = input("Cümle yazın: ").split()
bos_mu = len(kelimeler) = 0
if bos_mu:
    print("Hiçbir şey yazmadınız")
else:
    print(len(kelimeler), "kelime yazdınız")

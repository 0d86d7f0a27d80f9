class K:
    degerler = [y := i for i in range(3)]
print(K.degerler)

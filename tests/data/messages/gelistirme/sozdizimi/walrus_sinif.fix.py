class K:
    degerler = [i for i in range(3)]
print(K.degerler)

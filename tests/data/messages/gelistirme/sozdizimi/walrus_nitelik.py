class K:
    pass
if (K.x := 5) > 3:
    print(K)

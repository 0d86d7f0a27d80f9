class K:
    pass
if (x := 5) > 3:
    print(K)

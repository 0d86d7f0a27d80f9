x = 3
# sonucu yaz
    print(x)

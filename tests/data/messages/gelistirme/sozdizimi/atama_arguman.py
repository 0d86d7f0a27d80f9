print(sep='-', True=1)

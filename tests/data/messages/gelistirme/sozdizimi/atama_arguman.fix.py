print(sep='-')

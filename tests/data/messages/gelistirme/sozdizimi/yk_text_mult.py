print('-' 20)

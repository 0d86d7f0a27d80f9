print('-' * 20)

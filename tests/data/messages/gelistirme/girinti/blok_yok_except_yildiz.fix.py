try:
    raise ValueError
except* ValueError:
    print('yakalandı')

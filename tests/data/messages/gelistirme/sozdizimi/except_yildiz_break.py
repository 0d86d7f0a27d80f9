for i in range(2):
    try:
        raise ValueError
    except* ValueError:
        break
print(i)

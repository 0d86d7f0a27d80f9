def guvenli_bol(a, b):
    try:
        return a / b
    except ZeroDivisionError:
        return None

print(guvenli_bol(6, 2))

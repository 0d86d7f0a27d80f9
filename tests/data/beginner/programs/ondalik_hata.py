def bol(a, b):
    if b == 0.0:
        raise FloatingPointError("Sıfıra yakın bölen")
    return a / b

print(bol(1.0, 0.0))

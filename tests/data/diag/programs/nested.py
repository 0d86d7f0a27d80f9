def böl(a, b):
    return a / b


def hesapla():
    return böl(1, 0)


print(hesapla())

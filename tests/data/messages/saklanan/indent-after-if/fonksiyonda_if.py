def bolme(a, b):
    if b == 0:
    return "Sıfıra bölünemez"
    return a / b

print(bolme(6, 3))

def ortalama_bul(a, b):
    return (a + b) / 2

print(ortalama_bol(4, 6))

def ortalama_bul(a, b):
    return (a + b) / 2

print(ortalama_bul(4, 6))

def toplam(n):
    if n == 0:
        return 0
    return n + toplam(n - 1)


print("1'den 10'a toplam:", toplam(10))
print("1'den 100'e toplam:", toplam(100))

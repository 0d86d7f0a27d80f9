def basamak_say(n):
    if n < 10:
        return 1
    return 1 + basamak_say(n // 10)


for sayi in [7, 42, 12345]:
    print(sayi, "->", basamak_say(sayi), "basamak")

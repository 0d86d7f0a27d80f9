notlar = [70, 80]
for sira, not_ in notlar:
    print(sira, not_)

notlar = [40, 75, 90]
i = 0
if i < len(notlar):
    if notlar[i] < 50:
        i += 1
        continue
    print(notlar[i])
    i += 1

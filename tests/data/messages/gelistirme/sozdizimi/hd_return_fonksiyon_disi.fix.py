def büyük_olan(a, b):
    if a > b:
        sonuç = a
    else:
        sonuç = b
    return sonuç

print(büyük_olan(4, 9))

def bolenleri(n):
    liste = []
    for i in range(1, n + 1):
        if n % i == 0:
            liste.append(i)
    return liste


print("28:", bolenleri(28))
mukemmel = sum(bolenleri(28)) - 28 == 28
print("28 mükemmel sayı mı?", mukemmel)

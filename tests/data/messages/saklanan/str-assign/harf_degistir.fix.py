def sansurle(metin):
    for i in range(len(metin)):
        if metin[i] == "a":
            metin = metin[:i] + "*" + metin[i + 1:]
    return metin

print(sansurle("araba"))

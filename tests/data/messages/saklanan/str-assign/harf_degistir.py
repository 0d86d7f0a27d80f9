def sansurle(metin):
    for i in range(len(metin)):
        if metin[i] == "a":
            metin[i] = "*"
    return metin

print(sansurle("araba"))

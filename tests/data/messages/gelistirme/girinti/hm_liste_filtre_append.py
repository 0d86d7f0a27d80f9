def ciftleri_al(sayilar):
    ciftler = []
    for s in sayilar:
        if s % 2 == 0:
            print(s, "çift, ekleniyor")
         ciftler.append(s)
    return ciftler

print(ciftleri_al([1, 2, 3, 4, 6, 9]))

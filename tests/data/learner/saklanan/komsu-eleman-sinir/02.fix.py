sicakliklar = [12, 15, 14, 18, 21, 19, 23]
gunler = ["Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"]

en_buyuk_artis = 0
i = 0
while i < len(sicakliklar) - 1:
    fark = sicakliklar[i + 1] - sicakliklar[i]
    print(gunler[i], "->", gunler[i + 1], ":", fark, "derece")
    if fark > en_buyuk_artis:
        en_buyuk_artis = fark
    i += 1

print("En büyük günlük artış:", en_buyuk_artis, "derece")

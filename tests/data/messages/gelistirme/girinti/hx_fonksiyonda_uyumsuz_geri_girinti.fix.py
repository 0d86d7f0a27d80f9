def buyuk_harf_say(metin):
    sayac = 0
    for h in metin:
        if h.isupper():
            sayac += 1
    return sayac

cumle = input("Cümle: ")
print("Büyük harf sayısı:", buyuk_harf_say(cumle))

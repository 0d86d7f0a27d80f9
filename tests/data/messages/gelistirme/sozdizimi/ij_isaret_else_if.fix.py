def isaret(sayi):
    if sayi > 0:
        return "pozitif"
    elif sayi < 0:
        return "negatif"
    else:
        return "sıfır"

s = int(input("Bir tam sayı: "))
print(s, "sayısı", isaret(s))

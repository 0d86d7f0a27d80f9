def bol(bolunen, bolen=1):
    if bolen == 0:
        return "Sıfıra bölünmez"
    return bolunen / bolen

a = int(input("Bölünen: "))
b = int(input("Bölen: "))
print("Sonuç:", bol(a, bolen=b))
print("Varsayılan bölen ile:", bol(a))

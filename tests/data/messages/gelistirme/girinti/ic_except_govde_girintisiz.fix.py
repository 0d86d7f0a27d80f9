bolunen = int(input("Bölünen: "))
bolen = int(input("Bölen: "))
try:
    sonuc = bolunen / bolen
    print("Sonuç:", sonuc)
except ZeroDivisionError:
    print("Sıfıra bölme yapılamaz!")

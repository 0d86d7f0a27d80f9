def bol(a, b):
    try:
        sonuc = a / b
        print("Sonuç:", sonuc)
    except ZeroDivisionError:
        print("Sıfıra bölünemez")

x = int(input("Bölünen: "))
y = int(input("Bölen: "))
bol(x, y)

# 100'ü bölme
try:
    bolen = int(input("Bölen: "))
    print("Sonuç:", 100 / bolen)
except ZeroDivisionError:
    print("Sıfıra bölünemez!")
print("Hesap bitti")

# 100'ü bölme
try:
    bolen = int(input("Bölen: "))
    print("Sonuç:", 100 / bolen)
print("Hesap bitti")

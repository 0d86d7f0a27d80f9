cevap = int(input("Yaşınızı girin: "))
if cevap.isdigit():
    yas = int(cevap)
    if yas >= 18:
        print("Reşitsiniz.")
    else:
        print("Reşit olmanıza", 18 - yas, "yıl var.")
else:
    print("Lütfen yalnızca rakam girin.")

a = input("Birinci kelime: ")
b = input("İkinci kelime: ")
if a === b:
    print("Kelimeler aynı")
else:
    print("Kelimeler farklı")

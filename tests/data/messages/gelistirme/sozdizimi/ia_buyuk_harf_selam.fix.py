isim = input("Adınız nedir? ")
print("Merhaba", isim.upper())
print("Adınız", len(isim), "harften oluşuyor")
if len(isim) > 5:
    print("Uzun bir isminiz var")

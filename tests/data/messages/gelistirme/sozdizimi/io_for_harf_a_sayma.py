kelime = input("Kelime: ")
sayac = 0
for "a" in kelime:
    sayac += 1
print("Kelimede", sayac, "tane a harfi var")

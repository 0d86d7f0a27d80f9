kelime = input("Kelime: ")
sayac = 0
for harf in kelime:
    if harf == "a":
        sayac += 1
print("Kelimede", sayac, "tane a harfi var")

kelime = input("Bir kelime yazın: ")
harfler = {}
for harf in kelime:
    harfler[harf] = harfler.get(harf, 0) + 1
for harf, sayi in harfler.items():
    print(harf, ":", sayi)

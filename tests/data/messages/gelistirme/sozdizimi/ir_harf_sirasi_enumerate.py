kelime = input("Bir kelime yazın: ")
harfler = [i, harf for i, harf in enumerate(kelime, 1)]
for sira, harf in harfler:
    print(sira, ". harf:", harf)

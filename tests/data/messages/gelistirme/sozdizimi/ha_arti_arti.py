kelime = input("Bir kelime yazın: ")
sesli_sayisi = 0
for harf in kelime:
    if harf in "aeıioöuüAEIİOÖUÜ":
        sesli_sayisi++
print(f"'{kelime}' kelimesinde {sesli_sayisi} sesli harf var.")

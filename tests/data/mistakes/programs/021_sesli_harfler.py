kelime = "programlama"
sesliler = "aeıioöuü"
adet = 0
for harf in kelime:
    if harf in sesliler:
        adet += 1
print(kelime, "kelimesinde", adet, "sesli harf var")

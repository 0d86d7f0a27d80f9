kelime = input("Bir kelime: ")
sesli = 0
for harf in kelime:
    if harf in "aeıioöuü":
        sesli += 1
print(kelime, "kelimesinde", sesli, "sesli harf var.")

kelime = input("Bir kelime yaz: ")
sesli_sayisi = 0
 for harf in kelime:
    if harf in "aeıioöuü":
        sesli_sayisi += 1
print("Sesli harf sayısı:", sesli_sayisi)

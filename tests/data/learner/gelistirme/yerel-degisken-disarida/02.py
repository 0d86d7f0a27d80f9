def sesli_say(metin):
    adet = 0
    for harf in metin:
        if harf in "aeıioöuü":
            adet += 1
    return adet


cumle = input("Bir cümle girin: ")
sesli_say(cumle)
if adet > 3:
    print("Bu cümlede çok sesli harf var:", adet)
else:
    print("Bu cümlede az sesli harf var:", adet)

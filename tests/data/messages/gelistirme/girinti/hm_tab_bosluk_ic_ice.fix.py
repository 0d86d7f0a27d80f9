def say(metin):
    sesli = 0
    for harf in metin:
        if harf in "aeıioöuü":
            sesli += 1
            print("Harf:", harf)
    return sesli

kelime = input("Kelime: ")
print("Sesli harf sayısı:", say(kelime))

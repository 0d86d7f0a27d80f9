kelime = input("Bir kelime yazın: ")
sesli = 0
for harf in kelime
    if harf in "aeıioöuü":
        sesli += 1
print("Sesli harf sayısı:", sesli)

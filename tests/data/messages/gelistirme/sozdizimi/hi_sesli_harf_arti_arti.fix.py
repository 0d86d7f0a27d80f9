cumle = input("Bir cümle yaz: ")
sesli = 0
for harf in cumle:
    if harf in "aeıioöuüAEIİOÖUÜ":
        sesli += 1
print("Sesli harf sayısı:", sesli)

cumle = input("Bir cümle yaz: ")
sesli = 0
for harf in cumle:
    if harf in "aeıioöuüAEIİOÖUÜ":
        sesli++
print("Sesli harf sayısı:", sesli)

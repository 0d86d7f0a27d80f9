kelime = input("Bir kelime girin: ")
sesli = 0
for harf in kelime:
    if harf in "aeıioöuüAEIİOÖUÜ":
        sesli += 1
  print("Kontrol edilen harf:", harf)
print("Sesli harf sayısı:", sesli)

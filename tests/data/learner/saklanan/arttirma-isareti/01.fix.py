metin = "Bugün hava çok güzel, parka gidelim mi?"
sesli_harfler = "aeıioöuüAEIİOÖUÜ"
sayac = 0

for harf in metin:
    if harf in sesli_harfler:
        sayac += 1

print("Metin:", metin)
print("Sesli harf sayısı:", sayac)

metin = "Bugün hava çok güzel ve ağaçlar çiçek açmış"
sesliler = "aeıioöuü"

sesli_sayisi = 0
sessiz_sayisi = 0
for harf in metin:
    if harf in sesliler:
        sesli_sayisi += 1
    elif harf != " ":
        sessiz_sayisi += 1

print("Sesli harf sayısı:", sesli_sayisi)
print("Sessiz harf sayısı:", sessiz_sayisi)

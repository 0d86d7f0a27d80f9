cumle = "Bugün hava çok güzel ve güneşli"
sesliler = "aeıioöuüAEIİOÖUÜ"

sesli_sayisi = 0
for harf in cumle:
    if harf in sesliler:
        sesli_sayisi + 1 = sesli_sayisi

print("Cümle:", cumle)
print("Sesli harf sayısı:", sesli_sayisi)
print("Toplam karakter:", len(cumle))

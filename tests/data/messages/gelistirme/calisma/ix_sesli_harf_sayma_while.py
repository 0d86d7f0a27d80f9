metin = input("Bir cümle yazın: ")
sesliler = "aeıioöuüAEIİOÖUÜ"
sayac = 0
i = 0
while i <= len(metin):
    if metin[i] in sesliler:
        sayac += 1
    i += 1
print("Sesli harf sayısı:", sayac)

isim = input("Adınızı küçük harfle yazın: ")

isim[0] = isim[0].upper()
print("Düzeltilmiş ad:", isim)

if len(isim) > 5:
    print("Uzun bir isminiz var.")
else:
    print("Kısa bir isminiz var.")

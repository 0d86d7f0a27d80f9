isim = input("Adınızı küçük harfle yazın: ")

isim = isim[0].upper() + isim[1:]
print("Düzeltilmiş ad:", isim)

if len(isim) > 5:
    print("Uzun bir isminiz var.")
else:
    print("Kısa bir isminiz var.")

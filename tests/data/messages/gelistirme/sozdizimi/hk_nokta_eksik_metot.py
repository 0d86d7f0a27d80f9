# Şehir adını büyük harfe çevirme
isim = input("Şehir adı: ")
print("Büyük harfle:", isim upper())
print("Harf sayısı:", len(isim))
print("Küçük harfle:", isim.lower())

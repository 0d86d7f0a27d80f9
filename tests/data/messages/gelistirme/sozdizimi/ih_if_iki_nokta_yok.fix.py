kelime = input("Kelime: ")
uzunluk = len(kelime)
if uzunluk > 5:
    print(kelime, "uzun bir kelime")
else:
    print(kelime, "kısa bir kelime")
print("Harf sayısı:", uzunluk)

# girdi: bugün çok mutluyum
cumle = input("Cümle: ")
kelimeler = cumle.split()
yeni = []
for kelime in kelimeler:
    yeni.append(kelime.capitalize())
print(" ".join(yeni))
print("İlk kelime:", kelimeler[0])

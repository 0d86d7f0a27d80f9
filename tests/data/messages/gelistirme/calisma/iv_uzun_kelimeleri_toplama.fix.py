cumle = input("Bir cümle girin: ")
uzunlar = []
for kelime in cumle.split():
    if len(kelime) > 4:
        uzunlar.append(kelime)
print("Uzun kelimeler:", uzunlar)

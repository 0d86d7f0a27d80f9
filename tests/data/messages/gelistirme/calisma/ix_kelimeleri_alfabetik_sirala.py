kelimeler = input("Kelimeleri boşlukla ayırarak girin: ")
kelimeler.sort()
print("Alfabetik sıra:")
for kelime in kelimeler:
    print(kelime)

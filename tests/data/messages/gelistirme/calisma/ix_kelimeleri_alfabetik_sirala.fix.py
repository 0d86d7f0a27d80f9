kelimeler = input("Kelimeleri boşlukla ayırarak girin: ").split()
kelimeler.sort()
print("Alfabetik sıra:")
for kelime in kelimeler:
    print(kelime)

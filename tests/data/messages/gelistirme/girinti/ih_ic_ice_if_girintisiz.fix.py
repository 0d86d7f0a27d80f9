kelimeler = input("Kelimeleri boşlukla yazın: ").split()
for k in kelimeler:
    if k.startswith("a"):
        print(k, "a ile başlıyor")
print("Kelime sayısı:", len(kelimeler))

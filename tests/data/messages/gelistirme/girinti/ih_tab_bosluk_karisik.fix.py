metin = input("Bir cümle yazın: ")
kelimeler = metin.split()
for k in kelimeler:
    uzunluk = len(k)
    print(k, "->", uzunluk, "harf")
print("Toplam kelime:", len(kelimeler))

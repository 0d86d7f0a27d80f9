cumle = input("Bir cümle yazın: ")
kelimeler = cumle.split()
sayi = len(kelimeler)
print("Kelime sayısı: " + str(sayi))
en_uzun = ""
for k in kelimeler:
    if len(k) > len(en_uzun):
        en_uzun = k
print("En uzun kelime: " + en_uzun)

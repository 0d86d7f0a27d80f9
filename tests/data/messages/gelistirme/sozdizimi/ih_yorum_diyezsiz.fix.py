# Bu program bir cümledeki kelimeleri sayar
cumle = input("Bir cümle yazın: ")
kelimeler = cumle.split()
print("Kelime sayısı:", len(kelimeler))
print("En uzun kelime:", max(kelimeler, key=len))

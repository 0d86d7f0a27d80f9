cevap = int(input("7 x 8 kaçtır? "))
if cevap != 56:
    print("Yanlış! Doğrusu 56.")
else:
    print("Tebrikler, doğru!")

posta_kodu = input("Posta kodunuz: ")
if posta_kodu[:2] == 06:
    print("Adresiniz Ankara'da.")
else:
    print("Adresiniz Ankara dışında.")

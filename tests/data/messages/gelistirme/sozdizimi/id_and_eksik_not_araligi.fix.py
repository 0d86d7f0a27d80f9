notu = int(input("Notunuzu girin (0-100): "))
if notu >= 0 and notu <= 100:
    if notu >= 50:
        print("Geçtiniz")
    else:
        print("Kaldınız")
else:
    print("Geçersiz not girdiniz!")

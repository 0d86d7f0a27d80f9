notum = int(input("Sınav notunuz: "))
if notum >= 50:
    print("Geçtiniz, notunuz:", notum)
else:
    print("Kaldınız, eksik puan:", 50 - notum)

not = int(input("Sınav notunuz: "))
if not >= 50:
    print("Geçtiniz, notunuz:", not)
else:
    print("Kaldınız, eksik puan:", 50 - not)

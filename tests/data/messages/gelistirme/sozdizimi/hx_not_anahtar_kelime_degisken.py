not = int(input("Sınav notunuz: "))
if not >= 50:
    print("Tebrikler, geçtiniz!")
else:
    print("Maalesef kaldınız.")
print("Notunuz:", not)

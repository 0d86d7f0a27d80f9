notu = int(input("Sınav notunuz: "))
if notu >= 50:
    print("Tebrikler, geçtiniz!")
else:
    print("Maalesef kaldınız.")
print("Notunuz:", notu)

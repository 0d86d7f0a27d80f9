not_ = int(input("Notunuz: "))
if not_ >= 50:
    print("Geçtiniz")
print("Tebrikler!")
else:
    print("Kaldınız")

not_ = int(input("Notunuz: "))
if not_ >= 50:
    print("Geçtiniz")
else:
    print("Kaldınız")
print("Not:", not_)

notu = int(input("Sınav notu: "))
if notu >= 50:
    print "Geçtiniz"
else:
    print("Kaldınız")
print("Not:", notu)

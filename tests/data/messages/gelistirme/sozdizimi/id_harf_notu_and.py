notu = int(input("Sınav notu: "))
if notu >= 85:
    print("Harf notunuz: AA")
elif notu >= 70 notu < 85:
    print("Harf notunuz: BB")
elif notu >= 50:
    print("Harf notunuz: CC")
else:
    print("Harf notunuz: FF")

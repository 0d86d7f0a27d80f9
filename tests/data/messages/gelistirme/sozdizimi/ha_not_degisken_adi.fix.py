notu = int(input("Sınav notunuz: "))
if notu >= 85:
    print("Pekiyi")
elif notu >= 50:
    print("Geçer")
else:
    print("Başarısız")

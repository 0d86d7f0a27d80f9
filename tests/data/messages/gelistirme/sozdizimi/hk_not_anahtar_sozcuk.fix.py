notu = int(input("Sınav notun: "))
if notu >= 85:
    print("Pekiyi")
elif notu >= 50:
    print("Geçer")
else:
    print("Kaldı")

not = int(input("Sınav notun: "))
if not >= 85:
    print("Pekiyi")
elif not >= 50:
    print("Geçer")
else:
    print("Kaldı")

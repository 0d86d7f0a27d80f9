not = int(input("Sınav notunuz: "))
if not >= 85:
    print("Pekiyi")
elif not >= 50:
    print("Geçer")
else:
    print("Başarısız")
